/*
 * Drives six clue close-ups from one table. addClueScenes registers the same builder for each row,
 * and the builder finds its row again by the id of the running scene. A further close-up therefore
 * needs a new row and a larger array size.
 */
#include <algorithm>

#include "scenes/stage/clue.hpp"
#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {
namespace {

struct Clue {
    SceneId scene;
    SceneId parent;
    Photo photo;
    // Used by the rows that leave it out; the maze temple's row passes main instead.
    Music music = Music::vavide;
};

constexpr std::array<Clue, 6> clues{{
    {SceneId::vavide_alchemy_room_books, SceneId::vavide_alchemy_room, Photo::alchemy_room_books},
    {SceneId::vavide_dungeon_cell_clue, SceneId::vavide_dungeon_cell, Photo::dungeon_cell},
    {SceneId::vavide_garden_clue, SceneId::vavide_garden, Photo::vavide_garden},
    {SceneId::vavide_main_hall_2_room_clue, SceneId::vavide_main_hall_2_room, Photo::vavide_main_hall_2_room},
    {SceneId::vavide_throne_passage_room_clue, SceneId::vavide_throne_passage_room,
     Photo::vavide_throne_passage_room},
    {SceneId::maze_temple_inside_clue, SceneId::maze_temple_inside, Photo::maze_temple_inside, Music::main},
}};

void clueCloseUp(Stage& stage) {
    // The result is used without a check, so clueCloseUp may run only for scenes that have a row.
    const Clue& clue = *std::ranges::find(clues, stage.id(), &Clue::scene);
    stage.closeUp(clue.parent, clue.music);
    stage.keepMessageOnLeaving();

    if (clue.scene == SceneId::vavide_throne_passage_room_clue)
        stage.hotspot({510, 430, 510, 470}).say(Text::vavideThronePassageRoomClue);
    photographOnFirstVisit(stage, clue.photo);
}

}  // namespace

void addClueScenes(Game& game) {
    for (const Clue& clue : clues) addScenes(game, {{clue.scene, clueCloseUp}});
}

}  // namespace dv::vavide
