#pragma once

#include <string>

#include "lib/platform_names.hpp"

namespace dv {

/// A number on a bubble, which shows only while there is something to count.
struct CountBadge {
    Handle bubble;
    Handle text;

    void setCount(std::size_t count) const {
        bubble.show(count > 0);
        text.show(count > 0).setText(std::to_string(count));
    }
};

}  // namespace dv
