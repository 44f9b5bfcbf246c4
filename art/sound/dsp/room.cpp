#include "dsp/room.hpp"

#include "dsp/filter.hpp"

namespace sound {
namespace {

constexpr double echoesPerSecond = 1800;
constexpr double firstEcho = 0.008;
constexpr double stage = 0.1;

}  // namespace

// Sparse echoes of random sign and spacing ("velvet noise") blur into a tail with no pitch of its own.
Signal reverberated(const Signal& dry, Room room, Random& random) {
    const double decayEnergy = echoesPerSecond * room.ring / std::log(1e6);
    const double gain = toGain(room.decibels) / std::sqrt(decayEnergy);
    Signal wet = dry;
    for (double start = 0; start < room.ring; start += stage) {
        const Signal dulled = lowPassed(highPassed(dry, 120), glide(6000, 1200, start / room.ring));
        for (double time = start; time < start + stage; time += random.around(1 / echoesPerSecond, 0.9)) {
            const double size = gain * toGain(-60 * time / room.ring);
            addTo(wet, dulled, firstEcho + time, std::copysign(size, random.noise()));
        }
    }
    return wet;
}

}  // namespace sound
