/*
 * Runs two puzzles that lie one over the other. The stone lock is built first, and a glass door
 * covers it until all the pieces are in and the door slides up. The right pattern of stones then
 * opens the cupboard with the parchment. Each part records a step when it is done, so a later
 * visit starts from there.
 */
#include <fmt/core.h>

#include <algorithm>

#include "scenes/vavide/glass_pieces.hpp"
#include "scenes/vavide/vavide.hpp"
#include "tables/solutions.hpp"

namespace dv::vavide {
namespace {

constexpr Step glassRaised = Step::diningHallHutchOpen;
constexpr Step solved = Step::hutchPuzzle2Completed;

std::string picture(std::string_view name) {
    return fmt::format("images/puzzles/vavide_dining_hall_hutch/{}", name);
}

/// The twelve stones, and the cupboard below that they open.
class StoneLock {
public:
    explicit StoneLock(Stage& stage) : stage_(stage) {
        parchment_ =
            stage.item(Item::clue_horseshoe_puzzle_parchment, "images/objects/obj_hutch_parchment.jpg",
                       {513, 552})
                .takeOnce(solved, Text::takeHorseshoeParchment, Step::itemHorseshoePuzzleParchmentTaken);
        // The doors come after the parchment to cover it, and before the masks, behind which they
        // slide.
        leftDoor_ = stage.imageUntil(picture("door_left.jpg"), {372, 525}, solved);
        rightDoor_ = stage.imageUntil(picture("door_right.jpg"), {651, 525}, solved);
        stage.image(picture("mask_left.jpg"), {116, 525});
        stage.image(picture("mask_right.jpg"), {907, 525});

        for (std::size_t i = 0; i < shadows_.size(); ++i) {
            // Two rows of six, 90 apart: stone 7 is in column 1 of row 1, at {376, 315}. A hidden
            // shadow must still take touches, or a stone that is out could not be pressed.
            shadows_[i] = stage.image(picture("shadow.png"), {286 + 90 * (i % 6), 225 + 90 * (i / 6)})
                .show(pressed_[i]).setHitTestable(true);
            stage.hotspot(shadows_[i]).unless(solved).run([this, i] { press(i); });
        }
    }

private:
    Script press(std::size_t stone) {
        // A stone that is still on its way out cannot be pressed in again.
        const bool goesIn = pressed_[stone] = !shadows_[stone].shown();
        stage_.sound(goesIn ? Sfx::stoneGrindIn : Sfx::stoneGrindOut, 0.45);
        shadows_[stone].cancelTweens().to({.alpha = goesIn ? 1 : 0}, 200ms);
        stage_.game.core.saveSettings();

        co_await stage_.wait(200ms);
        // Compared only after the fade, so a stone pressed in the meantime counts too.
        if (pressed_ == solutions::vavideDiningHallHutchPuzzle2) open();
    }

    void open() {
        // Recorded before anything moves, which also ends further presses, as the stones' hotspots
        // stop at this step.
        stage_.record({.sets = {solved}, .solves = Photo::vavide_garden_pedistal});
        // The saved pattern is cleared so that the next visit starts without shadows.
        pressed_.fill(false);
        stage_.game.core.saveSettings();

        for (const Handle& shadow : shadows_) shadow.cancelTweens().fadeOut(200ms);
        parchment_.show();
        stage_.sound(Sfx::windmillFloor1Panel, 0.5);
        leftDoor_.to({.x = 90}, 2000ms);
        rightDoor_.to({.x = 931}, 2000ms);
    }

    Stage& stage_;
    // Refers to the settings themselves, so a press changes what is saved. It must stay below
    // stage_, which its initialiser reads.
    std::array<bool, 12>& pressed_ = stage_.game.settings.vavideDiningHallHutchPuzzle2;
    std::array<Handle, 12> shadows_;
    Handle parchment_;
    Handle leftDoor_;
    Handle rightDoor_;
};

void setGlass(Stage& stage, const GlassPiece& piece, const Handle& door) {
    // Counts the piece in hand as placed, since its step is recorded only below.
    const bool isLast = std::ranges::all_of(glassPieces, [&](const GlassPiece& one) {
        return one.item == piece.item || stage.is(one.placed);
    });
    Progress progress{.sets = {piece.placed}, .spends = {piece.item}};
    if (isLast) progress.sets.push_back(glassRaised);
    stage.record(progress);

    if (!isLast) return;
    stage.sound(Sfx::windmillFloor1Panel, 0.5);
    door.to({.y = -600}, 3000ms);
}

void addGlassDoor(Stage& stage) {
    // Door and glass share a group so that they slide up as one.
    const Handle door = stage.content.group();
    Hotspot& touch = stage.hotspot(door.image(picture("door.jpg"), {512, 372})).when(glassRaised).nothing();
    for (const GlassPiece& piece : glassPieces) {
        const Handle glass = door.image(picture(fmt::format("glass_{}.png", piece.number)), piece.inCloseUp)
            .show(stage.is(piece.placed));
        touch.with(piece.item).sound(Sfx::puzzleNotch, 0.3).show(glass)
            .run([&stage, piece, door] { setGlass(stage, piece, door); });
    }
    touch.describe(Text::diningHallHutchDoor);
}

}  // namespace

void diningHallHutch(Stage& stage) {
    stage.puzzleCloseUp(SceneId::vavide_dining_hall, Music::vavide);

    stage.keep<StoneLock>(stage);
    // Comes after the lock to cover the stones, and before the top mask, behind which the door
    // rises.
    if (!stage.is(glassRaised)) addGlassDoor(stage);
    stage.image(picture("mask_top.png"), {510, 88});
}

}  // namespace dv::vavide
