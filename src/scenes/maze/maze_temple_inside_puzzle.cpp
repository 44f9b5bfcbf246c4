/*
 * Runs a ring of eight tiles whose glows the player switches on and off. Each press flips one
 * entry of the saved pattern and compares the pattern with the solution. On a match the steps are
 * recorded at once, and the tiles then slide apart to uncover the lever. The ring is built only
 * while the puzzle is unsolved; later visits show just the lever, if it is still there, and the
 * mask.
 */
#include <fmt/core.h>

#include "scenes/maze/maze_scenes.hpp"
#include "scenes/puzzles/toggles.hpp"
#include "tables/solutions.hpp"

namespace dv::maze {
namespace {

constexpr Step opened = Step::mazeTempleInsidePuzzleCompleted;

struct RingTile {
    Point tile;
    Point glow;
    Point touch;
    Point slide;
    Millis slideDelay;
    Millis slideTime = 1500ms;
};

// The index of an entry is also its index in the saved pattern, and its image number less one, so
// the order matters. The slide is an offset: the first tile goes from {430, 534} to {370, 674}.
// The last one starts after 3500ms and takes 2000ms, so it stops at 5500ms.
constexpr std::array<RingTile, 8> layout{{
    {{430, 534}, {443, 531}, {448, 538}, {-60, 140}, 500ms},
    {{365, 467}, {360, 451}, {360, 449}, {-140, 80}, 500ms},
    {{365, 305}, {360, 322}, {360, 322}, {-140, -80}, 1000ms},
    {{432, 237}, {448, 242}, {448, 230}, {-60, -140}, 1500ms},
    {{592, 238}, {570, 238}, {574, 230}, {60, -140}, 2000ms},
    {{659, 303}, {664, 315}, {664, 319}, {140, -80}, 2500ms},
    {{658, 461}, {662, 438}, {662, 443}, {140, 80}, 3000ms},
    {{547, 454}, {573, 535}, {573, 535}, {110, 300}, 3500ms, 2000ms},
}};

class Ring {
public:
    Ring(Stage& stage, Handle lever) : stage_(stage), lever_(std::move(lever)) {
        const auto picture = [](std::string_view kind, std::size_t index) {
            return fmt::format("images/puzzles/maze_temple_inside/{}_{}.png", kind, index + 1);
        };
        // The tiles are made in a loop of their own so that the glows, made later, lie above
        // neighbouring tiles too.
        for (std::size_t i = 0; i < layout.size(); ++i)
            tiles_[i] = stage.image(picture("tile", i), layout[i].tile);
        for (std::size_t i = 0; i < layout.size(); ++i) {
            glows_[i] = stage.image(picture("glow", i), layout[i].glow).show(rules_.isOn(i));
            // The circle is hidden but still takes touches, until the ring opens.
            stage.hotspot(stage.content.circle(layout[i].touch, 60).hide().setHitTestable(true))
                .until(opened).run([this, i] { press(i); });
        }
    }

private:
    void press(std::size_t tile) {
        const bool glowing = rules_.flip(tile);
        stage_.sound(glowing ? Sfx::tileGlowOn : Sfx::tileGlowOff);
        // Cancelling the running fade lets a quick second press win over the first.
        glows_[tile].cancelTweens().to({.alpha = glowing ? 1 : 0}, 200ms);
        stage_.game.core.saveSettings();
        if (rules_.solved()) open();
    }

    Script open() {
        // Recorded before the first wait, so leaving during the animation doesn't lose the
        // solution.
        stage_.record({.sets = {opened}, .solves = Photo::mirror_world_1});
        lever_.show();
        co_await stage_.wait(400ms);
        stage_.sound(Sfx::mazeTempleStonesSliding);
        for (std::size_t i = 0; i < layout.size(); ++i) {
            glows_[i].fadeOut(500ms);
            const Point away = layout[i].tile + layout[i].slide;
            // Not awaited: the tiles move on their own, one after another, by their delays.
            tiles_[i].to({.x = away.x, .y = away.y}, layout[i].slideTime, Ease::linear, layout[i].slideDelay);
        }
    }

    // Must be declared before rules_, whose initializer uses it.
    Stage& stage_;
    Toggles rules_{stage_.game.settings.mazeTempleInside, solutions::mazeTempleInside};
    Handle lever_;
    std::array<Handle, layout.size()> tiles_;
    std::array<Handle, layout.size()> glows_;
};

}  // namespace

void templeInsidePuzzle(Stage& stage) {
    stage.closeUp(SceneId::maze_temple_inside, Music::puzzle);

    // Made before the ring so that it lies under the tiles, which then slide off it.
    const Handle lever = stage.item(Item::lever, "images/items/item_lever.jpg", {537, 445})
        .takeOnce(opened, Text::takeLever, Step::itemLeverTaken);
    if (!stage.is(opened)) stage.keep<Ring>(stage, lever);
    stage.image("images/objects/obj_maze_temple_inside_puzzle_mask.png", stage.game.center());
}

}  // namespace dv::maze
