#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/task.hpp"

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
        /// Given the index, from 0, of the button that closed the alert.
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

    bool isOpen() const;

private:
    struct State;
    std::unique_ptr<State> state_;
    bool canShare_ = true;
};

}  // namespace platform
