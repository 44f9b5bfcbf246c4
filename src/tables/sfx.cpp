/*
 * Turns a sound effect into the path of its audio file under audio/sfx/. The effect is first
 * looked up in a table of files whose names break the naming rule; when no row matches, the file
 * name is derived from the enumerator's own spelling. Renaming an enumerator that has no row
 * therefore also changes the path it leads to. The path is only put together here, not opened.
 */
#include "tables/sfx.hpp"

#include <cctype>

namespace dv {
namespace {

// The name is a bare file name with its extension, which fileOf puts behind the folder unchanged.
// The views point at string literals, so they stay valid for the whole run.
struct IrregularFile {
    Sfx effect;
    std::string_view name;
};

// An effect needs a row only where the rule would give another name: windmillTurning would become
// windmill_turning.mp3, but its file is windmill_turning_loop.mp3. Two effects may share a file,
// as flash1 and crystalBallFlash do. The search stops at the first match, so a second row for the
// same effect would have no effect.
constexpr IrregularFile irregularFiles[] = {
    {Sfx::menuButtonClick, "button_light_switch_02_stereo.wav"},
    {Sfx::introLetter, "SFX_Intro_Letter.mp3"},
    {Sfx::inventoryClose, "SFX_Inventory_Close.mp3"},
    {Sfx::inventoryOpen, "SFX_Inventory_Open.mp3"},
    {Sfx::takeItem, "SFX_Take_Item.mp3"},
    {Sfx::rumble, "SFX_Rumble.mp3"},
    {Sfx::rumble2, "SFX_Rumble_2.mp3"},
    {Sfx::selectItem, "SFX_Select_Item.mp3"},
    {Sfx::cameraPhoto, "SFX_Camera_Photo.mp3"},
    {Sfx::cameraSwipeOn, "SFX_Camera_Swipe_On.mp3"},
    {Sfx::cameraSwipeOff, "SFX_Camera_Swipe_Off.mp3"},
    {Sfx::fire, "SFX_Fire.mp3"},
    {Sfx::mapOpen, "SFX_Map_Open.mp3"},
    {Sfx::ambienceWaterStream, "SFX_Ambience_Water_Stream.mp3"},
    {Sfx::doorOpen, "SFX_Deck_2_Door_Open.mp3"},
    {Sfx::placeWood, "SFX_Cave_1_Placing_Wood.mp3"},
    {Sfx::chestLocked, "SFX_Chest_Locked.mp3"},
    {Sfx::chestOpen, "SFX_Chest_Open.mp3"},
    {Sfx::stoneGrindIn, "SFX_Trail_4_Puzzle_Stone_Grind_In.mp3"},
    {Sfx::stoneGrindOut, "SFX_Trail_4_Puzzle_Stone_Grind_Out.mp3"},
    {Sfx::puzzlePieceSelect, "SFX_ChestPuzzleOne_Stone_Select.mp3"},
    {Sfx::puzzlePieceSwap, "SFX_ChestPuzzleOne_Stone_Swap.mp3"},
    {Sfx::spellCastingRoomButtonPress, "SFX_Crew_Bunk_Puzzle_Button_Press.mp3"},
    {Sfx::hatchLockedShut, "SFX_Hole_1_Crate_Shut.mp3"},
    {Sfx::ladderFootsteps, "SFX_Ladder_Footsteps.mp3"},
    {Sfx::stepsFootsteps, "SFX_Ship_Steps_Footsteps.mp3"},
    {Sfx::openHatch, "SFX_Hole_1_Pry_Open_Crate.mp3"},
    {Sfx::windmillFloor1Panel, "SFX_Deck_Room_Wall_Panel.mp3"},
    {Sfx::windmillBasementPuzzleButton, "SFX_Deck_room_Puzzle_Button.mp3"},
    {Sfx::puzzleNotch, "SFX_Trail_10_Puzzle_Notch.mp3"},
    {Sfx::moveCloth, "SFX_Bow_Sails.mp3"},
    {Sfx::hallwayDoorToggle, "SFX_Hold_Puzzle_Wooden_Piece_Place.mp3"},
    {Sfx::knightPuzzleSlide, "SFX_Captins_Room_Puzzle_Shield_Slide.mp3"},
    {Sfx::wheelDialTurn, "SFX_Ship_Wheel_Dial_Single.mp3"},
    {Sfx::placeHorseshoe, "SFX_Deck_1_Door_Puzzle_Place_Gold_Ring.mp3"},
    {Sfx::woodDoorSlide, "SFX_Main_Deck_door_Puzzle_Wood_Slide.mp3"},
    {Sfx::cliffSideSlide, "SFX_Trail_4_Totem_Slide_Right.mp3"},
    {Sfx::placeAmulet, "SFX_Trail_4_Puzzle_Amulet_Place.mp3"},
    {Sfx::flash1, "SFX_Trail_4_Puzzle_Amulet_Flash.mp3"},
    {Sfx::crystalBallFlash, "SFX_Trail_4_Puzzle_Amulet_Flash.mp3"},
    {Sfx::mine1CartHandle, "SFX_Trail_6_Handle_Up.mp3"},
    {Sfx::slideThrone, "SFX_Trail_9_Stone_Mouth.mp3"},
    {Sfx::turnCrankHandle, "SFX_Main_Deck_Key.mp3"},
    {Sfx::spikesUp, "SFX_Captins_Room_Puzzle_Sword_Place.mp3"},
    {Sfx::thronePassage2Completed, "SFX_Trail_9_Puzzle_Medallion_lock.mp3"},
    {Sfx::mazeTempleDoorWood, "SFX_Gun_Deck_2_Move_Board.mp3"},
    {Sfx::keyInSlot, "SFX_Crew_Bunk_Puzzle_Tool_In_Slot.mp3"},
    {Sfx::findDevice, "SFX_Captains_Room_Shield_Puzzle_Map_Victory.mp3"},
    {Sfx::slidePictureFrame, "SFX_Captins_Room_Mirror.mp3"},
    {Sfx::puzzleDiscTurn, "SFX_Trail_8_Puzzle_Disc_Turnig.mp3"},
    {Sfx::windmillTurning, "windmill_turning_loop.mp3"},
    {Sfx::climbLatticeVines, "climbing_lattice_vines.mp3"},
    {Sfx::towerShelves, "vavide_tower_shelves.mp3"},
};

/// "windmillFloor2ButtonPush" becomes "windmill_floor_2_button_push".
std::string snakeCase(std::string_view name) {
    std::string result;
    // Reading the letters as unsigned char keeps them in the range that islower and tolower
    // accept; a negative value would be undefined behaviour.
    for (const unsigned char letter : name) {
        // Whatever is not a lowercase letter starts a new word, digits included. Each digit counts
        // by itself, so a name ending in 12 would end in _1_2, and a leading capital would give a
        // leading underscore.
        if (std::islower(letter) == 0) result += '_';
        result += static_cast<char>(std::tolower(letter));
    }
    return result;
}

}  // namespace

std::string fileOf(Sfx effect) {
    const std::string folder = "audio/sfx/";
    for (const IrregularFile& file : irregularFiles) {
        if (file.effect == effect) return folder + std::string(file.name);
    }
    // Without a row, bellLow gives audio/sfx/bell_low.mp3.
    return folder + snakeCase(nameOf(effect)) + ".mp3";
}

}  // namespace dv
