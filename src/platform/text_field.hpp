#pragma once

#include <memory>
#include <string>

#include "platform/handle.hpp"

namespace platform {

class Runtime;

/// One line of typed text. The field has the keyboard for as long as it is shown; the back and escape
/// keys still go to the game.
class TextField {
public:
    /// `began` comes just after the field is made, `submitted` with the enter key, `ended` from `remove`.
    enum class Phase { began, editing, ended, submitted };

    TextField() = default;
    TextField(Runtime& runtime, const Handle& parent, Area area, std::string_view placeholder,
              std::function<void(Phase)> onInput);

    /// The group that holds it, placed at the area's centre. Empty when there is no field.
    Handle view() const;
    std::string text() const;
    void remove() const;

private:
    class Editor;
    std::shared_ptr<Editor> editor_;
};

}  // namespace platform
