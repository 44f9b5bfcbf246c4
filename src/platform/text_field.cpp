/*
 * Builds a one-line input field out of display handles and feeds it from the runtime's text and
 * key signals. The listeners and timers hang on the parent's scope and share ownership of the
 * editor, so their callbacks stay valid when the TextField value is gone. Typed text and backspace
 * both end in `edit`, which redraws the line and then reports the change.
 */
#include "platform/text_field.hpp"

#include <algorithm>
#include <utility>

#include "platform/runtime.hpp"

namespace platform {
namespace {

constexpr double margin = 10;
constexpr double fontSize = 18;
constexpr std::size_t mostBytes = 256;
constexpr Millis blinkTime{530};

// Removes one UTF-8 code point, not one byte, so the text never ends in half a character. For C3
// A9, A9 is a continuation byte (10xxxxxx) and the loop goes on; C3 is not, so it is removed and
// the loop stops.
void dropLastCharacter(std::string& utf8) {
    while (!utf8.empty()) {
        const bool continuation = (static_cast<unsigned char>(utf8.back()) & 0xC0U) == 0x80U;
        utf8.pop_back();
        if (!continuation) return;
    }
}

}  // namespace

class TextField::Editor {
public:
    Editor(Runtime& runtime, const Handle& parent, Area area, std::string_view placeholder,
           std::function<void(Phase)> onInput)
        : view(parent.group(area.center)),
          runtime_(runtime),
          onInput_(std::move(onInput)),
          room_(area.size.width - 2 * margin) {
        view.roundedRect({Point{}, area.size}, 5).setStroke({Color::rgb255(72, 155, 224), 2}).blockTouches();
        // Areas are given by centre and size. A field 300 wide has a `room_` of 280 and a clip
        // from -2 to 282, which leaves the caret visible at both ends.
        const Handle line = view.group({-room_ / 2, 0}).setClip({room_ / 2, 0, room_ + 4, area.size.height});
        placeholder_ = line.text(placeholder, {2, 0}, {.size = fontSize, .fill = Color::grey(0.6)});
        placeholder_.setAnchor(0, 0.5);
        typed = line.text("", {}, {.size = fontSize, .fill = Color::grey(0.1)}).setAnchor(0, 0.5);
        caret_ = line.rect({0, 0, 1.5, fontSize * 1.25}, Color::grey(0.1));
    }

    void report(Phase phase) const {
        if (view && onInput_) onInput_(phase);
    }

    void blink() const { caret_.show(caret_.alpha() == 0); }

    bool type(const std::string& input) const {
        if (!hasKeyboard()) return false;
        // Input that would pass the limit is dropped whole, not cut: 250 bytes plus 7 leaves the
        // text as it was, yet the call still returns true.
        if (const std::string text = typed.text() + input; text.size() <= mostBytes) edit(text);
        return true;
    }

    bool key(const KeyEvent& event) const {
        const bool submits = event.key == Key::enter || event.key == Key::numPadEnter;
        if (!hasKeyboard() || !(submits || event.key == Key::backspace)) return false;
        // The release of a handled key also returns true, but changes nothing.
        if (!event.down) return true;
        if (submits) {
            report(Phase::submitted);
        } else {
            std::string text = typed.text();
            dropLastCharacter(text);
            edit(text);
        }
        return true;
    }

    Handle view;
    Handle typed;

private:
    bool hasKeyboard() const { return view.shown() && !runtime_.dialogs.isOpen(); }

    void edit(const std::string& text) const {
        const double width = typed.setText(text).size().width;
        // Once the text outgrows the room, it slides left so that its end stays in view. With a
        // room of 280, a width of 300 puts the text at -20 and the caret at 280.
        typed.setX(std::min(0.0, room_ - width));
        caret_.setX(std::min(width, room_)).show();
        placeholder_.show(text.empty());
        report(Phase::editing);
    }

    Runtime& runtime_;
    std::function<void(Phase)> onInput_;
    double room_;
    Handle placeholder_;
    Handle caret_;
};

TextField::TextField(Runtime& runtime, const Handle& parent, Area area, std::string_view placeholder,
                     std::function<void(Phase)> onInput)
    : editor_(std::make_shared<Editor>(runtime, parent, area, placeholder, std::move(onInput))) {
    const auto scope = parent.scope();
    if (!scope) return;
    runtime.textInput.listen(*scope,
                             [editor = editor_](const std::string& text) { return editor->type(text); });
    runtime.systemKey.listen(*scope,
                             [editor = editor_](const KeyEvent& event) { return editor->key(event); });
    scope->every(blinkTime, [editor = editor_] { editor->blink(); });
    scope->after({}, [editor = editor_] { editor->report(Phase::began); });
}

Handle TextField::view() const {
    return editor_ ? editor_->view : Handle();
}

std::string TextField::text() const {
    return editor_ ? editor_->typed.text() : std::string();
}

void TextField::remove() const {
    // The local copy keeps the editor alive if the `ended` callback lets go of the field. The
    // report must come before the removal, since `report` is silent once the view is gone.
    if (const auto editor = editor_) {
        editor->report(Phase::ended);
        editor->view.remove();
    }
}

}  // namespace platform
