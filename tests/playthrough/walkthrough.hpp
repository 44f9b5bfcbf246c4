#pragma once

#include <functional>

#include "tables/hint_key.hpp"
#include "tables/scene_id.hpp"

namespace dv {

class Walker;

/// What a hint tells the player to do, and where.
struct Errand {
    HintKey hint;
    SceneId scene;
    std::function<void(const Walker&)> deed;
};

const Errand& errandFor(HintKey hint);

}  // namespace dv
