/*
 * Perches up to three birds at random spots and, after a random wait, sends them off a tenth of a
 * second apart. Each bird is a pair of pictures at one spot, perched and flying, and taking off
 * swaps the first for the second. A flag in the stage's memory limits the departure to one.
 */
#include "scenes/stage/birds.hpp"

#include <utility>

namespace dv {
namespace {

struct Flock {
    bool flown = false;
};

struct PerchedBird {
    Bird bird;
    Handle flying;
    Handle perched;
};

constexpr platform::SpriteSheet sheetOf(const Bird& bird) {
    return {bird.flies == Bird::Facing::left ? "images/animations/bird_flying_left.png"
                                             : "images/animations/bird_flying_right.png",
            {138, 102},
            14,
            300ms};
}

PerchedBird perch(Stage& stage, const Bird& bird) {
    platform::Random& random = stage.random();
    const Point spot{random.between(bird.x.from, bird.x.to), random.between(bird.y.from, bird.y.to)};
    const std::string look = "images/objects_core/obj_bird_" + std::to_string(random.between(1, 3)) + ".png";
    return {bird, stage.content.sprite(sheetOf(bird), spot).setScale(bird.scale).hide(),
            stage.hidden(look, spot).setScale(bird.scale)};
}

void fly(const PerchedBird& one) {
    // Birds that were not drawn for this visit are still hidden and must not appear in flight.
    if (!one.perched.shown()) return;
    one.perched.hide();
    const Task wings = one.flying.show().play(sheetOf(one.bird));
    one.flying.to({.x = one.bird.targetX, .y = -10, .scale = 0.2}, one.bird.flightTime).then([wings] {
        wings.cancel();
    });
}

// The flock is taken by value because the script goes on after `perchedBirds`, and its local
// array, are gone.
Script flyAway(Stage& stage, std::array<PerchedBird, 3> flock) {
    co_await stage.wait(stage.random().between(1600ms, 4000ms));
    // The flag is set after the wait, just before the birds leave. Where it is set already,
    // perched birds stay where they are.
    if (std::exchange(stage.memory<Flock>().flown, true)) co_return;
    stage.sound(Sfx::birdsChirpingFlying, 0.3);
    fly(flock[1]);
    co_await stage.wait(100ms);
    fly(flock[0]);
    co_await stage.wait(100ms);
    fly(flock[2]);
}

}  // namespace

void perchedBirds(Stage& stage, const std::array<Bird, 3>& birds) {
    const std::array flock{perch(stage, birds[0]), perch(stage, birds[1]), perch(stage, birds[2])};

    enum class Gathering { all, some, none };
    switch (stage.random().among({Gathering::all, Gathering::some, Gathering::none})) {
        case Gathering::all:
            for (const PerchedBird& one : flock) one.perched.show();
            break;
        case Gathering::some:
            // Drawing the same bird twice leaves it on its own.
            for (int draw = 0; draw < 2; ++draw) flock.at(stage.random().between(0, 2)).perched.show();
            break;
        // Without birds the script never starts and the flag stays clear, so a later visit can
        // still have the flight.
        case Gathering::none: return;
    }
    flyAway(stage, flock);
}

}  // namespace dv
