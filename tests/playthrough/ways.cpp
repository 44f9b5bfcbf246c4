/*
 * Finds the first move of a shortest route between two scenes, given the steps the player has done
 * so far. Two constant tables list the moves: ordinary passages, where each direction is an entry
 * of its own, and close-ups, written inwards only. On each call firstWay has openWays merge both
 * tables into a fresh list, supply the ways back out of the close-ups and drop what is still
 * locked, then runs a breadth-first search over that list. No state survives a call, so once a
 * step has changed, asking again gives an answer that takes it into account.
 */
#include "playthrough/ways.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <deque>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace dv {
namespace {

using enum SceneId;

/// The ways on, each by a point that even the widest screen shows and that the HUD leaves free.
const std::vector<Way> paths{
    {bridge_trail, cottage_outside, {{420, 360}}},
    {bridge_trail, dock_trail, {{850, 450}}},
    {cottage_outside, bridge_trail, {{760, 590}}},
    {cottage_outside, trail_1, {{890, 420}}},
    {cottage_outside, cottage_inside, {{400, 440}}},
    {cottage_outside, cottage_garden, {{650, 440}}},
    {cottage_garden, cottage_outside, {{70, 400}}},
    {cottage_inside, cottage_outside, {{940, 400}}},
    {dock_trail, bridge_trail, {{100, 400}}},
    {dock_trail, dock, {{450, 360}}},
    {dock_trail, mine_outside, {{750, 300}}},
    {dock, dock_trail, {{200, 450}}},
    {dock, dock_water, {{700, 350}}, {}, Item::breathing_apparatus, 7s},
    {dock_water, dock, {}, {}, {}, 3s},
    {mine_outside, dock_trail, {{560, 590}}},
    {mine_outside, mine_1, {{600, 378}}, Step::minePathLit},
    {mine_1, mine_outside, {{480, 620}}},
    {mine_1, mine_2, {{650, 380}}, Step::mine1CartMoved},
    {mine_2, mine_1, {{125, 370}}},
    {trail_1, cottage_outside, {{430, 590}}},
    {trail_1, trail_2, {{530, 300}}},
    {trail_1, church_outside, {{855, 370}}},
    {trail_1, forest_1, {{250, 290}}, Step::trail1PathLit},
    {trail_2, trail_1, {{570, 590}}},
    {trail_2, vavide_outside, {{530, 320}}},
    {trail_2, cliff_top, {{160, 340}}},
    {church_outside, trail_1, {{75, 420}}},
    {church_outside, cemetery, {{320, 460}}},
    {church_outside, church_inside, {{630, 450}}},
    {church_inside, church_outside, {{170, 350}}},
    {church_inside, church_bell_tower, {{550, 300}}},
    {church_bell_tower, church_inside, {{840, 420}}},
    {cemetery, church_outside, {{630, 595}}},
    {cemetery_grave_4, grave_hidden_room, {{520, 350}}, Step::grave4DoorOpen},
    {grave_hidden_room, cemetery, {{350, 300}}},
    {cliff_top, trail_2, {{300, 560}}},
    {cliff_top, cliff_side_1, {{650, 500}}, Step::cliffStepsRevealed},
    {cliff_side_1, cliff_top, {{887, 300}}},
    {cliff_side_1, cliff_side_2, {{158, 390}}, Step::cliffSide1PuzzleCompleted},
    {cliff_side_2, cliff_side_1, {{887, 372}}},
    {forest_1, trail_1, {{630, 590}}},
    {forest_1, forest_3, {{580, 320}}},
    {forest_1, forest_2, {{180, 340}}, Step::forest1Bush3Gone},
    {forest_2, forest_1, {{850, 340}}},
    {forest_2, forest_2_room, {{400, 300}}, Step::forest2DoorOpen},
    {forest_2_room, forest_2, {{100, 300}}},
    {forest_3, forest_1, {{450, 600}}},
    {windmill_outside, vavide_outside, {{650, 590}}},
    {windmill_outside, windmill_floor_1, {{450, 350}}},
    {windmill_outside, windmill_cellar, {{190, 460}}, Step::windmillCellarDoorPuzzleSolved},
    {windmill_cellar, windmill_outside, {{125, 300}}},
    {windmill_floor_1, windmill_outside, {{90, 350}}},
    {windmill_floor_1, windmill_floor_2, {{890, 310}}},
    {windmill_floor_1, windmill_basement, {{380, 480}}, Step::windmillFloor1TrapDoorOpen},
    {windmill_floor_2, windmill_floor_1, {{850, 450}}},
    {windmill_basement, windmill_floor_1, {{170, 300}}},
    {windmill_basement, vavide_dungeon_1, {{664, 300}}, Step::windmillBasementPuzzleCompleted},

    {vavide_outside, trail_2, {{420, 590}}},
    {vavide_outside, windmill_outside, {{890, 440}}},
    {vavide_outside, vavide_courtyard_1, {{400, 300}}, Step::vavidePortcullisUp},
    {vavide_courtyard_1, vavide_outside, {{120, 380}}, Step::vavidePortcullisUp},
    {vavide_courtyard_1, vavide_courtyard_2, {{945, 400}}},
    {vavide_courtyard_1, vavide_gatehouse, {{440, 430}}},
    {vavide_courtyard_1, vavide_archery, {{780, 430}}},
    {vavide_archery, vavide_courtyard_1, {{120, 380}}},
    {vavide_courtyard_2, vavide_courtyard_1, {{100, 400}}},
    {vavide_courtyard_2, vavide_main_hall_1, {{900, 370}}},
    {vavide_courtyard_2, vavide_stable, {{330, 450}}},
    {vavide_stable, vavide_courtyard_2, {{840, 400}}},
    {vavide_stable, vavide_stable_stall, {{190, 400}}},
    {vavide_stable_stall, vavide_stable, {{400, 600}}},
    {vavide_gatehouse, vavide_courtyard_1, {{905, 400}}},
    {vavide_gatehouse, vavide_gatehouse_tower, {{150, 370}}},
    {vavide_gatehouse_tower, vavide_gatehouse, {{150, 390}}},
    {vavide_gatehouse_tower, vavide_gatehouse_tower_tree, {{825, 290}}, Step::gatehouseTowerGrapplingPlaced},
    {vavide_gatehouse_tower, vavide_gatehouse_tower_tree, {{825, 290}}, {}, Item::grappling},
    {vavide_gatehouse_tower_tree, vavide_gatehouse_tower, {{150, 390}}},
    {vavide_dungeon_1, windmill_basement, {{170, 350}}},
    {vavide_dungeon_1, vavide_hallway_1, {{391, 300}}},
    {vavide_dungeon_1, vavide_dungeon_2, {{716, 300}}},
    {vavide_dungeon_2, vavide_dungeon_1, {{510, 620}}},
    {vavide_dungeon_2, vavide_dungeon_cell, {{870, 420}}, Step::dungeon2GateOpen},
    {vavide_dungeon_2, vavide_alchemy_room, {{510, 400}}, Step::dungeon2IronMaidenOpen},
    {vavide_dungeon_cell, vavide_dungeon_2, {{125, 400}}},
    {vavide_alchemy_room, vavide_dungeon_2, {{100, 360}}},
    {vavide_hallway_1, vavide_dungeon_1, {{520, 590}}},
    {vavide_hallway_1, vavide_main_hall_1, {{550, 300}}},
    {vavide_hallway_1, vavide_dining_hall, {{860, 310}}},
    {vavide_hallway_1, vavide_garden, {{240, 310}}, Step::hallway1DoorOpen},
    {vavide_garden, vavide_hallway_1, {{800, 360}}},
    {vavide_garden, maze_temple, {{100, 350}}},  // by the maze, the first time
    {vavide_dining_hall, vavide_hallway_1, {{115, 340}}},
    {vavide_dining_hall, vavide_kitchen, {{440, 300}}},
    {vavide_kitchen, vavide_dining_hall, {{100, 366}}},
    {vavide_main_hall_1, vavide_hallway_1, {{520, 590}}},
    {vavide_main_hall_1, vavide_bedroom, {{600, 300}}},
    {vavide_main_hall_1, vavide_courtyard_2, {{180, 310}}},
    {vavide_main_hall_1, vavide_main_hall_2, {{900, 310}}},
    {vavide_bedroom, vavide_main_hall_1, {{90, 350}}},
    {vavide_bedroom, vavide_bedroom_balcony, {{930, 350}}},
    {vavide_bedroom, vavide_bedroom_hidden_room, {{580, 520}}, Step::vavideBedroomDoorOpen},
    {vavide_bedroom_hidden_room, vavide_bedroom, {{110, 300}}},
    {vavide_bedroom_balcony, vavide_bedroom, {{550, 340}}},
    {vavide_bedroom_balcony, vavide_spell_casting_room_balcony, {{219, 300}}},
    {vavide_spell_casting_room_balcony, vavide_bedroom_balcony, {{226, 420}}},
    {vavide_spell_casting_room_balcony, vavide_spell_casting_room, {{550, 340}}},
    {vavide_spell_casting_room, vavide_spell_casting_room_balcony, {{920, 320}}},
    {vavide_spell_casting_room, mirror_world_1, {{110, 300}}, Step::vavideSpellCastingRoomMirrorActivated},
    {vavide_main_hall_2, vavide_main_hall_1, {{60, 360}}},
    {vavide_main_hall_2, vavide_throne_room, {{830, 330}}},
    {vavide_main_hall_2, vavide_tower_stairs, {{500, 300}}},
    {vavide_main_hall_2, vavide_main_hall_2_room, {{215, 330}}, Step::mainHall2PuzzleCompleted},
    {vavide_main_hall_2_room, vavide_main_hall_2, {{400, 620}}},
    {vavide_throne_room, vavide_main_hall_2, {{100, 360}}},
    {vavide_throne_room, vavide_throne_passage_1, {{530, 300}}, Step::throneRoomPuzzleCompleted},
    {vavide_throne_passage_1, vavide_throne_room, {{110, 350}}},
    {vavide_throne_passage_1, vavide_throne_passage_2, {{520, 320}}, Step::thronePassage1WallLifted},
    {vavide_throne_passage_2, vavide_throne_passage_1, {{510, 600}}},
    {vavide_throne_passage_2, vavide_throne_passage_room, {{520, 320}}, Step::thronePassage2PuzzleCompleted},
    {vavide_throne_passage_room, vavide_throne_passage_2, {{510, 600}}},
    {vavide_tower_stairs, vavide_main_hall_2, {{180, 400}}},
    {vavide_tower_stairs, vavide_tower, {{900, 300}}},
    {vavide_tower_stairs, vavide_tower_room, {{650, 300}}, Step::vavideTowerRoomDoorOpen},
    {vavide_tower, vavide_tower_stairs, {{125, 400}}},
    {vavide_tower, vavide_tower_window, {{830, 280}}, Step::vavideTowerGrapplingPlaced},
    {vavide_tower_window, vavide_tower_room, {{590, 360}}},
    {vavide_tower_room, vavide_tower_stairs, {{125, 300}}},

    {maze_temple, vavide_garden, {{510, 600}}},
    {maze_temple, maze_temple_inside, {{490, 330}}, Step::mazeTempleDoorOpen},
    {maze_temple_inside, maze_temple, {{350, 600}}},
    {mirror_world_1, vavide_spell_casting_room, {{930, 310}}},
    {mirror_world_1, mirror_world_2, {{118, 400}}, Step::mirrorWorld1IceBroken},
    {mirror_world_2, mirror_world_1, {{875, 450}}},
};

/// The ways into close-ups; the back button is the way out of each.
const std::vector<Way> closeUps{
    {cottage_garden, cottage_garden_pot, {{920, 440}}},
    {cottage_inside, cottage_under_bed, {{220, 480}}},
    {cottage_inside, cottage_inside_puzzle, {{256, 200}}, Step::cottagePictureMoved},
    {cottage_inside_puzzle, cottage_inside_puzzle_clue, {{520, 288}}, Step::cottageInsidePuzzleCompleted},
    {dock_water, dock_water_chest, {{699, 486}}, Step::dockWaterChestOpen},
    {mine_outside, mine_outside_cart, {{250, 480}}},
    {mine_1, mine_1_clue, {{170, 400}}},
    {trail_1, trail_1_sign, {{65, 420}}},
    {church_outside, church_outside_clue, {{920, 450}}},
    {church_inside, church_inside_clue, {{940, 440}}},
    {cemetery, cemetery_grave_1, {{196, 321}}},
    {cemetery, cemetery_grave_2, {{398, 321}}},
    {cemetery, cemetery_grave_3, {{570, 321}}},
    {cemetery, cemetery_grave_4, {{770, 360}}},
    {cemetery, cemetery_grave_5, {{150, 450}}},
    {cemetery, cemetery_grave_6, {{343, 490}}},
    {cemetery, cemetery_grave_7, {{640, 470}}},
    {cemetery, cemetery_grave_8, {{900, 450}}},
    {grave_hidden_room, grave_hidden_room_clue, {{590, 260}}},
    {cliff_side_1, cliff_side_1_puzzle, {{560, 318}}},
    {cliff_side_2, cliff_side_2_puzzle, {{577, 334}}},
    {forest_2, forest_2_tree_puzzle, {{400, 300}}},
    {forest_3, forest_3_bracket, {{550, 300}}},
    {windmill_outside, windmill_outside_puzzle, {{190, 460}}},
    {windmill_floor_1, windmill_floor_1_gears, {{670, 260}}},
    {windmill_floor_2, windmill_floor_2_puzzle, {{100, 300}}},
    {windmill_floor_2, windmill_floor_2_parchment, {{780, 260}}},
    {windmill_floor_2, windmill_floor_2_telescope, {{480, 300}}, Step::windmillFloor2TelescopeAdded},
    {windmill_basement, windmill_basement_puzzle, {{664, 300}}},

    {vavide_gatehouse_tower_tree,
     vavide_gatehouse_tower_tree_chest,
     {{660, 400}},
     Step::gatehouseTreeChestOpen},
    {vavide_stable_stall, vavide_stable_stall_puzzle, {{404, 250}}},
    {vavide_dungeon_2, vavide_dungeon_2_iron_maiden, {{510, 400}}},
    {vavide_dungeon_cell, vavide_dungeon_cell_clue, {{400, 380}}, Step::dungeonCellCracks3},
    {vavide_alchemy_room, vavide_alchemy_room_books, {{420, 220}}},
    {vavide_alchemy_room, vavide_alchemy_room_table, {{770, 360}}},
    {vavide_alchemy_room, vavide_alchemy_room_tubes, {{556, 360}}},
    {vavide_hallway_1, vavide_hallway_1_door, {{240, 310}}},
    {vavide_garden, vavide_garden_pedistal, {{460, 440}}},
    {vavide_garden, vavide_garden_clue, {{277, 330}}},
    {vavide_dining_hall, vavide_dining_hall_hutch, {{730, 240}}},
    {vavide_dining_hall, vavide_dining_hall_table, {{850, 360}}},
    {vavide_kitchen, vavide_kitchen_couldron, {{495, 364}}},
    {vavide_main_hall_1, vavide_main_hall_1_knight, {{380, 360}}},
    {vavide_bedroom_hidden_room, vavide_bedroom_hidden_room_pedistal, {{510, 430}}},
    {vavide_main_hall_2, vavide_main_hall_2_puzzle, {{210, 220}}},
    {vavide_main_hall_2_room, vavide_main_hall_2_room_pedistal, {{510, 410}}},
    {vavide_main_hall_2_room, vavide_main_hall_2_room_clue, {{796, 500}}, Step::mainHall2RoomTileLifted},
    {vavide_throne_room, vavide_throne_room_puzzle, {{536, 420}}},
    {vavide_throne_passage_2, vavide_throne_passage_2_puzzle, {{926, 350}}},
    {vavide_throne_passage_room, vavide_throne_passage_room_puzzle, {{510, 240}}},
    {vavide_throne_passage_room,
     vavide_throne_passage_room_clue,
     {{510, 240}},
     Step::thronePassageRoomPuzzleCompleted},
    {vavide_throne_passage_room, vavide_throne_passage_room_pedistal, {{508, 405}}},
    {vavide_tower, vavide_tower_shelf, {{360, 280}}},
    {vavide_tower, vavide_tower_shelf_hole, {{360, 280}}, Step::vavideTowerShelfPuzzleCompleted},
    {vavide_tower_room, vavide_tower_room_pedistal, {{500, 440}}},

    {maze_temple, maze_temple_door, {{490, 330}}},
    {maze_temple, maze_temple_pot, {{724, 450}}},
    {maze_temple_inside, maze_temple_inside_clue, {{834, 488}}},
    {maze_temple_inside, maze_temple_inside_puzzle, {{507, 260}}},
    {maze_temple_inside, maze_temple_inside_pedistal, {{507, 460}}},
    {mirror_world_1, mirror_world_1_puzzle, {{295, 386}}, Step::mirrorWorld1IceBroken},
};

// Builds the graph that firstWay searches. The order matters there, as it settles ties: first the
// passages in table order, then each close-up followed by its way back. `item` plays no part in
// the choice, so a way that uses an item counts as open whether or not the player holds it. The
// way from dock to dock_water is therefore in every result, and a caller has to read `item` from
// the way it gets to learn that the breathing apparatus is needed.
std::vector<Way> openWays(const Steps& steps) {
    // Works on a copy, because the table serves every call while this list grows and is then
    // thinned out for one particular set of steps.
    std::vector<Way> ways = paths;
    // Close-ups belong in the same list as the passages because a route can lead through one: from
    // cemetery, grave_hidden_room is reached by way of cemetery_grave_4. The loop runs over
    // closeUps and not over ways, so a push_back that reallocates ways does not disturb it.
    for (const Way& closeUp : closeUps) {
        ways.push_back(closeUp);
        // The way back swaps the two ends and leaves `at` empty, which stands for the back button.
        // It has no `needs`, even if the way in has one, so the filter below never takes it out.
        // Nested close-ups unwind one layer at a time: cottage_inside_puzzle_clue leads back to
        // cottage_inside_puzzle, and that one to cottage_inside.
        ways.push_back({closeUp.to, closeUp.from, {}});
    }
    // `needs` is tested before it is dereferenced, since a way without a condition leaves it
    // empty. Each direction is judged by itself: without trail1PathLit the way from trail_1 to
    // forest_1 goes, but the one from forest_1 to trail_1 stays. The gatehouse tower has two
    // entries to its tree. Before gatehouseTowerGrapplingPlaced just the one that uses the
    // grappling is left; afterwards both are, and the one without an item comes first. Erasing
    // keeps the order of the rest, which that preference relies on.
    std::erase_if(ways, [&](const Way& way) { return way.needs && !steps[*way.needs]; });
    return ways;
}

}  // namespace

// Each way counts as one move, whatever its `takes`, and between equally short routes the order of
// openWays decides. From cottage_outside to dock, the search starts at dock and finds dock_trail
// and dock_water leading there, then bridge_trail leading to dock_trail, then cottage_outside
// leading to bridge_trail. That last way, a tap at (760, 590), is the result. The two scenes must
// differ: the goal counts as reached from the outset, so asking for a way from a scene to itself
// ends in the exception.
Way firstWay(SceneId from, SceneId to, const Steps& steps) {
    // Searching backwards from the goal finds each scene's first step.
    const std::vector<Way> ways = openWays(steps);
    // Holds the scenes from which the goal is known to be reachable. The goal itself is entered at
    // once, so that ways leaving it, such as dock to dock_trail when dock is the goal, do not put
    // it into the frontier again.
    std::map<SceneId, bool> reached{{to, true}};
    // The frontier is a queue, so scenes are handled in order of their distance from the goal;
    // that is what makes the route a shortest one. The front is popped only after the whole pass
    // over the ways, because the inner loop keeps comparing with it while it appends at the back.
    for (std::deque frontier{to}; !frontier.empty(); frontier.pop_front()) {
        for (const Way& way : ways) {
            // The order of the two tests matters. std::exchange marks way.from as reached and
            // yields the earlier value, which is false for a scene the map has not met. If it ran
            // for ways that do not lead to the front scene, scenes would be marked without ever
            // being queued, and routes through them would be lost.
            if (way.to != frontier.front() || std::exchange(reached[way.from], true)) continue;
            // The first time `from` turns up is at its smallest distance, and this way leads to a
            // scene one move nearer the goal, so it is the answer and no route needs to be stored.
            // It refers to an element of the local list; returning by value copies it before the
            // list is destroyed.
            if (way.from == from) return way;
            // A scene gets here at most once, having just been marked as reached. This ends the
            // search even though the ways form circles, such as cottage_outside to bridge_trail
            // and back.
            frontier.push_back(way.from);
        }
    }
    // The frontier has run dry, so no open way leads on towards the goal from `from`. This happens
    // for trail_1 to forest_1 while trail1PathLit is not set: the search gets no further than the
    // forest scenes and their close-ups. The message names the two scenes but not the step that is
    // lacking.
    throw std::runtime_error(fmt::format("No way from {} to {}", nameOf(from), nameOf(to)));
}

}  // namespace dv
