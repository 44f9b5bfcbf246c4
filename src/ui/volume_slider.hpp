#pragma once

#include "scenes/stage/screen.hpp"

namespace dv::ui {

/// A slider of the settings screen. It saves every change at once.
class VolumeSlider {
public:
    enum class Kind { music, sound };

    VolumeSlider(Screen& screen, Kind kind, double y);

private:
    void follow(const Touch& touch);
    void store(double volume);

    Screen& screen_;
    Kind kind_;
    double& volume_;
    Handle knob_;
    Handle area_;
    bool held_ = false;
};

}  // namespace dv::ui
