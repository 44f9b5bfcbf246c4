/*
 * Builds the outside of the windmill with its turning sails, perched birds and ways in. The cellar
 * hatch leads to its puzzle until windmillCellarDoorPuzzleSolved is set and to the cellar
 * afterwards, while the mill door follows a separate step, windmillDoorOpen.
 */
#include "scenes/countryside/countryside.hpp"
#include "scenes/stage/ambience.hpp"
#include "scenes/stage/birds.hpp"
#include "scenes/stage/motions.hpp"

namespace dv::countryside {

void windmillOutside(Stage& stage) {
    stage.location(Music::main);
    stage.fastTravelPoint(Step::windmillOutsideFastTravelClosed);
    playAmbientLoop(stage, {.sound = Sfx::windmillTurning, .volume = 2, .firstChannel = 8});
    birdCall(stage);

    constexpr Step solved = Step::windmillCellarDoorPuzzleSolved;
    const Handle openHatch =
        stage.patch("images/objects/obj_windmill_cellar_door_open.jpg", {259, 457}, solved);
    const Handle openDoor =
        stage.patch("images/objects/obj_windmill_outside_door_open.jpg", {450, 343}, Step::windmillDoorOpen);
    perchedBirds(stage, {{{Bird::Facing::left, {711, 791}, {130, 160}, 0.4, 560},
                          {Bird::Facing::left, {765, 866}, {212, 233}, 0.4, 580},
                          {Bird::Facing::left, {885, 960}, {115, 132}, 0.4, 590}}});
    // The hub lies above the top of the scene, so only the lower reach of the sails sweeps through
    // view.
    const Handle sails = stage.content.group({279, -400});
    // One picture serves as four blades a quarter turn apart, each anchored at its top edge so
    // that it extends from the hub.
    for (const int angle : {0, 90, 180, 270})
        sails.image("images/objects/obj_windmill_blade.png").setAnchor(0.75, 0).setRotation(angle);
    // Spinning the group carries all four blades round together, 360 degrees in 30 seconds.
    spin(sails, -360, 30s);

    stage.exit({650, 640, 500, 230}).fade(SceneId::vavide_outside);
    stage.exit({450, 350, 200, 250})
        .door(openDoor, Step::windmillDoorOpen, 200ms)
        .sound(Sfx::ladderFootsteps, 0.6).zoom(SceneId::windmill_floor_1, {451, 329});
    stage.exit({190, 460, 200, 200})
        .when(solved).sound(Sfx::ladderFootsteps, 0.5).zoom(SceneId::windmill_cellar, {184, 447})
        .otherwise().swapMusic(Music::puzzle).zoom(SceneId::windmill_outside_puzzle, {138, 447});

    // The open hatch is already drawn when the step is set, so it is hidden first and then fades
    // in with the text and sound.
    stage.solvedReveal([openHatch] { openHatch.hide(); }, [&stage, openHatch] {
        stage.say(Text::windmillCellarDoorOpens);
        stage.sound(Sfx::chestOpen, 0.5);
        openHatch.fadeIn(1500ms);
    });
}

}  // namespace dv::countryside
