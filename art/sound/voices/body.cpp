/*
 * Makes a body sound by passing the force through one resonance for each mode and adding them up,
 * with chance in their size, sign and spacing.
 */
#include "voices/body.hpp"

#include "dsp/filter.hpp"

namespace sound {

Signal excite(const Body& body, const Signal& force, Random& random) {
    constexpr double highestHz = 13000;
    const Material& material = body.material;
    Signal sum;
    double ratio = 1;
    // Timber at 4000 Hz, without the chance, gets five modes; the sixth, at ratio 3.30, would pass
    // 13000 Hz.
    for (int mode = 0; mode < material.modes && body.hz * ratio < highestHz; ++mode) {
        const double ring = body.ring * std::pow(ratio, -material.damping);
        const double size = random.around(std::pow(ratio, -material.tilt), 0.5);
        addTo(sum, resonated(force, body.hz * ratio, ring), 0, std::copysign(size, random.noise()));
        ratio *= 1 + random.around(material.spacing - 1, 0.5);
    }
    return sum;
}

}  // namespace sound
