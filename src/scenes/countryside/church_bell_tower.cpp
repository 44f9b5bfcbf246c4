/*
 * Runs the belfry puzzle, in which three bells are rung in order until the middle one falls and
 * breaks. A touch on a bell or its rope goes to `ring`, which starts the swing, records the press
 * and, on the right sequence, starts `bringDown`. Belfry holds the handles and is kept by the
 * stage, because touch callbacks and scripts go on using it after the scene function returns.
 */
#include <fmt/core.h>

#include "scenes/countryside/countryside.hpp"
#include "scenes/puzzles/last_presses.hpp"
#include "tables/solutions.hpp"

namespace dv::countryside {
namespace {

constexpr Step solved = Step::churchBellPuzzleSolved;
constexpr int fallingBell = 2;
constexpr double shiftToBells = 50;
constexpr double shiftToFloor = -30;

// Where the pictures of one bell go. `number` counts from 1 and picks both the image files and the
// slot in `bells_`.
struct BellLayout {
    int number;
    Sfx sound;
    Point back;
    Point down;
    Point forward;
    double ropeX;
};

constexpr std::array<BellLayout, 3> bellLayouts{{
    {1, Sfx::bellLow, {161, 79}, {166, 93}, {174, 92}, 60},
    {2, Sfx::bellMedium, {437, 79}, {442, 11}, {450, 92}, 336},
    {3, Sfx::bellHigh, {715, 79}, {718, 93}, {726, 92}, 614},
}};

/// A swing cross-fades through three pictures.
struct Bell {
    Handle back;
    Handle down;
    Handle forward;
    Handle rope;
    Task swinging;
};

// One swing goes from down to forward, to back and to down again, in three fades of 800 ms. The
// bell is taken by reference across the waits, so it must live in `bells_` and not in a local.
Script swing(const Bell& bell) {
    bell.rope.to({.y = 220}, 800ms);
    bell.forward.fadeIn(800ms);
    co_await bell.down.fadeOut(800ms);
    bell.rope.to({.y = 140}, 800ms);
    bell.back.fadeIn(800ms);
    co_await bell.forward.fadeOut(800ms);
    bell.rope.to({.y = 180}, 600ms);
    bell.down.fadeIn(800ms);
    co_await bell.back.fadeOut(800ms);
}

class Belfry {
public:
    explicit Belfry(Stage& stage) : stage_(stage) {
        constexpr Point impact{442, 500};
        // The fragment and both shards start where the bell strikes the floor, tilted, and fly
        // from there to their rest poses.
        fragment_ = stage.item(Item::clue_bell_piece, "images/items/item_bell_piece.png", impact)
            .takeOnce(solved, Text::churchTakeBellPiece, Step::itemChurchBellPieceTaken).setRotation(-40);
        rightShard_ =
            stage.patch("images/objects/obj_church_bell_broken_right.png", impact, solved).setRotation(40);
        leftShard_ =
            stage.patch("images/objects/obj_church_bell_broken_left.png", impact, solved).setRotation(-40);
        // On a later visit there is no fall to watch, so the pieces are put straight where
        // `scatter` would have left them.
        if (stage.is(solved)) {
            fragment_.set(fragmentRest);
            rightShard_.set(rightRest);
            leftShard_.set(leftRest);
        }
        for (const BellLayout& layout : bellLayouts) hang(layout);
    }

private:
    static constexpr platform::Pose fragmentRest{.x = 416, .y = 615, .rotation = 0};
    static constexpr platform::Pose rightRest{.x = 520, .y = 530, .rotation = 0};
    static constexpr platform::Pose leftRest{.x = 362, .y = 528, .rotation = 0};

    // Turns a number from 1 to 3 into an index; `at` throws for anything else.
    Bell& bellOf(int number) { return bells_.at(number - 1); }

    void hang(const BellLayout& layout) {
        const bool falls = layout.number == fallingBell;
        const std::string stem = fmt::format("images/objects/obj_church_bell_{}_", layout.number);
        Bell& bell = bellOf(layout.number);
        bell.back = stage_.hidden(stem + "back.jpg", layout.back);
        // The falling bell is anchored near its top, so it rocks as if hung there, and its `down`
        // point is higher to match: y 11 where the others have 93.
        bell.down = falls ? stage_.imageUntil(stem + "down.png", layout.down, solved).setAnchor(0.5, 0.1)
                          : stage_.image(stem + "down.jpg", layout.down);
        bell.forward = stage_.hidden(stem + "forward.jpg", layout.forward);
        bell.rope = stage_.image("images/objects/obj_church_bell_rope.png", {layout.ropeX, 180});
        for (const Handle& grip : {bell.down, bell.rope})
            stage_.hotspot(grip).run([this, &layout] { ring(layout); });
    }

    // A bell that is still swinging ignores touches, or two swings would fade the same pictures
    // against each other. The middle bell is also dead once it has fallen.
    void ring(const BellLayout& layout) {
        Bell& bell = bellOf(layout.number);
        if (bell.swinging.running() || (layout.number == fallingBell && stage_.is(solved))) return;
        stage_.sound(layout.sound, 0.8);
        bell.swinging = swing(bell);

        rings_.press(layout.number);
        stage_.game.core.saveSettings();
        // The outer bells can still be rung afterwards, so the step is checked too and the fall is
        // not started twice.
        if (rings_.solved() && !stage_.is(solved)) bringDown(bellOf(fallingBell).down);
    }

    Script bringDown(Handle bell) {
        Game& game = stage_.game;
        game.hud.hide();
        // A script runs at once up to its first wait, so the step is set before `ring` returns.
        // The wait that follows is as long as the three fades of a swing.
        stage_.record({.sets = {solved}, .solves = Photo::church_outside});
        co_await stage_.wait(2400ms);

        stage_.sound(Sfx::bellFall, 0.8);
        co_await bell.to({.rotation = -10}, 200ms);
        // Rocks to 10, -10 and 10 degrees. These swings take 400 ms, twice the first, because they
        // cross the full 20 degrees.
        for (int side = 1, rocks = 0; rocks < 3; ++rocks, side = -side)
            co_await bell.to({.rotation = 10 * side}, 400ms);
        // Not awaited, so the view moves down while the bell drops.
        if (game.device.isWide) stage_.content.to({.y = shiftToFloor}, 800ms);
        co_await bell.to({.x = 490, .y = 470, .rotation = 80}, 800ms);

        bell.fadeOut(100ms);
        scatter(leftShard_, leftRest, 200ms);
        scatter(rightShard_, rightRest, 200ms);
        scatter(fragment_, fragmentRest, 300ms);
        game.hud.show();
    }

    static void scatter(const Handle& piece, const platform::Pose& rest, Millis time) {
        piece.to(rest, time);
        piece.fadeIn(time);
    }

    Stage& stage_;
    // Reads `stage_`, so it has to be declared after it: members are initialised in order of
    // declaration.
    LastPresses<int> rings_{stage_.game.settings.churchBell, solutions::churchBell};
    std::array<Bell, bellLayouts.size()> bells_;
    Handle fragment_;
    Handle rightShard_;
    Handle leftShard_;
};

}  // namespace

void churchBellTower(Stage& stage) {
    stage.location(Music::main);
    // Once solved, the scene opens at the shift where `bringDown` ends, with the floor in view.
    stage.shiftWhenWide(stage.is(solved) ? shiftToFloor : shiftToBells);

    stage.keep<Belfry>(stage);
    stage.item(Item::glass_piece_4, "images/items/item_glass_piece_4.jpg", {181, 287})
        .take(Text::churchTakeGlassPiece, Step::itemGlassPiece4Taken);
    stage.polygonHotspot({{680, 330}, {1000, 330}, {1000, 710}, {840, 710}, {680, 530}})
        .sound(Sfx::stepsFootsteps, 0.5).slideUp(SceneId::church_inside);
}

}  // namespace dv::countryside
