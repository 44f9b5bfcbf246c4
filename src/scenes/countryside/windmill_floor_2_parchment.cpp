/*
 * Lets the player rub charcoal over a blank sheet in three strokes and then take it as a clue.
 * When the rubbing is done, a translation panel fades in unless the game is in English. Touching
 * the finished sheet and pressing the way back share the same take callback, so both record the
 * clue in the same way.
 */
#include "lib/look.hpp"
#include "scenes/countryside/countryside.hpp"

namespace dv::countryside {
namespace {

constexpr Step finished = Step::windmillFloor2Parchment3;
constexpr Step taken = Step::windmillFloor2ParchmentTaken;

}  // namespace

void windmillFloor2Parchment(Stage& stage) {
    stage.closeUp(SceneId::windmill_floor_2, Music::main);

    const std::string stem = "images/objects/obj_windmill_floor_2_parchment_";
    // The strokes are children of this group, so hiding the sheet hides them too.
    const Handle sheet = stage.content.group({529, 385}).show(!stage.is(taken));
    sheet.image(stem + "blank.jpg");
    const auto stroke = [&](const char* picture, Step done, Sfx sound) {
        return Stroke{done, sound, sheet.image(stem + picture).show(stage.is(done)), 800ms};
    };
    // The third stroke's step doubles as finished, the step that the rest of the scene tests.
    const std::array rubbing{stroke("1.jpg", Step::windmillFloor2Parchment1, Sfx::charcoalOnPaper1),
                             stroke("2.jpg", Step::windmillFloor2Parchment2, Sfx::charcoalOnPaper2),
                             stroke("3.jpg", finished, Sfx::charcoalOnPaper3)};

    const bool translates = stage.game.core.langNotEnglish();
    const Handle translation = look::translatedTextPanel(stage.game, stage.content,
                                                         Text::windmillFloor2ParchmentText)
        .show(translates && stage.is(finished));

    const auto take = [&stage, sheet] {
        stage.record({.gives = Item::clue_grave_stone_parchment, .sets = {taken}});
        stage.say(Text::windmillFloor2TakeParchment);
        sheet.hide();
    };
    stage.hotspot(sheet)
        .when(finished).run(take)
        .strokes(Item::charcoal, rubbing).run([translates, translation] {
            if (translates) translation.to({.alpha = 1}, 500ms, Ease::linear, 800ms);
        })
        .describe(Text::windmillFloor2ParchmentBlank);

    // Nobody leaves without the finished rubbing.
    stage.replaceWayBack([&stage, take, translation] {
        // With a finished sheet still lying here, the first press takes it and stays in the scene;
        // the next press finds taken set and goes back.
        if (!stage.is(finished) || stage.is(taken)) return stage.goBack();
        take();
        translation.cancelTweens().hide();
    });
}

}  // namespace dv::countryside
