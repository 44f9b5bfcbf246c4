#pragma once

#include "scenes/stage/stage.hpp"

namespace dv {

/// The pickaxe at work, hidden at first. It turns about the end of its handle, which stands at `grip`.
class Pickaxe {
public:
    Pickaxe(const Stage& stage, Point grip)
        : picture_(stage.hidden("images/objects/obj_pickaxe.png", grip).setAnchor(0.9, 0.5)) {}

    Task appear() const { return picture_.fadeIn(500ms); }
    Task lift() const { return picture_.to({.rotation = 30}, 200ms); }
    Task strike() const { return picture_.to({.rotation = 0}, 200ms); }
    Task vanish() const { return picture_.fadeOut(700ms); }

private:
    Handle picture_;
};

}  // namespace dv
