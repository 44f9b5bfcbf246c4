#pragma once

#include "lib/look.hpp"
#include "scenes/stage/screen.hpp"

namespace dv::ui {

/// A question laid over a darkened screen, with a blue button to agree and a grey one to decline. It starts
/// hidden, and while it shows it keeps touches from the screen.
class Prompt {
public:
    struct Layout {
        double buttonsBelowCenter = 75;
        double buttonWidth = 280;
        double labelSize = 18;
    };
    struct Answer {
        Text label;
        Action action;
    };

    Prompt(Screen& screen, const Layout& layout, Answer agree, Answer decline);

    /// All of it, darkness included.
    Handle view() const { return view_; }
    /// Holds the buttons. The wording goes in here.
    Handle question() const { return question_; }

    void open() const { view_.toFront().cancelTweens().fadeIn(500ms); }
    void close() const { view_.cancelTweens().fadeOut(200ms); }
    /// For a change of language.
    void refreshLabels() const;

private:
    struct LabelledButton {
        Text label{};
        platform::Button button;
    };

    Screen& screen_;
    Handle view_;
    Handle question_;
    std::array<LabelledButton, 2> buttons_;
};

}  // namespace dv::ui
