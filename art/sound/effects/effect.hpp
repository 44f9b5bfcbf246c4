#pragma once

#include <string_view>

#include "dsp/room.hpp"
#include "voices/voice.hpp"

namespace sound {

/// How loud an effect reaches the player at the default volumes, in LUFS. The music arrives at about -29.
enum class Presence { bed = -36, faint = -33, soft = -29, plain = -25, loud = -21 };

constexpr Room nearby{.ring = 0.25, .decibels = -17};
constexpr Room outdoors{.ring = 0.6, .decibels = -20};
constexpr Room chamber{.ring = 0.6, .decibels = -11};
constexpr Room vault{.ring = 1.4, .decibels = -9};
constexpr Room enchanted{.ring = 2.0, .decibels = -4};

struct Effect {
    std::string_view file;
    double factor;  ///< The volume factor that the game usually plays it with; the file makes up for it.
    Presence presence;
    Room room;
    std::vector<Layer> layers;
    double loopSeconds = 0;  ///< Zero for a sound that plays once.
};

using Effects = std::vector<Effect>;

Stereo render(const Effect& effect);

Effects interfaceEffects();
Effects magicEffects();
Effects doorEffects();
Effects puzzleEffects();
Effects machineEffects();
Effects toolEffects();
Effects movementEffects();
Effects natureEffects();

}  // namespace sound
