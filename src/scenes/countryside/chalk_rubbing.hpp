#pragma once

#include <fmt/core.h>

#include "scenes/stage/stage.hpp"

namespace dv::countryside {

/// Lays the three stages of a chalk rubbing, `<stem>1.jpg` to `<stem>3.jpg`, as far as they have been drawn.
inline std::array<Stroke, 3> chalkRubbing(Stage& stage, std::string_view stem, Point at,
                                          const std::array<Step, 3>& drawn) {
    const auto stroke = [&](int index, Sfx sound) {
        const Step flag = drawn.at(index);
        return Stroke{flag, sound, stage.patch(fmt::format("{}{}.jpg", stem, index + 1), at, flag)};
    };
    return {stroke(0, Sfx::chalkStone1), stroke(1, Sfx::chalkStone2), stroke(2, Sfx::chalkStone3)};
}

}  // namespace dv::countryside
