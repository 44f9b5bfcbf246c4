/*
 * Runs a puzzle of four tubes whose levels, from 0 to 5, go up or down by one with the knobs above
 * and below. A `Tube` works directly on its level in the saved settings, so a press changes the
 * puzzle's state at once while the pictures follow. When the knob has turned back, all four levels
 * are compared with the solution, and a match ends the puzzle.
 */
#include <fmt/core.h>

#include "scenes/vavide/vavide.hpp"
#include "tables/solutions.hpp"

namespace dv::vavide {
namespace {

constexpr Step solved = Step::alchemyRoomTubesPuzzleCompleted;
constexpr std::string_view folder = "images/puzzles/vavide_alchemy_room_tubes";
constexpr int full = 5;

struct TubeLook {
    std::string_view color;
    double x;
    double knobX;
};

constexpr std::array<TubeLook, 4> rack{{
    {"red", 245, 245},
    {"yellow", 437, 437},
    {"green", 629, 629},
    {"blue", 821, 822},
}};

class Tube {
public:
    Tube(Stage& stage, const TubeLook& look, int& level, const Handle& knobs) : stage_(stage), level_(level) {
        const Point at{look.x, 407};
        pouring_ = stage.hidden(fmt::format("{}/{}_pouring.jpg", folder, look.color), at);
        for (int measures = 1; measures <= full; ++measures) {
            const std::string path =
                fmt::format("{}/{}_{}.{}", folder, look.color, measures, measures == full ? "jpg" : "png");
            liquid_.at(measures) = stage.image(path, at).show(measures == level);
        }
        addKnob(knobs, {look.knobX, 235}, [this] { fill(); });
        addKnob(knobs, {look.knobX, 585}, [this] { drain(); });
    }

private:
    void addKnob(const Handle& knobs, Point at, const Action& flow) {
        const Handle knob = knobs.image(fmt::format("{}/knob.png", folder), at).setAnchor(0.29, 0.5);
        // The flow runs first, so that `finishMove` saves the new level. The move lasts 1500 ms, a
        // delay of 1000 and a turn back of 500, and blocks both knobs of this tube but not the
        // other tubes.
        stage_.hotspot(knob).unless(solved).when([this] { return !move_.running(); })
            .run(flow).run([this, knob] { move_ = finishMove(knob); });
    }

    void fill() {
        stage_.sound(Sfx::tubeFill);
        pouring_.fadeIn(1000ms).then([this] { pouring_.fadeOut(500ms); });
        // From 2 to 3, picture 3 fades in over picture 2, which stays underneath; a full tube
        // pours but stays at 5.
        if (level_ < full) liquid_.at(++level_).to({.alpha = 1}, 1000ms, Ease::linear, 500ms);
    }

    void drain() {
        stage_.sound(Sfx::tubeEmpty);
        if (level_ == 0) return;
        liquid_.at(level_).fadeOut(1000ms);
        // In a visit begun at level 3, picture 2 is still hidden and has to appear beneath the
        // fading 3.
        liquid_.at(--level_).show();
    }

    Script finishMove(Handle knob) {
        stage_.game.core.saveSettings();
        knob.to({.rotation = 90}, 500ms);
        co_await knob.to({.rotation = 0}, 500ms, Ease::linear, 1000ms);

        if (stage_.game.settings.vavideAlchemyRoomTubes != solutions::vavideAlchemyRoomTubes) co_return;
        // Another tube still moving may find the match too; `solve` ignores the second call
        // because the flag is set.
        stage_.solve({.sets = {solved}, .solves = Photo::vavide_throne_passage_room}, 300ms, Sfx::unlock2, 1);
    }

    Stage& stage_;
    int& level_;
    Handle pouring_;
    std::array<Handle, full + 1> liquid_;  ///< by level; an empty tube has no picture
    Task move_;
};

}  // namespace

void alchemyRoomTubes(Stage& stage) {
    stage.puzzleCloseUp(SceneId::vavide_alchemy_room, Music::vavide);

    const Handle knobs = stage.content.group();
    for (std::size_t i = 0; i < rack.size(); ++i)
        stage.keep<Tube>(stage, rack[i], stage.game.settings.vavideAlchemyRoomTubes[i], knobs);
    // The tubes' pictures were laid after this group and would otherwise lie over the knobs.
    knobs.toFront();
}

}  // namespace dv::vavide
