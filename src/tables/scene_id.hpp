/*
 * Lists what can be shown and derives an entry's kind and spelling from its place in that list.
 * Play scenes come first, then screens, then pop-ups; the tests compare positions, so an entry in
 * the wrong block gets the wrong kind and may get the wrong saved name. The bare spelling is cut
 * from the enumerator list, and the saved one, used by `nameOf` and `parse`, is built from it at
 * compile time.
 */
#pragma once

#include <concepts>

#include "tables/named_enum.hpp"

namespace dv {

// clang-format off
/// Every scene, screen and pop-up. `nameOf` gives the saved form: "scenes.trail_1", "ui.map".
DV_NAMED_ENUM(SceneId,
    // Countryside
    bridge_trail, cemetery, cemetery_grave_1, cemetery_grave_2, cemetery_grave_3, cemetery_grave_4,
    cemetery_grave_5, cemetery_grave_6, cemetery_grave_7, cemetery_grave_8, church_bell_tower, church_inside,
    church_inside_clue, church_outside, church_outside_clue, cliff_side_1, cliff_side_1_puzzle, cliff_side_2,
    cliff_side_2_puzzle, cliff_top, cottage_garden, cottage_garden_pot, cottage_inside, cottage_inside_puzzle,
    cottage_inside_puzzle_clue, cottage_outside, cottage_under_bed, dock, dock_trail, dock_water,
    dock_water_chest, forest_1, forest_2, forest_2_room, forest_2_tree_puzzle, forest_3, forest_3_bracket,
    grave_hidden_room, grave_hidden_room_clue, mine_1, mine_1_clue, mine_2, mine_outside, mine_outside_cart,
    trail_1, trail_1_sign, trail_2, windmill_basement, windmill_basement_puzzle, windmill_cellar,
    windmill_floor_1, windmill_floor_1_gears, windmill_floor_2, windmill_floor_2_parchment,
    windmill_floor_2_puzzle, windmill_floor_2_telescope, windmill_outside, windmill_outside_puzzle,
    // Castle
    vavide_alchemy_room, vavide_alchemy_room_books, vavide_alchemy_room_table, vavide_alchemy_room_tubes,
    vavide_archery, vavide_bedroom, vavide_bedroom_balcony, vavide_bedroom_hidden_room,
    vavide_bedroom_hidden_room_pedistal, vavide_courtyard_1, vavide_courtyard_2, vavide_dining_hall,
    vavide_dining_hall_hutch, vavide_dining_hall_table, vavide_dungeon_1, vavide_dungeon_2,
    vavide_dungeon_2_iron_maiden, vavide_dungeon_cell, vavide_dungeon_cell_clue, vavide_garden,
    vavide_garden_clue, vavide_garden_pedistal, vavide_gatehouse, vavide_gatehouse_portcullis,
    vavide_gatehouse_tower, vavide_gatehouse_tower_tree, vavide_gatehouse_tower_tree_chest, vavide_hallway_1,
    vavide_hallway_1_door, vavide_kitchen, vavide_kitchen_couldron, vavide_main_hall_1,
    vavide_main_hall_1_knight, vavide_main_hall_2, vavide_main_hall_2_puzzle, vavide_main_hall_2_room,
    vavide_main_hall_2_room_clue, vavide_main_hall_2_room_pedistal, vavide_outside, vavide_spell_casting_room,
    vavide_spell_casting_room_balcony, vavide_stable, vavide_stable_stall, vavide_stable_stall_puzzle,
    vavide_throne_passage_1, vavide_throne_passage_2, vavide_throne_passage_2_puzzle,
    vavide_throne_passage_room, vavide_throne_passage_room_clue, vavide_throne_passage_room_pedistal,
    vavide_throne_passage_room_puzzle, vavide_throne_room, vavide_throne_room_puzzle, vavide_tower,
    vavide_tower_room, vavide_tower_room_pedistal, vavide_tower_shelf, vavide_tower_shelf_hole,
    vavide_tower_stairs, vavide_tower_window,
    // Maze, temple and mirror world
    maze_dead_end_down, maze_dead_end_left, maze_dead_end_right, maze_dead_end_up, maze_left_down,
    maze_left_right, maze_left_right_2, maze_left_up, maze_right_down, maze_right_up, maze_right_up_temple,
    maze_straight, maze_t_down, maze_t_left, maze_t_right, maze_t_up, maze_temple, maze_temple_door,
    maze_temple_inside, maze_temple_inside_clue, maze_temple_inside_pedistal, maze_temple_inside_puzzle,
    maze_temple_pot, maze_x, mirror_world_1, mirror_world_1_puzzle, mirror_world_2, mirror_world_2_device,
    // Screens (after the play scenes: see isPlayScene)
    app_launch, ui_camera, ui_clues, ui_main_menu, ui_map, ui_more_games, ui_postcards, ui_related_games,
    ui_settings, ui_settings_credits, ui_settings_developer_tools, ui_settings_how_to_play,
    ui_settings_more_settings, ui_story_exit, ui_story_intro, ui_thank_you,
    // Pop-ups
    overlays_postcards_introduction, overlays_rate_app);
// clang-format on

inline constexpr std::size_t playSceneCount = indexOf(SceneId::app_launch);

// A new play scene must be declared above `app_launch`, or it would lose its "scenes." prefix in
// saved files.
constexpr bool isPlayScene(SceneId scene) {
    return indexOf(scene) < playSceneCount;
}

// There is no upper bound: whatever follows the first pop-up counts as one, so a new screen must
// go before it.
constexpr bool isOverlay(SceneId scene) {
    return scene >= SceneId::overlays_postcards_introduction;
}

/// The name as it is spelled in code and in picture files: "trail_1".
template <std::same_as<SceneId> Id>
constexpr std::string_view bareNameOf(Id scene) {
    // `Id` can only be `SceneId`, but as a template parameter it puts off building
    // `enumeratorNames` until a caller needs it.
    return enumeratorNames<Id>[indexOf(scene)];
}

// A partial specialisation, so that only the files that ask for a name pay for building the table.
template <NamedEnum Id>
requires std::same_as<Id, SceneId>
struct SavedNames<Id> {
    // `data()` makes the view from a `const char*`, so it ends at the first zero and leaves out
    // the row's padding. `parse` compares with these views, so it finds "scenes.trail_1" but not
    // "trail_1".
    static constexpr std::string_view of(Id scene) { return names[indexOf(scene)].data(); }

private:
    static constexpr auto names = [] {
        // The braces zero every row, and `of` needs one zero left after the name. With the seven
        // characters of "scenes.", a play scene's bare name can have at most 40.
        std::array<std::array<char, 48>, countOf<Id>> table{};
        for (const Id scene : allOf<Id>()) {
            const std::string_view folder = isPlayScene(scene) ? "scenes." : "";
            const std::string_view bare = bareNameOf(scene);
            auto& name = table[indexOf(scene)];
            std::size_t length = 0;
            for (const char letter : folder) name[length++] = letter;
            for (const char letter : bare) name[length++] = letter;
            // With no folder the name was copied from position 0, so an index into `bare` fits
            // `name` too. Just the first underscore changes: "ui_main_menu" becomes
            // "ui.main_menu". A screen or pop-up without an underscore would make `find` return
            // `npos`, far outside the row.
            if (folder.empty()) name[bare.find('_')] = '.';
        }
        return table;
    }();
};

}  // namespace dv
