/*
 * Runs a machine that lifts a prism into a light beam, which then makes powder glow. Each action
 * sets a flag, and the effects test the flags rather than the order of actions, so whichever part
 * comes last sets them off. LightMachine rebuilds its picture from those flags on every visit, and
 * the glowing powder can then be taken.
 */
#include "scenes/countryside/countryside.hpp"

namespace dv::countryside {
namespace {

constexpr Step beam = Step::forest3ShardPlaced;
constexpr Step leverPlaced = Step::forest2RoomLeverPlaced;
constexpr Step lifted = Step::forest2RoomPlatformLifted;
constexpr Step prismPlaced = Step::forest2RoomPrismPlaced;
constexpr Step powderPlaced = Step::forest2RoomPowderPlaced;
constexpr Step powderGlows = Step::forest2RoomGlowingPowderCreated;
constexpr Step powderTaken = Step::itemGlowingPowderTaken;

/// Lifts a prism into the beam from the pipe, which then falls on the powder in the bowl. Its parts can be
/// brought in any order.
class LightMachine {
public:
    explicit LightMachine(Stage& stage) : stage_(stage) {
        const std::string stem = "images/objects/obj_forest_2_room_";
        largeGear_ = stage.image(stem + "gear_large.png", {534, 310});
        smallGear_ = stage.image(stem + "gear_small.png", {600, 376});
        stage.image(stem + "gear_mask.png", {568, 322});
        powder_ = stage.patch(stem + "powder.jpg", {770, 460}, powderPlaced, powderTaken);
        glowingPowder_ = stage.hidden(stem + "powder_glow.jpg", {771, 439});
        // The anchor is the point the lever turns about; it is placed at the same coordinates as
        // the large gear.
        lever_ = stage.patch(stem + "lever.png", {534, 310}, leverPlaced).setAnchor(0.89, 0.93);
        platform_ = stage.content.group();
        holder_ = platform_.image(stem + "prism_holder.png", {777, 410});
        prism_ = platform_.image(stem + "prism.png", {768, 349}).show(stage.is(prismPlaced));
        // With the beam present, just one of these two shows: the full beam until light reaches
        // the prism, the bent one after that. Without it, neither does.
        fullBeam_ =
            stage.image(stem + "light_beam_full.png", {546, 324}).show(stage.is(beam) && !lightOnPrism());
        prismBeam_ =
            stage.image(stem + "light_beam_prism.png", {810, 305}).setAlpha(lightOnPrism() ? dimmed : 0);

        // Takes up the end poses of lift() at once, without playing the moves again.
        if (stage.is(lifted)) {
            lever_.set(pulled);
            platform_.set(raised);
        }
        if (stage.is(powderGlows) && !stage.is(powderTaken)) stage.game.core.glow(glowingPowder_);
        // The shard may have been the last part to be placed, out in the forest.
        stage.onArrival([this] { charmPowder(600ms); });
        addHotspots();
    }

private:
    static constexpr platform::Pose pulled{.rotation = -100};
    // Offset for the whole platform: the holder goes from y 410 to 260 and the prism from 349 to
    // 199.
    static constexpr platform::Pose raised{.y = -150};
    static constexpr double dimmed = 0.4;

    void addHotspots() {
        stage_.hotspot(glowingPowder_)
            .give(Item::glowing_powder).set(powderTaken).say(Text::takeGlowingPowder)
            .hide(powder_).hide(glowingPowder_);
        // The callback depends on prismPlaced being set by the time it runs, because charmPowder
        // and bendBeam both return early without it.
        stage_.hotspot(holder_)
            .when(prismPlaced).nothing()
            .use(Item::prism, prismPlaced).sound(Sfx::placePrism, 0.5).show(prism_).run([this] {
                charmPowder(600ms);
                bendBeam(200ms);
            })
            .describe(Text::forest2RoomPrismHolder);
        // With lever and lift both done, a touch does nothing; with the lever alone it sets lifted
        // and starts lift(). That flag has to be set first, since lift() calls scripts that test
        // it.
        stage_.hotspot({530, 310, 150, 170})
            .when(leverPlaced).when(lifted).nothing()
            .when(leverPlaced).set(lifted).run([this] { lift(); })
            .use(Item::lever, leverPlaced)
                .sound(Sfx::hallwayDoorToggle, 0.8).say(Text::forest2RoomLeverFits).show(lever_)
            .describe(Text::forest2RoomGears);
        // Ends with powderGlows, after which the hotspot on the glowing picture handles the bowl.
        stage_.hotspot({770, 460, 130, 70}).until(powderGlows)
            .use(Item::powder, powderPlaced).sound(Sfx::powderIntoBowl).show(powder_)
                .run([this] { charmPowder(400ms); })
            .describe(Text::forest2RoomBrassBowl);
    }

    // True only when the shard is placed, the platform is up and the prism is in its holder. The
    // powder is left out, as the beam bends without it.
    bool lightOnPrism() const { return stage_.game.steps.all({beam, lifted, prismPlaced}); }

    // The delays are chained: the moves end at 2000ms, the beams then cross-fade for 400ms, and
    // the powder lights up at 2400ms. Placing the prism last follows the same pattern with 200 +
    // 400 = 600ms.
    void lift() const {
        stage_.sound(Sfx::platformSlidesUp, 0.5);
        largeGear_.to(pulled, 2000ms);
        smallGear_.to({.rotation = 250}, 2000ms);
        lever_.to(pulled, 2000ms);
        platform_.to(raised, 2000ms);
        charmPowder(2400ms);
        bendBeam(2000ms);
    }

    // The bent beam flares to full strength and then settles at 0.4, the value the constructor
    // gives it on later visits.
    Script bendBeam(Millis delay) const {
        if (!lightOnPrism()) co_return;
        co_await stage_.wait(delay);
        fullBeam_.fadeOut(400ms);
        co_await prismBeam_.fadeIn(400ms);
        prismBeam_.to({.alpha = dimmed}, 2000ms);
    }

    // May be called whenever a part is added, as it returns until all conditions hold. The flag is
    // set before the wait, so a second call cannot start the effect again and leaving early does
    // not lose it.
    Script charmPowder(Millis delay) const {
        if (!lightOnPrism() || !stage_.is(powderPlaced) || stage_.is(powderGlows)) co_return;
        stage_.set(powderGlows);
        co_await stage_.wait(delay);
        stage_.sound(Sfx::glowingPowder);
        stage_.game.core.glow(glowingPowder_);
    }

    Stage& stage_;
    Handle largeGear_;
    Handle smallGear_;
    Handle powder_;
    Handle glowingPowder_;
    Handle lever_;
    Handle platform_;
    Handle holder_;
    Handle prism_;
    Handle fullBeam_;
    Handle prismBeam_;
};

}  // namespace

void forest2Room(Stage& stage) {
    stage.location(Music::vavide);
    // The machine's callbacks capture this, so the stage has to keep the object beyond the end of
    // this function.
    stage.keep<LightMachine>(stage);

    stage.exit({100, 300, 200, 540}).sound(Sfx::stepsFootsteps, 0.5).slideDown(SceneId::forest_2);
    stage.hotspot({910, 120, 120, 120})
        .when(beam).say(Text::forest2RoomPipeLight)
        .otherwise().say(Text::forest2RoomPipe);
    stage.item(Item::telescope, "images/items/item_telescope.jpg", {58, 503})
        .take(Text::takeTelescope, Step::itemTelescopeTaken);
    stage.item(Item::rusty_lever, "images/items/item_rusty_lever.jpg", {365, 345})
        .take(Text::takeRustyLever, Step::itemRustyLeverTaken);
}

}  // namespace dv::countryside
