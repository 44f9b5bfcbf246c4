#pragma once

#include "scenes/puzzles/quarter_turns.hpp"
#include "scenes/stage/motions.hpp"
#include "scenes/stage/stage.hpp"

namespace dv::vavide {

/// A lock of discs that each turn by a quarter when touched. A turn counts, and is saved, once it has ended.
struct DiscLock {
    QuarterTurns rules;
    Step solved;
    /// Must set the flag.
    Action onSolved;
};

inline Script turnDisc(Stage& stage, DiscLock lock, std::size_t index, Handle disc) {
    co_await turnQuarter(disc);
    if (stage.is(lock.solved)) co_return;
    lock.rules.turn(index);
    stage.game.core.saveSettings();
    if (lock.rules.solved()) lock.onSolved();
}

/// Makes a picture one of the lock's discs.
inline void mountDisc(Stage& stage, const DiscLock& lock, std::size_t index, const Handle& disc) {
    stage.hotspot(disc.setRotation(lock.rules.angle(index))).until(lock.solved)
        .when([disc] { return !disc.tweening(); })
        .sound(Sfx::puzzleDiscTurn, 0.5).run([=, &stage] { turnDisc(stage, lock, index, disc); });
}

}  // namespace dv::vavide
