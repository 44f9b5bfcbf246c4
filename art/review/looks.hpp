#pragma once

#include <string>
#include <vector>

#include "support/player.hpp"

namespace dv::review {

/// A scene as it is at some stage of the game.
struct Look {
    SceneId scene;
    std::string name;
    std::vector<Step> flags;
};

/// Each different set of pictures that the scene shows as the walkthrough's flags are set, in order.
std::vector<Look> looksOf(SceneId scene);
/// Starts the player's game there, and waits until only the scene and the HUD's corners are on the screen.
void visit(Player& player, const Look& look);

}  // namespace dv::review
