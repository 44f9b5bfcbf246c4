/*
 * Runs the underwater scene, whose picture is taller than the view and scrolls as the player sinks
 * or rises. The scenery lies in one group, depths, and Dive moves that group: arrive plays the
 * descent or jumps to its end, and surface scrolls back up before fading to the dock. The chest
 * opens with the gold key and then leads to its close-up.
 */
#include "scenes/countryside/countryside.hpp"
#include "scenes/stage/ambience.hpp"
#include "scenes/stage/motions.hpp"

namespace dv::countryside {
namespace {

// Offset of the scenery at the bottom: the open chest, at y 829 in the group, appears at 829 - 384
// = 445.
constexpr double riverFloor = -384;

// Loops without end, each round with a new start and speed. The second sound falls halfway: a rise
// of 12000ms plays it after 6000ms.
Script rise(Stage& stage, Handle bubbles) {
    for (;;) {
        const Millis time = stage.random().between(9000ms, 15000ms);
        stage.sound(Sfx::bubbles1);
        stage.after(time / 2, [&stage] { stage.sound(Sfx::bubbles2); });
        // Nobody waits for them, so they rise on the scenery's finer grid rather than at every frame: two and
        // a half to four canvas units a step.
        co_await bubbles.setPosition({stage.random().between(200, 800), 950})
            .to({.y = -200}, time, Ease::linear, {}, Pace::scenery);
    }
}

class Dive {
public:
    Dive(Stage& stage, Handle depths) : stage_(stage), depths_(std::move(depths)) {
        for (Handle& bubbles : bubbles_)
            bubbles = stage.image("images/objects/obj_dock_water_bubbles.png", {200, 950}).setAlpha(0.5);
    }

    // The 5200ms are the descent's 200ms wait plus its 5000ms move, so the bubbles start when the
    // floor is reached.
    void arrive() {
        if (stage_.params().showAnimation) {
            descent_ = descend();
            stage_.after(5200ms, [this] { startBubbles(); });
        } else {
            depths_.setY(riverFloor);
            startBubbles();
            stage_.game.hud.show();
        }
    }

    // The descent is cancelled first, since a descent still waiting would bring the HUD and back
    // button back during the ascent.
    Script surface() const {
        descent_.cancel();
        stage_.backButton().cancelTweens().hide();
        stage_.game.hud.hide();
        stage_.click();
        co_await depths_.cancelTweens().to({.y = 0}, 2000ms);
        stage_.game.core.fadeToScene(SceneId::dock, 800ms);
    }

private:
    // The move is not awaited, so HUD and back button return 1200ms after the start, while the
    // scenery is still sinking into place.
    Script descend() const {
        stage_.backButton().hide();
        stage_.sound(Sfx::enterWater);
        co_await stage_.wait(200ms);
        depths_.to({.y = riverFloor}, 5000ms, Ease::outBack);
        co_await stage_.wait(1000ms);
        stage_.game.hud.show();
        stage_.backButton().fadeIn(200ms);
    }

    void startBubbles() const {
        for (const Handle& bubbles : bubbles_) rise(stage_, bubbles);
    }

    Stage& stage_;
    Handle depths_;
    std::array<Handle, 4> bubbles_;
    Task descent_;
};

}  // namespace

void dockWater(Stage& stage) {
    stage.closeUp(SceneId::dock, Music::main);
    // Dive::arrive turns the HUD on again, at once or partway through the descent.
    stage.withoutHud();
    ambientLoopOnArrival(stage, {Sfx::ambienceWaterStream, 0.08});

    constexpr Step chestOpen = Step::dockWaterChestOpen;
    const Handle depths = stage.content.group();
    stage.layIn(depths, [&] {
        stage.background("images/scenes/scene_dock_water.jpg");
        const Handle lock = stage.hidden("images/objects/obj_dock_water_lock_moved.jpg", {667, 886});
        const Handle openChest =
            stage.patch("images/objects/obj_dock_water_chest_open.jpg", {699, 829}, chestOpen);
        stage.item(Item::clue_throne_room, "images/items/item_dock_water_tablet.jpg", {293, 964})
            .takeWith(Item::breathing_apparatus, Text::dockWaterTablet, Step::itemDockWaterTabletTaken);
        stage.hotspot({699, 870, 300, 170})
            .when(chestOpen).zoom(SceneId::dock_water_chest, {690, 450})
            .use(Item::gold_key, chestOpen).sound(Sfx::chestOpen, 0.5).fadeIn(openChest, 400ms)
            .refuseItems()
            .otherwise().run([&stage, lock] { rattle(stage, lock); }).say(Text::dockWaterChestIsLocked);
    });
    // Built outside layIn, so the bubbles and the mask do not scroll with depths. The handlers
    // below hold a reference to this object, which is why the stage keeps it.
    Dive& dive = stage.keep<Dive>(stage, depths);
    stage.image("images/objects/obj_dock_water_mask.png", stage.game.center());

    stage.replaceWayBack([&dive] { dive.surface(); });
    stage.onArrival([&stage, &dive] {
        dive.arrive();
        if (!stage.is(Step::dockWaterEntered)) stage.set(Step::dockWaterEntered);
    });
}

}  // namespace dv::countryside
