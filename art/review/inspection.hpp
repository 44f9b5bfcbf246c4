// Ways to look more closely at the scene that a player is in.
#pragma once

#include <string>
#include <vector>

#include "support/player.hpp"

namespace dv::review {

struct ShownPicture {
    std::string path;
    Handle object;
};

/// Bottom to top, without the HUD's.
std::vector<ShownPicture> picturesOfScene(const Player& player);
/// Draws a line around everything in the scene that takes touches at present.
void outlineTouchAreas(const Player& player);
/// How far, out of 255, the worst stretch of a picture's rim is from what lies below. Needs a density of 1.
int seamOf(const Player& player, const Handle& picture);

}  // namespace dv::review
