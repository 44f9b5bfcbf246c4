#pragma once

#include "scenes/stage/stage.hpp"

/// From the bridge trail to the castle's gate and the windmill's basement.
namespace dv::countryside {

void registerScenes(Game& game);

void bridgeTrail(Stage& stage);

void cottageOutside(Stage& stage);
void cottageGarden(Stage& stage);
void cottageGardenPot(Stage& stage);
void cottageInside(Stage& stage);
void cottageInsidePuzzle(Stage& stage);
void cottageInsidePuzzleClue(Stage& stage);
void cottageUnderBed(Stage& stage);

}  // namespace dv::countryside
