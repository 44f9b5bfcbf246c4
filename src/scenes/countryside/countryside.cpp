/*
 * Hands addScenes a table that pairs each SceneId with the function that builds it, here for the
 * bridge trail and the cottage scenes.
 */
#include "scenes/countryside/countryside.hpp"

namespace dv::countryside {

void registerScenes(Game& game) {
    using enum SceneId;
    addScenes(game, {
        {bridge_trail, bridgeTrail},
        {cottage_outside, cottageOutside},
        {cottage_garden, cottageGarden},
        {cottage_garden_pot, cottageGardenPot},
        {cottage_inside, cottageInside},
        {cottage_inside_puzzle, cottageInsidePuzzle},
        {cottage_inside_puzzle_clue, cottageInsidePuzzleClue},
        {cottage_under_bed, cottageUnderBed},
    });
}

}  // namespace dv::countryside
