/*
 * Lays out a passage guarded by two rows of spikes. Until the puzzle is solved, touching the way
 * on makes them shoot up and sink back; afterwards the same spot leads to the next room. The
 * solved reveal shows both rows again and sinks them for good.
 */
#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {
namespace {

/// Two rows, each sinking behind a strip of floor.
struct Spikes {
    static constexpr double backAtRest = 549;
    static constexpr double frontAtRest = 615;

    Handle back;
    Handle front;

    // Starts both rows together but returns the front row's task alone; since they share one
    // duration, awaiting it covers both.
    Task move(double backY, double frontY, Millis time) const {
        back.to({.y = backY}, time);
        return front.to({.y = frontY}, time);
    }
};

Script thrust(Stage& stage, Spikes spikes) {
    stage.sound(Sfx::spikesUp);
    co_await spikes.move(434, 459, 100ms);
    stage.sound(Sfx::stoneGrindOut, 0.3);
    spikes.move(Spikes::backAtRest, Spikes::frontAtRest, 600ms);
}

Script retract(Stage& stage, Spikes spikes) {
    stage.sound(Sfx::unlock2);
    // Both rows twitch up first, from 549 to 529 and from 615 to 605, then sink to 10 below their
    // rest.
    co_await spikes.move(529, 605, 300ms);
    spikes.move(559, 625, 600ms);
}

}  // namespace

void thronePassage2(Stage& stage) {
    stage.location(Music::vavide);

    constexpr Step solved = Step::thronePassage2PuzzleCompleted;
    const std::string stem = "images/objects/obj_vavide_throne_passage_2_";
    stage.patch(stem + "puzzle_completed.jpg", {952, 332}, solved);
    Spikes spikes;
    // Each row is laid just before its own mask, so the mask hides its sunken part and the front
    // row still covers the back one's mask.
    spikes.back = stage.imageUntil(stem + "spikes_2.png", {525, Spikes::backAtRest}, solved);
    stage.image(stem + "spike_2_mask.png", {524, 629});
    spikes.front = stage.imageUntil(stem + "spikes_1.png", {524, Spikes::frontAtRest}, solved);
    stage.image(stem + "spike_1_mask.png", {524, 652});
    stage.patch(stem + "ball.jpg", {523, 339}, Step::greenBallPlaced);
    stage.patch(stem + "puzzle_door.jpg", {524, 298}, Step::thronePassageRoomPuzzleCompleted);

    stage.exit({926, 350, 170, 170})
        .unless(solved).swapMusic(Music::puzzle).zoom(SceneId::vavide_throne_passage_2_puzzle, {890, 328});
    stage.exit({510, 665, 850, 200}).fade(SceneId::vavide_throne_passage_1);
    // While the spikes move no rule matches before solving, so a thrust can't be started twice;
    // watching the front row is enough, as both move in step.
    stage.hotspot({520, 320, 520, 450})
        .when(solved).sound(Sfx::footstepsStonePath, 0.6)
            .zoom(SceneId::vavide_throne_passage_room, {525, 352})
        .when([spikes] { return !spikes.front.tweening(); })
            .say(Text::thronePassage2Spikes).run([&stage, spikes] { thrust(stage, spikes); });
    stage.item(Item::gold_key, "images/items/item_gold_key.jpg", {853, 538})
        .take(Text::takeGoldKey, Step::itemGoldKeyTaken);

    const auto rearm = [spikes] {
        spikes.back.show();
        spikes.front.show();
    };
    stage.solvedReveal(rearm, [&stage, spikes] { retract(stage, spikes); });
}

}  // namespace dv::vavide
