/*
 * Runs the sundial close-up. Placing the sundial sets one step at once, and a script then brings
 * up the marks and sets a second step at the end.
 */
#include <fmt/core.h>

#include "scenes/stage/clue.hpp"
#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {
namespace {

constexpr Step mended = Step::vavideGardenSundialStyleAdded;
constexpr Step photographed = Step::vavideGardenPedistalClueFound;
constexpr Photo photo = Photo::vavide_garden_pedistal;

/// The sundial with its style, as its marks appear one by one.
using Phases = std::array<Handle, 6>;

// The handles are passed by value because the script goes on after its caller has returned.
Script revealMarks(Stage& stage, Phases phases) {
    phases.front().show();
    co_await stage.wait(750ms);
    stage.sound(Sfx::crystalBallFlash);
    // Each fade is awaited, so the five marks follow one another and take 5 x 750 ms, or 3.75 s.
    for (std::size_t i = 1; i < phases.size(); ++i) co_await phases[i].fadeIn(750ms);
    stage.set(photographed);
    stage.game.core.showCameraAnimation(photo);
}

}  // namespace

void gardenSundial(Stage& stage) {
    stage.puzzleCloseUp(SceneId::vavide_garden, Music::vavide);

    Phases phases;
    for (int number = 1; Handle& phase : phases) {
        const auto path = fmt::format("images/puzzles/vavide_garden_pedistal/style_added_{}.jpg", number++);
        phase = stage.hidden(path, {564, 389});
    }
    // A mended sundial shows its final picture straight away, with no replay.
    phases.back().show(stage.is(mended));

    stage.hotspot({500, 388, 580, 500})
        .when(mended).say(Text::vavideGardenSundialStyleAdded)
        .use(Item::sundial, mended).sound(Sfx::placeHorseshoe)
            .run([=, &stage] { revealMarks(stage, phases); })
        .describe(Text::vavideGardenSundialStyleMissing);

    // For a player who left before the last mark had appeared.
    stage.onArrival([&stage] {
        if (stage.is(mended)) photographOnFirstVisit(stage, photo);
    });
}

}  // namespace dv::vavide
