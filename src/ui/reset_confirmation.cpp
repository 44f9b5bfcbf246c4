#include "ui/reset_confirmation.hpp"

namespace dv::ui {

ResetConfirmation::ResetConfirmation(Screen& screen)
    : screen_(screen),
      prompt_(screen, {}, {Text::btnResetGame, [this] { confirm(); }},
              {Text::btnCancel, [this] { cancel(); }}) {
    Game& game = screen.game;
    question_ = prompt_.question().text("", game.center() - Point{0, 75}, look::whiteText(36, 700));
    progress_ = prompt_.view()
                    .text("", game.center(), {.font = game.fontNameGeorgiaBold, .size = 50, .width = 800})
                    .hide();
    // The back key leaves the screen without an answer.
    screen.onLeaving([this, &game] {
        if (asking_) game.core.savePeriodically();
    });
}

void ResetConfirmation::open() {
    asking_ = true;
    screen_.game.core.cancelSavePeriodically();
    prompt_.question().show();
    prompt_.open();
}

void ResetConfirmation::refreshTexts() const {
    prompt_.refreshLabels();
    question_.setText(screen_.text(Text::btnResetConfirm));
    progress_.setText(screen_.text(Text::btnResetting) + "...");
}

void ResetConfirmation::cancel() {
    asking_ = false;
    screen_.game.core.savePeriodically();
    screen_.click();
    prompt_.question().hide();
    prompt_.close();
}

void ResetConfirmation::confirm() {
    Game& game = screen_.game;
    asking_ = false;
    screen_.click();
    game.core.resetGame();
    prompt_.question().hide();
    progress_.fadeIn(200ms);
    // The run owns this wait: the menu must hear of the reset even if the player has left by the back key.
    game.runtime.scope.after(
        4000ms, [&game] { game.core.fadeToScene(SceneId::ui_main_menu, 450ms, {.gameReset = true}); });
}

}  // namespace dv::ui
