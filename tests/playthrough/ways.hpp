#pragma once

#include <optional>

#include "lib/platform_names.hpp"
#include "tables/item.hpp"
#include "tables/scene_id.hpp"
#include "tables/step.hpp"

namespace dv {

/// How to get from one scene to the next.
struct Way {
    SceneId from;
    SceneId to;
    std::optional<Point> at;  ///< where to tap; nothing for the back button
    std::optional<Step> needs = {};
    std::optional<Item> item = {};  ///< to be used there
    Millis takes = {};              ///< before the scene starts to change
};

/// The first step of the shortest open path. Throws if there is none.
Way firstWay(SceneId from, SceneId to, const Steps& steps);

}  // namespace dv
