#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/events.hpp"
#include "platform/scope.hpp"

namespace platform {

class Runtime;

/// The system's own dialogs, drawn inside the window above the game. The loop goes on beneath them,
/// but they take every touch and key.
class Dialogs {
public:
    struct Alert {
        std::string title;
        std::string message;
        std::vector<std::string> buttons;
        /// Given the index, from 0, of the button that closed the alert. The back and escape keys
        /// close it without a button, and without this call.
        std::function<void(int)> onClose = {};
    };

    explicit Dialogs(Runtime& runtime);
    Dialogs(const Dialogs&) = delete;
    Dialogs& operator=(const Dialogs&) = delete;
    ~Dialogs();

    void showAlert(Alert alert);

    bool canShare() const { return canShare_; }
    void setCanShare(bool possible) { canShare_ = possible; }
    /// Shows a picture file and where it is saved. Closing the sheet sends a resume event.
    void showShareSheet(const std::string& path);

    bool isOpen() const { return !open_.empty(); }
    /// The topmost dialog's texts, or null. The share sheet's message is the file's path.
    const Alert* alert() const;
    /// The file that the topmost dialog shares; "" unless that is the share sheet.
    std::string sharedFile() const;
    /// Where a button of the topmost dialog lies on the canvas.
    Area buttonBounds(int index) const;
    /// Closes all without a word to anyone.
    void clear();

private:
    struct Dialog;

    void open(Alert alert, const std::string& sharedFile);
    void close(std::optional<int> button);
    bool handleKey(const KeyEvent& event);
    void fitToWindow() const;

    Runtime& runtime_;
    Scope scope_;
    std::vector<Dialog> open_;  ///< bottom to top
    bool canShare_ = true;
};

}  // namespace platform
