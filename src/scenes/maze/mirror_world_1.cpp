/*
 * Shows a pool that is frozen until the player uses the pickaxe on it. Pool builds either the ice
 * with its cracks and shards, or the open water, depending on the step broken, and breakIce plays
 * the change from one to the other. The ripples and the bobbing blocks are endless scripts on the
 * ambient pace. The scene opens its paths and changes its messages by the same step.
 */
#include <fmt/core.h>

#include <ranges>

#include "scenes/maze/maze_scenes.hpp"
#include "scenes/stage/ambience.hpp"
#include "scenes/stage/pickaxe.hpp"

namespace dv::maze {
namespace {

constexpr Step broken = Step::mirrorWorld1IceBroken;
constexpr Point iceCenter{562, 239};

// The fling is an offset from the start, so the first shard moves from {604, 167} to {614, 47}
// within its group.
struct Shard {
    Point start;
    double turn;
    Point fling;
};

constexpr std::array<Shard, 10> shards{{
    {{604, 167}, 20, {10, -120}},
    {{630, 174}, 30, {30, -50}},
    {{650, 316}, 20, {}},
    {{619, 359}, 20, {30, 0}},
    {{628, 399}, 20, {10, 0}},
    {{547, 384}, -20, {-10, 0}},
    {{497, 365}, -30, {-30, 0}},
    {{483, 332}, -30, {-60, 0}},
    {{505, 170}, -50, {-120, 0}},
    {{551, 135}, -30, {-120, -68}},
}};

// A block bobs between afloat.y and bobY: the first one sinks from 560 to 570 and comes back,
// while the second rises from 560 to 550.
struct Block {
    Point afloat;
    Millis riseTime;
    double bobY;
    Millis bobAway;
    Millis bobBack;
};

constexpr std::array<Block, 3> blocks{{
    {{367, 560}, 2000ms, 570, 3000ms, 3000ms},
    {{552, 560}, 3000ms, 550, 3000ms, 3500ms},
    {{698, 550}, 2500ms, 560, 3500ms, 3000ms},
}};

// Takes its arguments by value because the script goes on after the call returns. With the two
// 100ms delays, one round of the first block lasts 6200ms.
Script bob(Handle picture, Block block) {
    for (;;) {
        co_await picture.to({.y = block.bobY}, block.bobAway, Ease::linear, 100ms, Pace::ambient);
        co_await picture.to({.y = block.afloat.y}, block.bobBack, Ease::linear, 100ms, Pace::ambient);
    }
}

/// The ice, and the pool that it falls into.
class Pool {
public:
    // The order of creation is the order of drawing: the ice, the lower ripples, the debris and
    // splashes, the blocks, then the upper water that covers them. With the ice already broken,
    // the ice, shards and splashes are never made, so breakIce must not be called then.
    explicit Pool(Stage& stage) : stage_(stage) {
        const bool open = stage.is(broken);
        if (!open) {
            ice_ = stage.content.group();
            ice_.image(picture("ice", 1, "jpg"), iceCenter);
            for (int n = 1; Handle& crack : cracks_)
                crack = ice_.image(picture("cracks", n++, "jpg"), iceCenter).hide();
        }
        // Counting starts at 2 because the first water_top picture is the steady surface added
        // below; the four ripples use numbers 2 to 5.
        for (int n = 2; Ripple& ripple : ripples_)
            ripple.below = stage.hidden(picture("water_bottom", n++, "jpg"), {516, 561});
        if (!open) {
            debris_ = stage.content.group().hide();
            for (int n = 1; const Shard& shard : shards)
                shards_.push_back(debris_.image(picture("piece", n++), shard.start));
            splashes_ = {stage.image(picture("splash", 1), {450, 650}),
                         stage.image(picture("splash", 2), {620, 650})};
        }
        for (int n = 1; const Block& block : blocks) {
            // Under whole ice the blocks wait at 620, lower than they float, and breakIce lifts
            // them.
            const double y = open ? block.afloat.y : 620;
            blocks_.push_back(stage.image(picture("block", n++), {block.afloat.x, y}));
        }
        stage.image(picture("water_top", 1), {595, 665});
        for (int n = 2; Ripple& ripple : ripples_)
            ripple.above = stage.hidden(picture("water_top", n++), {595, 665});
    }

    Script ripple() const {
        constexpr Millis step = 450ms;
        static_assert(step % platform::Clock::ambientStep == Millis{0}, "each fade lands on an ambient step");
        // Starting on the grid keeps every landing on it, so that no frame is drawn between its steps.
        if (const Millis toStep = stage_.game.runtime.clock.untilAmbientStep(); toStep > Millis{0})
            co_await stage_.wait(toStep);
        for (;;) {
            // The four pairs appear one by one and vanish in reverse order. With the pause at the
            // end, a round takes nine steps of 450ms, or 4050ms.
            for (const Ripple& pair : ripples_) co_await pair.fadeTo(1, step);
            for (const Ripple& pair : ripples_ | std::views::reverse) co_await pair.fadeTo(0, step);
            co_await stage_.wait(step);
        }
    }

    void bobBlocks() const {
        // Each bob is started without waiting, so the blocks move independently.
        for (std::size_t i = 0; i < blocks.size(); ++i) bob(blocks_[i], blocks[i]);
    }

    // Strikes once for each of the three cracks, then drops the ice. It doesn't set broken itself;
    // that step goes with the use of the pickaxe in mirrorWorld1.
    Script breakIce(Pickaxe pickaxe) const {
        co_await pickaxe.appear();
        for (const Handle& crack : cracks_) {
            co_await pickaxe.lift();
            co_await pickaxe.strike();
            // Only the first strike plays this sound.
            if (crack == cracks_.front()) stage_.sound(Sfx::pickaxeIce, 0.5);
            crack.fadeIn(300ms);
        }
        pickaxe.vanish();
        co_await stage_.wait(300ms);

        co_await shatter();
        for (std::size_t i = 0; i < blocks.size(); ++i)
            blocks_[i].to({.y = blocks[i].afloat.y}, blocks[i].riseTime, Ease::outBack);
        // As long as the slowest rise, so that bobbing doesn't start while a block is still coming
        // up.
        co_await stage_.wait(3000ms);
        bobBlocks();
    }

private:
    struct Ripple {
        Handle below;
        Handle above;

        // Fades both layers together. Waiting on the upper one is enough, as they take the same
        // time.
        Task fadeTo(double alpha, Millis time) const {
            below.to({.alpha = alpha}, time, Ease::linear, {}, Pace::ambient);
            return above.to({.alpha = alpha}, time, Ease::linear, {}, Pace::ambient);
        }
    };

    static std::string picture(std::string_view name, int number, std::string_view format = "png") {
        return fmt::format("images/puzzles/mirror_world_1_ice/{}_{}.{}", name, number, format);
    }

    // The shards spread inside their group while the group itself falls, so what the player sees
    // is both movements added. The task returned is the fall of the group; the splashes start
    // 100ms in and run beside it.
    Task shatter() const {
        ice_.hide();
        for (std::size_t i = 0; i < shards.size(); ++i) {
            const Point end = shards[i].start + shards[i].fling;
            shards_[i].to({.x = end.x, .y = end.y, .rotation = shards[i].turn}, 1000ms);
        }
        stage_.after(100ms, [this] {
            stage_.sound(Sfx::iceHitWater, 0.5);
            splashes_[0].to({.y = 520, .alpha = 0}, 800ms);
            splashes_[1].to({.y = 510, .alpha = 0}, 800ms);
        });
        return debris_.show().to({.y = 650}, 1000ms);
    }

    Stage& stage_;
    // Set only when the pool is built frozen, as are the cracks, debris, shards and splashes.
    Handle ice_;
    std::array<Handle, 3> cracks_;
    Handle debris_;
    std::vector<Handle> shards_;
    std::array<Handle, 2> splashes_;
    std::vector<Handle> blocks_;
    std::array<Ripple, 4> ripples_;
};

}  // namespace

void mirrorWorld1(Stage& stage) {
    stage.location(Music::mirror);
    stage.fastTravelPoint(Step::mirrorWorld1FastTravelClosed);

    stage.patch("images/objects/obj_mirror_world_1_puzzle_open.jpg", {290, 387},
                Step::mirrorWorld1PuzzleCompleted);
    stage.game.core.glow(stage.hidden("images/objects/obj_mirror_world_1_glow.jpg", {899, 297}));
    // The pool is kept by the stage, so the handlers below may hold a reference to it.
    const Pool& pool = stage.keep<Pool>(stage);
    const Pickaxe pickaxe(stage, {762, 250});

    stage.exit({295, 386, 80, 90})
        .when(broken).swapMusic(Music::puzzle).zoom(SceneId::mirror_world_1_puzzle, {293, 388})
        .otherwise().say(Text::mirrorWorld1Puzzle);
    stage.exit({118, 400, 236, 350})
        .when(broken).gravel().zoom(SceneId::mirror_world_2, {130, 398})
        .otherwise().say(Text::mirrorWorld1Path);
    stage.exit({930, 310, 180, 450}).swapMusic(Music::vavide).slideLeft(SceneId::vavide_spell_casting_room);
    // The ice can be broken once: afterwards this spot does nothing, so breakIce runs only on a
    // pool that was built frozen.
    stage.hotspot({550, 300, 380, 360})
        .when(broken).nothing()
        .use(Item::pickaxe, broken).run([&pool, pickaxe] { pool.breakIce(pickaxe); })
        .describe(Text::mirrorWorld1Ice);
    stage.hotspot({530, 580, 500, 120})
        .when(broken).say(Text::mirrorWorld1Blocks)
        .otherwise().say(Text::mirrorWorld1Water);

    stage.onArrival([&stage, &pool] {
        // On the visit when the ice breaks, breakIce starts the bobbing itself.
        if (stage.is(broken)) pool.bobBlocks();
        playAmbientLoop(stage, {.sound = Sfx::ambienceWaterStream, .volume = 0.05, .firstChannel = 9});
        pool.ripple();
    });
}

}  // namespace dv::maze
