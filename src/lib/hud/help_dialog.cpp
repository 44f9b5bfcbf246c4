/*
 * Fills the shared dialog frame with a hint and a button that opens the matching video in the
 * system's browser.
 */
#include "lib/hud/help_dialog.hpp"

#include <fmt/core.h>

#include "lib/game.hpp"
#include "lib/look.hpp"

namespace dv {

void HelpDialog::create(const Handle& parent) {
    const double middle = game_.centerX;
    // Assigned first, because `view()` below is the frame's view.
    frame_ = {game_, parent, Text::titleHint};
    hintText_ = view().text("", {middle, 340}, look::goldText(28, 750));
    frame_.addLabel(Text::hintsNeedMoreHelp, {middle, 430}, look::heading(game_, 26, 750));
    btnWatchVideo_ = {
        view(), {middle, 490, 450, 45}, "", look::blueButton(16, 0.5), [this] { watchVideo(); }};

    game_.runtime.key.listen(game_.runtime.scope, [this](const platform::KeyEvent& event) {
        // Only a fully shown dialog takes the key; during a fade, at 0.5 for instance, it is
        // reported as not handled.
        const bool closes = event.goesBack() && view().alpha() == 1;
        if (closes) frame_.close();
        return closes;
    });
}

void HelpDialog::open(std::string_view hint) const {
    // Neither text is one of the frame's labels, so `open` has to refresh both itself.
    hintText_.setText(hint);
    btnWatchVideo_.setLabel(game_.core.getLangText(Text::hintsWatchVideoForHint));
    frame_.open();
}

void HelpDialog::watchVideo() const {
    game_.core.playClick();
    game_.runtime.system.openURL(
        fmt::format("{}/embed/{}?&controls=0&fs=0&modestbranding=1&rel=0&playsinline=1",
                    game_.config.addresses.videoSite, game_.settings.lastHintShownVideo));
}

}  // namespace dv
