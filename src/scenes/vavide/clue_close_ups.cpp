#include <algorithm>

#include "scenes/stage/clue.hpp"
#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {
namespace {

struct Clue {
    SceneId scene;
    SceneId parent;
    Photo photo;
    Step found;
    Music music = Music::vavide;
};

constexpr std::array<Clue, 6> clues{{
    {SceneId::vavide_alchemy_room_books, SceneId::vavide_alchemy_room,
     Photo::alchemy_room_books, Step::alchemyRoomBooksFound},
    {SceneId::vavide_dungeon_cell_clue, SceneId::vavide_dungeon_cell,
     Photo::dungeon_cell, Step::dungeonCellClueFound},
    {SceneId::vavide_garden_clue, SceneId::vavide_garden,
     Photo::vavide_garden, Step::vavideGardenClueFound},
    {SceneId::vavide_main_hall_2_room_clue, SceneId::vavide_main_hall_2_room,
     Photo::vavide_main_hall_2_room, Step::vavideMainHall2RoomClueFound},
    {SceneId::vavide_throne_passage_room_clue, SceneId::vavide_throne_passage_room,
     Photo::vavide_throne_passage_room, Step::thronePassageRoomClueFound},
    {SceneId::maze_temple_inside_clue, SceneId::maze_temple_inside,
     Photo::maze_temple_inside, Step::mazeTempleInsideClueFound, Music::main},
}};

void clueCloseUp(Stage& stage) {
    const Clue& clue = *std::ranges::find(clues, stage.id(), &Clue::scene);
    stage.closeUp(clue.parent, clue.music);
    stage.keepMessageOnLeaving();

    if (clue.scene == SceneId::vavide_throne_passage_room_clue)
        stage.hotspot({510, 430, 510, 470}).say(Text::vavideThronePassageRoomClue);
    photographOnFirstVisit(stage, clue.photo, clue.found);
}

}  // namespace

void addClueScenes(Game& game) {
    for (const Clue& clue : clues) addScenes(game, {{clue.scene, clueCloseUp}});
}

}  // namespace dv::vavide
