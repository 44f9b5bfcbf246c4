/*
 * Builds the question's group inside the hidden view, after the backdrop, and keeps each button
 * beside its text key, so that refreshLabels() can set the wording again.
 */
#include "ui/shared/prompt.hpp"

namespace dv::ui {

Prompt::Prompt(Screen& screen, const Layout& layout, Answer agree, Answer decline)
    : screen_(screen), view_(screen.view.group().hide()) {
    look::backdrop(view_, 0.9);
    question_ = view_.group();

    const auto button = [&](Answer& answer, double rightOfCenter, const platform::ButtonStyle& style) {
        const Area area{screen.game.center() + Point{rightOfCenter, layout.buttonsBelowCenter},
                        Size{layout.buttonWidth, 60}};
        // The caption starts empty because refreshLabels() fills it in at the end of the
        // constructor.
        return LabelledButton{answer.label, {question_, area, "", style, std::move(answer.action)}};
    };
    buttons_ = {button(agree, -150, look::blueButton(layout.labelSize)),
                button(decline, 150, look::greyButton(layout.labelSize))};
    refreshLabels();
}

void Prompt::refreshLabels() const {
    for (const auto& [label, button] : buttons_) button.setLabel(screen_.text(label));
}

}  // namespace dv::ui
