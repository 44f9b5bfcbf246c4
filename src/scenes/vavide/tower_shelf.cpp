/*
 * Builds the shelf puzzle, in which four lions of different heights trade places until their order
 * matches the solution. Lions draws the pieces and passes each click to the swap rules, which work
 * on the places kept in the settings. A swap is saved, the pieces are moved to match, and a
 * correct order records the step and returns to the tower. The third lion stays hidden until the
 * statue from the satchel is placed.
 */
#include <fmt/core.h>

#include "scenes/puzzles/tile_swap.hpp"
#include "scenes/vavide/vavide.hpp"
#include "tables/solutions.hpp"

namespace dv::vavide {
namespace {

constexpr Step placed = Step::lionStatuePlaced;
constexpr Step solved = Step::vavideTowerShelfPuzzleCompleted;
constexpr std::array lionY{505, 482, 451, 421};
// Counts from zero, so this is the picture lion_3 at y 451.
constexpr std::size_t missingLion = 2;

// The click handlers capture this, so an instance must stay at one address for as long as its
// hotspots exist. towerShelf has the stage keep it for that reason.
class Lions {
public:
    explicit Lions(Stage& stage) : stage_(stage) {
        for (std::size_t i = 0; i < lionY.size(); ++i) lions_[i] = lay(i, "");
        // The marks are laid after all the lions and carry the same click handler, so a click on a
        // mark counts as a click on its lion.
        for (std::size_t i = 0; i < lionY.size(); ++i) marks_[i] = lay(i, "_active").hide();
        lions_[missingLion].show(stage.is(placed));
        arrange();
    }

    const Handle& missing() const { return lions_[missingLion]; }

private:
    using Rules = PlaceSwap<int>;

    // Lays a piece at x 0 with only its height right; the constructor's call to arrange gives it
    // its real x.
    Handle lay(std::size_t lion, std::string_view look) {
        const std::string path = fmt::format("images/puzzles/vavide_tower_shelf/lion_{}{}.png", lion + 1,
                                             look);
        return stage_.hotspot(stage_.image(path, {0, lionY.at(lion)}))
            .unless(solved).run([this, lion] { touch(lion); }).object();
    }

    void touch(std::size_t lion) {
        const Rules::Move move = rules_.touch(lion);
        // Whatever the move was, the old mark goes first. Only a new selection shows one again, so
        // at most one lion is marked.
        for (const Handle& mark : marks_) mark.hide();
        switch (move) {
            case Rules::Move::selected:
                stage_.sound(Sfx::puzzlePieceSelect);
                marks_.at(lion).show();
                break;
            case Rules::Move::deselected:
                stage_.sound(Sfx::puzzlePieceSelect, 0.5);
                break;
            case Rules::Move::swapped:
                stage_.sound(Sfx::puzzlePieceSwap);
                stage_.game.core.saveSettings();
                arrange();
                break;
        }
    }

    /// Also leads back from a shelf that is in order already when the visit begins.
    void arrange() {
        for (std::size_t i = 0; i < lions_.size(); ++i) {
            // Places 0 to 3 give x 50, 240, 430 and 620. The lion and its mark move together.
            const double x = 50 + 190 * rules_.tiles()[i];
            lions_[i].setX(x);
            marks_[i].setX(x);
        }
        if (!rules_.solved()) return;
        // This step is also the usedUp flag of the trail_1_sign row in cluePhotos, so the photo
        // named here is the one that the puzzle finishes with.
        stage_.record({.sets = {solved}, .solves = Photo::trail_1_sign});
        stage_.sound(Sfx::unlock2, 0.5);
        stage_.withoutHud();
        stage_.puzzleReturn(300ms);
    }

    Stage& stage_;
    // Members are initialised in the order of their declaration, so rules_ has to stay below
    // stage_, which it reads.
    Rules rules_{stage_.game.settings.vavideTowerShelf, solutions::vavideTowerShelf};
    std::array<Handle, lionY.size()> lions_;
    std::array<Handle, lionY.size()> marks_;
};

}  // namespace

void towerShelf(Stage& stage) {
    stage.puzzleCloseUp(SceneId::vavide_tower, Music::vavide);

    const Lions& lions = stage.keep<Lions>(stage);
    // The constructor looked at the placed flag only once, on entry, so using the statue has to
    // show the third lion as well as set the flag.
    stage.hotspot({540, 410, 730, 510}).until(placed)
        .use(Item::lion_statue, placed).sound(Sfx::puzzlePieceSelect).show(lions.missing())
        .describe(Text::lionStatueMissing);
}

}  // namespace dv::vavide
