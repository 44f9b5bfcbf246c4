/*
 * Runs a puzzle on a five by five grid of dots. A touch flips a dot in the saved settings, and a
 * line between two neighbours glows while both are lit; when the toggles are solved, the step is
 * recorded and the clue spent. The stage keeps the grid object because the touch callbacks point
 * back to it.
 */
#include "scenes/puzzles/toggles.hpp"
#include "scenes/vavide/vavide.hpp"
#include "tables/solutions.hpp"

namespace dv::vavide {
namespace {

constexpr Step solved = Step::thronePassageRoomPuzzleCompleted;
constexpr std::size_t side = 5;
constexpr std::size_t dotCount = side * side;

// Dot 7 is column 2, row 1, so it lies at {514, 284}.
constexpr Point placeOf(std::size_t dot) {
    return {314 + 100 * (dot % side), 184 + 100 * (dot / side)};
}

class DotGrid {
public:
    explicit DotGrid(Stage& stage) : stage_(stage) {
        const std::string folder = "images/puzzles/vavide_throne_passage_room/";
        // The last column has no right neighbour: dot 4 must not join dot 5, which starts the next
        // row.
        for (std::size_t dot = 0; dot < dotCount; ++dot)
            if (dot % side != side - 1) join(dot, dot + 1, folder + "glow_horz.png");
        for (std::size_t dot = 0; dot + side < dotCount; ++dot) join(dot, dot + side,
                                                                     folder + "glow_vert.png");
        for (std::size_t dot = 0; dot < dotCount; ++dot) {
            // Unlit dots are hidden yet must take touches, or they could never be lit.
            const Handle glow =
                stage.image(folder + "glow_dot.png", placeOf(dot)).show(dots_.isOn(dot)).setHitTestable(true);
            stage.hotspot(glow).unless(solved).run([this, dot, glow] { press(dot, glow); });
        }
        lightLines();
    }

private:
    struct Line {
        std::size_t from;
        std::size_t to;
        Handle glow;
    };

    static Task light(const Handle& glow, bool lit) {
        // Cancelling first keeps quick flips from leaving two fades competing for one alpha.
        return glow.cancelTweens().to({.alpha = lit ? 1 : 0}, 200ms);
    }

    void join(std::size_t from, std::size_t to, std::string_view picture) {
        lines_.push_back({from, to, stage_.hidden(picture, (placeOf(from) + placeOf(to)) * 0.5)});
    }

    void lightLines() const {
        for (const Line& line : lines_) light(line.glow, dots_.isOn(line.from) && dots_.isOn(line.to));
    }

    Script press(std::size_t dot, Handle glow) {
        const bool lit = dots_.flip(dot);
        stage_.sound(Sfx::selectItem);
        stage_.game.core.saveSettings();
        lightLines();
        // The last dot finishes its 200 ms fade before the solved check, which reads the dots as
        // they are by then.
        co_await light(glow, lit);
        if (dots_.solved()) stage_.solve({.sets = {solved}, .spends = {Item::clue_throne_passage_room}});
    }

    Stage& stage_;
    Toggles dots_{stage_.game.settings.vavideThronePassageRoom, solutions::vavideThronePassageRoom};
    std::vector<Line> lines_;
};

}  // namespace

void thronePassageRoomPuzzle(Stage& stage) {
    stage.puzzleCloseUp(SceneId::vavide_throne_passage_room, Music::vavide);
    stage.keep<DotGrid>(stage);
}

}  // namespace dv::vavide
