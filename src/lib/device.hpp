/*
 * Derives platform flags from the store, the screen height and the simulator flag; every store but
 * `apple` and `steamMac` counts as Android.
 */
#pragma once

#include "config.hpp"

namespace dv {

/// Decided once, at start-up.
struct Device {
    Device(Store store, double screenHeight, bool simulator)
        : isSimulator(simulator),
          isWide(screenHeight <= 570),
          isAndroid(store != Store::apple && store != Store::steamMac),
          isGoogle(store == Store::google),
          isAmazon(store == Store::amazon) {}

    bool isSimulator;
    bool isWide;
    bool isAndroid;
    bool isGoogle;
    bool isAmazon;
};

}  // namespace dv
