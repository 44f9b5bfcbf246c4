#pragma once

#include "lib/platform_names.hpp"

namespace dv {

/// Shows the view shrunk to a card, with a greeting to choose and a button to share it.
class PostcardCreator {
public:
    static constexpr Millis pauseBetweenShares = 2000ms;

    explicit PostcardCreator(Game& game);

    void open(const Handle& view);
    bool isOpen() const { return static_cast<bool>(layer_); }

private:
    void addControls(double cardHeight);
    void decorateCard(double cardHeight);
    void showGreeting(std::size_t index);
    void share();
    void close(Millis fade);

    Game& game_;
    Scope whileOpen_;
    Handle layer_;
    Handle card_;  ///< All that goes into the file.
    Handle greeting_;
    Handle greetingShadow_;
    Handle loadingOverlay_;
    std::size_t greetingIndex_ = 0;
    Task sharePause_;
};

}  // namespace dv
