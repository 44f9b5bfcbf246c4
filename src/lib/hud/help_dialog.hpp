#pragma once

#include "lib/hud/dialog_frame.hpp"
#include "platform/controls.hpp"

namespace dv {

/// Shows a hint, and offers its walkthrough video.
class HelpDialog {
public:
    explicit HelpDialog(Game& game) : game_(game) {}

    void create(const Handle& parent);
    void open(std::string_view hint) const;
    Handle view() const { return frame_.view(); }

private:
    void watchVideo() const;

    Game& game_;
    DialogFrame frame_;
    Handle hintText_;
    platform::Button btnWatchVideo_;
};

}  // namespace dv
