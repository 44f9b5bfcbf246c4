/*
 * Builds the tower, which holds a shelf hiding a compartment and a window where the grappling can
 * be hung. The shelf follows two flags: lionStatuePlaced fills its gap, and the solved step swaps
 * the upright pictures for lowered boards. layShelf lays the final state, close puts the raised
 * one back, and open plays the change between them. The grappling flag is shared with the tower
 * room, so taking the rope in either scene removes it from both.
 */
#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {
namespace {

constexpr Step solved = Step::vavideTowerShelfPuzzleCompleted;

/// Two boards, and behind them the door of a compartment.
struct Shelf {
    Handle door;
    Handle bottom;
    Handle top;
};

constexpr double bottomLowered = 375;
constexpr double topLowered = 330;

Shelf layShelf(Stage& stage) {
    stage.imageUntil("images/objects/obj_vavide_tower_prism.jpg", {351, 267}, Step::itemPrismTaken);
    const Handle door =
        stage.imageUntil("images/objects/obj_vavide_tower_shelf_door.jpg", {356, 263}, solved);
    stage.image("images/objects/obj_vavide_tower_shelf_mask.jpg", {434, 262});
    stage.imageUntil("images/objects/obj_vavide_tower_shelf_missing.jpg", {348, 257}, solved);
    stage.patch("images/objects/obj_vavide_tower_shelf_added.jpg", {348, 257}, Step::lionStatuePlaced,
                solved);
    // A braced list is evaluated from left to right, so the bottom board is laid before the top
    // one.
    return {door,
            stage.patch("images/objects/obj_vavide_tower_shelf_bottom.png", {348, bottomLowered}, solved),
            stage.patch("images/objects/obj_vavide_tower_shelf_top.png", {348, topLowered}, solved)};
}

// Undoes the solved layout for the reveal: the door, which is laid only until solved, comes back,
// and the boards rise from 375 to 310 and from 330 to 215.
void close(const Shelf& shelf) {
    shelf.door.show();
    shelf.bottom.setY(310);
    shelf.top.setY(215);
}

// Takes the shelf by value because a coroutine keeps its parameters across a suspension, while a
// reference could outlive what it points to.
Script open(Stage& stage, Shelf shelf) {
    stage.sound(Sfx::towerShelves, 0.5);
    shelf.bottom.to({.y = bottomLowered}, 1500ms);
    // Only the top board is awaited. It takes 1700ms against 1500ms for the bottom one, so both
    // are down before the door starts to slide.
    co_await shelf.top.to({.y = topLowered}, 1700ms);
    shelf.door.to({.x = 440}, 1500ms);
}

}  // namespace

void tower(Stage& stage) {
    stage.location(Music::vavide);

    constexpr Step hung = Step::vavideTowerGrapplingPlaced;
    const Handle hook = stage.patch("images/objects/obj_vavide_tower_grappling.jpg", {836, 255}, hung);
    const Shelf shelf = layShelf(stage);

    stage.exit({125, 460, 250, 390}).sound(Sfx::stepsFootsteps, 0.5).slideUp(SceneId::vavide_tower_stairs);
    stage.exit({360, 280, 170, 170})
        .when(solved).zoom(SceneId::vavide_tower_shelf_hole, {356, 267})
        .otherwise().swapMusic(Music::puzzle).zoom(SceneId::vavide_tower_shelf, {361, 199});
    stage.hotspot({830, 260, 200, 220})
        .when(hung).when(Step::vavideTowerRoomDoorOpen)
            .give(Item::grappling).clear(hung).say(Text::takeGrappling).hide(hook)
        .when(hung).slideUp(SceneId::vavide_tower_window)
        .use(Item::grappling, hung).sound(Sfx::grapplingOnBar, 0.5).show(hook)
        .describe(Text::vavideTowerWindow);

    stage.solvedReveal([shelf] { close(shelf); }, [&stage, shelf] { open(stage, shelf); });
}

}  // namespace dv::vavide
