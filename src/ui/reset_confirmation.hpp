#pragma once

#include "ui/shared/prompt.hpp"

namespace dv::ui {

/// The scene manager's variable by which the main menu has the settings screen open the confirmation.
inline constexpr std::string_view resetGameFromMainMenu = "resetGameFromMainMenu";

/// Asks, over the settings screen, before the saved game is thrown away. The periodic save rests meanwhile.
class ResetConfirmation {
public:
    explicit ResetConfirmation(Screen& screen);

    void open();
    void refreshTexts() const;

private:
    void cancel();
    void confirm();

    Screen& screen_;
    Prompt prompt_;
    Handle question_;
    Handle progress_;
    bool asking_ = false;
};

}  // namespace dv::ui
