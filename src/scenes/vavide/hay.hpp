#pragma once

#include "scenes/stage/stage.hpp"

namespace dv::vavide {

/// A heap of hay with something iron in it, which the magnet draws out.
struct Hay {
    Area heap;
    Step searched;
    Text look;
    Text find;
};

inline void hideInHay(Stage& stage, const Handle& item, const Hay& hay) {
    const auto drawOut = [&stage, item] {
        stage.sound(Sfx::moveCloth);
        item.fadeIn(400ms);
    };
    stage.hotspot(hay.heap).until(hay.searched)
        .use(Item::magnet, hay.searched).say(hay.find).run([=, &stage] { stage.after(400ms, drawOut); })
        .describe(hay.look);
}

}  // namespace dv::vavide
