#pragma once

#include <array>

#include "tables/photo.hpp"
#include "tables/step.hpp"

namespace dv {

/// A photo's life: taken once its clue has been found, dropped once the puzzle it explains is solved.
struct CluePhoto {
    Photo photo;
    /// Set when the clue is found, which for most clues is a moment before the camera comes out.
    Step found;
    Step usedUp;
};

// clang-format off
/// In the order of `Photo`.
inline constexpr std::array<CluePhoto, countOf<Photo>> cluePhotos{{
    {Photo::alchemy_room_books,         Step::alchemyRoomBooksFound,            Step::knightPuzzle2Completed},
    {Photo::vavide_garden,              Step::vavideGardenClueFound,            Step::forest2DoorOpen},
    {Photo::vavide_garden_pedistal,     Step::vavideGardenPedistalClueFound,    Step::hutchPuzzle2Completed},
    {Photo::vavide_main_hall_2_room,    Step::vavideMainHall2RoomClueFound,     Step::mazeTempleDoorOpen},
    {Photo::vavide_throne_passage_room, Step::thronePassageRoomClueFound,       Step::alchemyRoomTubesPuzzleCompleted},
    {Photo::church_inside,              Step::churchInsideClueFound,            Step::windmillBasementPuzzleCompleted},
    {Photo::church_outside,             Step::churchOutsideChalk3,              Step::churchBellPuzzleSolved},
    {Photo::cottage_inside_puzzle,      Step::cottageInsidePuzzleClueFound,     Step::cliffSide1PuzzleCompleted},
    {Photo::dungeon_cell,               Step::dungeonCellClueFound,             Step::cottageInsidePuzzleCompleted},
    {Photo::grave_hidden_room,          Step::graveHiddenRoomClueFound,         Step::windmillFloor2PuzzleCompleted},
    {Photo::maze_temple_inside,         Step::mazeTempleInsideClueFound,        Step::thronePassage2PuzzleCompleted},
    {Photo::mine_1,                     Step::mine1ClueChalk3,                  Step::hallway1DoorOpen},
    {Photo::mirror_world_1,             Step::mirrorWorld1PuzzleClueFound,      Step::mazeTempleInsidePuzzleCompleted},
    {Photo::trail_1_sign,               Step::trail1SignClueFound,              Step::vavideTowerShelfPuzzleCompleted},
}};
// clang-format on

static_assert([] {
    for (std::size_t index = 0; index < cluePhotos.size(); ++index)
        if (indexOf(cluePhotos[index].photo) != index) return false;
    return true;
}());

constexpr const CluePhoto& cluePhotoOf(Photo photo) {
    return cluePhotos[indexOf(photo)];
}

}  // namespace dv
