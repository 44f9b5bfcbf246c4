/*
 * Builds the effects heard around water, fire, wind, mills and birds, as layers that each have a
 * start time, a level in decibels, a voice and a pan. The five looping effects come from their own
 * functions, which pass a loop length as the last field. Their continuous sounds go through
 * `steady`, while repeated beats are laid out with `series` to fill the loop exactly. The
 * remaining effects are written straight into the table and give no loop length.
 */
#include "effects/props.hpp"
#include "voices/creatures.hpp"

namespace sound {
namespace {

/// A steady voice outlasts its loop by this much, so that its end fades into its own beginning.
constexpr double overlap = 1;

// The voice must already be `overlap` longer than the loop, as nothing is lengthened here. For a
// 16-second loop it lasts 17: it swells in over second 0 to 1 and dies away over second 16 to 17,
// which falls on the next pass's opening.
Layer steady(double decibels, Voice voice, double pan = 0) {
    return {0, decibels, swelling(overlap, overlap, std::move(voice)), pan};
}

Effect stream(double seconds) {
    // A voice is a function that makes its sound when called with a Random, so the left and right
    // layers share a recipe and not a finished signal.
    const Voice water = runningWater(seconds + overlap);
    return {"SFX_Ambience_Water_Stream.mp3",
            0.1,
            Presence::bed,
            outdoors,
            {steady(0, water, -0.7), steady(0, water, 0.7)},
            seconds};
}

Effect fire(double seconds) {
    const Voice blaze = flames(seconds + overlap);
    return {"SFX_Fire.mp3", 0.2, Presence::bed, nearby, {steady(0, blaze, -0.4), steady(0, blaze, 0.4)},
            seconds};
}

Effect highWind(double seconds) {
    const double length = seconds + overlap;
    return {"ambience_wind_blowing.mp3",
            0.8,
            Presence::bed,
            outdoors,
            {steady(0, wind(360, length), -0.6), steady(-1, wind(520, length), 0.6),
             steady(-9, rumble(110, length))},
            seconds};
}

// The loop is one whole turn, so 8 sails at 2 seconds give 16. The creaks come once for two sails:
// 4 of them, 4 seconds apart, the later set at 3, 7, 11 and 15 seconds. Halving drops a remainder,
// so an odd number of sails would leave the end of the turn without its creak.
Effect windmillSails(int sails, double interval) {
    const double seconds = sails * interval;
    return {"windmill_turning_loop.mp3",
            2,
            Presence::bed,
            outdoors,
            {steady(-9, wind(300, seconds + overlap)),
             {0, 0, series(sails, interval, whoosh(170, 480, 1.9)), -0.3},
             {0.7, -2, series(sails / 2, 2 * interval, creak(timber, 180, 32, 72, 1.2)), 0.3},
             {3.0, -6, series(sails / 2, 2 * interval, creak(timber, 260, 110, 60, 0.7)), 0.2},
             {1.6, -9, series(sails, interval, knock(timber, 110))}},
            seconds};
}

// With 24 teeth at 0.45 seconds the loop lasts 10.8. Each tooth lands at 0.1 into its interval and
// is answered half an interval later, at 0.325. The creak takes six teeth, 2.7 seconds, so keep
// the count a multiple of six or the creaks no longer fill the loop evenly.
Effect windmillCogs(int teeth, double interval) {
    const double seconds = teeth * interval;
    return {"windmill_cog_loop.mp3",
            2,
            Presence::faint,
            chamber,
            {steady(-5, rumble(105, seconds + overlap)),
             {0.1, 0, series(teeth, interval, setDown(timber, 150)), -0.3},
             {0.1 + interval / 2, -5, series(teeth, interval, knock(timber, 290)), 0.3},
             {0.5, -6, series(teeth / 6, 6 * interval, creak(timber, 230, 45, 85, 1.1))}},
            seconds};
}

}  // namespace

Effects natureEffects() {
    using enum Presence;
    const Voice alarm = chirp(3600, 6400, 3900, 0.06);
    // The second note starts at 0.14, after the first has ended at 0.1, and stops at 0.29.
    // Repeated every 0.37 seconds, the pair leaves a gap of 0.08; four pairs end at 1.4, before
    // the quieter answer at 1.7.
    const Voice twoNotes =
        mix({{0, 0, chirp(5200, 4700, 4900, 0.1)}, {0.14, -1, chirp(3700, 3300, 3400, 0.15)}});
    return {
        stream(16),
        fire(12),
        highWind(24),
        windmillSails(8, 2),
        windmillCogs(24, 0.45),
        {"ambience_birds_1.mp3",
         2,
         faint,
         outdoors,  // A mellow, fluting phrase.
         {{0, -2, chirp(1800, 2500, 2200, 0.2), -0.4},
          {0.26, 0, chirp(2700, 1900, 2400, 0.17), -0.4},
          {0.5, 0, chirp(2000, 3200, 2900, 0.24, 0.3), -0.4},
          {0.86, -3, chirp(2600, 2300, 1750, 0.22), -0.4},
          {1.2, -6, series(4, 0.07, chirp(5200, 3600, 4400, 0.05, 0.5)), -0.4}}},
        {"ambience_birds_2.mp3",
         2,
         faint,
         outdoors,
         {{0, 0, series(4, 0.37, twoNotes), 0.5},
          {1.7, -11, series(2, 0.37, twoNotes), -0.5}}},  // A see-saw call, answered.
        {"ambience_birds_3.mp3",
         2,
         faint,
         outdoors,  // A tumbling trill with a flourish.
         {{0, -2, series(5, 0.1, chirp(5600, 4400, 3900, 0.06), 1.2), 0.2},
          {0.52, 0, series(7, 0.07, chirp(4500, 3100, 2900, 0.045)), 0.2},
          {1.05, 0, chirp(2600, 5800, 2800, 0.24, 0.6), 0.2}}},
        {"birds_chirping_flying.mp3",
         0.3,
         soft,
         outdoors,
         {{0, 0, wingbeats(18), -0.2},
          {0.1, -2, wingbeats(17), 0.5},
          {0.2, -3, wingbeats(16), -0.5},
          {0.02, 0, scatter(7, 1.3, alarm), 0.3},
          {0.25, -4, scatter(4, 1.2, chirp(4800, 3000, 3500, 0.09, 0.5)), -0.4}}},
        {"enter_water.mp3",
         1,
         plain,
         chamber,
         {{0, 0, splash(1.1)},
          {0.2, -5, swelling(0.3, 2.6, rumble(140, 3.4))},
          {0.3, -3, swelling(0.1, 2.6, bubbles(160, 900, 55, 3.2))}}},
        {"ice_hit_water.mp3",
         0.5,
         plain,
         chamber,
         {{0, 0, splash(1.3), -0.3},
          {0, -3, thud(80)},
          {0.16, -2, splash(1.0), 0.4},
          {0.5, -11, scatter(5, 0.9, knock(rock, 620))}}},
        {"bubbles_1.mp3", 1, faint, chamber, {{0, 0, swelling(0.02, 0.6, bubbles(220, 750, 20, 1.1)), -0.3}}},
        {"bubbles_2.mp3", 1, faint, chamber, {{0, 0, swelling(0.1, 0.5, bubbles(340, 1150, 28, 0.8)), 0.3}}},
    };
}

}  // namespace sound
