/*
 * Ties each clue photo to the scene where it is taken, the step that marks its clue as found and
 * the step that makes it useless. The table has one row for each Photo and is indexed by the
 * enumerator, so a lookup needs no search. A check at compile time guards the order on which that
 * lookup depends.
 */
#pragma once

#include <array>

#include "tables/photo.hpp"
#include "tables/scene_id.hpp"
#include "tables/step.hpp"

namespace dv {

/// A photo's life: taken once its clue has been found, dropped once the puzzle it explains is solved.
struct CluePhoto {
    Photo photo;
    // Often a separate clue scene, but it can be an ordinary one: the vavide_garden_pedistal photo
    // is taken at the sundial itself.
    SceneId takenIn;
    /// Set when the clue is found, which for most clues is a moment before the camera comes out.
    Step found;
    // The step of the puzzle that the photo helps with, which may lie far from the clue. The
    // dungeon_cell photo, for example, ends with cottageInsidePuzzleCompleted.
    Step usedUp;
};

// clang-format off
/// In the order of `Photo`.
inline constexpr std::array<CluePhoto, countOf<Photo>> cluePhotos{{
    {Photo::alchemy_room_books,         SceneId::vavide_alchemy_room_books,        Step::alchemyRoomBooksFound,          Step::knightPuzzle2Completed},
    {Photo::vavide_garden,              SceneId::vavide_garden_clue,               Step::vavideGardenClueFound,          Step::forest2DoorOpen},
    {Photo::vavide_garden_pedistal,     SceneId::vavide_garden_pedistal,           Step::vavideGardenPedistalClueFound,  Step::hutchPuzzle2Completed},
    {Photo::vavide_main_hall_2_room,    SceneId::vavide_main_hall_2_room_clue,     Step::vavideMainHall2RoomClueFound,   Step::mazeTempleDoorOpen},
    {Photo::vavide_throne_passage_room, SceneId::vavide_throne_passage_room_clue,  Step::thronePassageRoomClueFound,     Step::alchemyRoomTubesPuzzleCompleted},
    {Photo::church_inside,              SceneId::church_inside_clue,               Step::churchInsideClueFound,          Step::windmillBasementPuzzleCompleted},
    {Photo::church_outside,             SceneId::church_outside_clue,              Step::churchOutsideChalk3,            Step::churchBellPuzzleSolved},
    {Photo::cottage_inside_puzzle,      SceneId::cottage_inside_puzzle_clue,       Step::cottageInsidePuzzleClueFound,   Step::cliffSide1PuzzleCompleted},
    {Photo::dungeon_cell,               SceneId::vavide_dungeon_cell_clue,         Step::dungeonCellClueFound,           Step::cottageInsidePuzzleCompleted},
    {Photo::grave_hidden_room,          SceneId::grave_hidden_room_clue,           Step::graveHiddenRoomClueFound,       Step::windmillFloor2PuzzleCompleted},
    {Photo::maze_temple_inside,         SceneId::maze_temple_inside_clue,          Step::mazeTempleInsideClueFound,      Step::thronePassage2PuzzleCompleted},
    {Photo::mine_1,                     SceneId::mine_1_clue,                      Step::mine1ClueChalk3,                Step::hallway1DoorOpen},
    {Photo::mirror_world_1,             SceneId::mirror_world_1_puzzle,            Step::mirrorWorld1PuzzleClueFound,    Step::mazeTempleInsidePuzzleCompleted},
    {Photo::trail_1_sign,               SceneId::trail_1_sign,                     Step::trail1SignClueFound,            Step::vavideTowerShelfPuzzleCompleted},
}};
// clang-format on

static_assert([] {
    // Two swapped rows stop the build here. So does a forgotten one: the rows after it move up by
    // one and no longer match their index, while a surplus row does not fit the array at all.
    for (std::size_t index = 0; index < cluePhotos.size(); ++index)
        if (indexOf(cluePhotos[index].photo) != index) return false;
    return true;
}());

// Indexes the table directly, which is right only because the assertion above ties each row's
// position to its photo. The reference stays valid for the whole program.
constexpr const CluePhoto& cluePhotoOf(Photo photo) {
    return cluePhotos[indexOf(photo)];
}

}  // namespace dv
