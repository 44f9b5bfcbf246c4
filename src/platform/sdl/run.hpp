#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/runtime.hpp"

namespace platform::sdl {

struct Options {
    std::string title;
    /// Names the folders for documents, caches and installed assets.
    std::string folderName;
    /// Also the window's first size, and its tallest shape.
    Size canvas{1024, 768};
    /// Beyond this ratio of width to height the window gets bars.
    double widestShape = 19.5 / 9;
    /// The window's icon, in the assets folder; "" for none.
    std::string icon = {};
};

/// Starts the game and returns it. It is kept until the loop has ended, and destroyed before the runtime.
using Start = std::function<std::shared_ptr<void>(Runtime&)>;

/// Opens the window and runs the loop. Returns the process's exit code.
int run(const Options& options, const Start& start);

}  // namespace platform::sdl
