/*
 * Turns a drag along the slot into a volume from 0 to 1. The member volume_ refers to the game's
 * own setting, so store() changes that setting by assigning to it, before the settings are saved.
 */
#include "ui/volume_slider.hpp"

#include <algorithm>
#include <cmath>

namespace dv::ui {
namespace {

constexpr double trackLeft = 233;
constexpr double trackRight = 674;
/// Up to here the knob stands for silence.
constexpr double silentUpTo = 256;

// Rounds to hundredths: x = 455 gives 222 / 441, stored as 0.5. Just right of 256 the volume
// starts at 0.05, not at 0.
double volumeAt(double x) {
    return x <= silentUpTo ? 0 : std::round((x - trackLeft) / (trackRight - trackLeft) * 100) / 100;
}

}  // namespace

VolumeSlider::VolumeSlider(Screen& screen, Kind kind, double y)
    : screen_(screen),
      kind_(kind),
      volume_(kind == Kind::music ? screen.game.settings.musicVolume : screen.game.settings.soundVolume) {
    screen.view.image("images/buttons/slider_slot.png", {455, y});
    knob_ = screen.view.image(
        kind == Kind::music ? "images/buttons/btn_slider_music.png" : "images/buttons/btn_slider_sound.png",
        {std::lerp(trackLeft, trackRight, volume_), y});
    knob_.setScale(0.8);
    area_ = screen.view.touchArea({460, y, 680, 60});
    area_.onTouch([this](const Touch& touch) {
        follow(touch);
        return true;
    });
}

void VolumeSlider::follow(const Touch& touch) {
    if (touch.began()) {
        held_ = true;
        area_.captureTouch();
    } else if (held_ && touch.moved()) {
        knob_.setX(std::clamp(touch.at.x, trackLeft, trackRight));
        if (touch.at.x > trackLeft && touch.at.x < trackRight) store(volumeAt(touch.at.x));
    } else if (held_) {
        held_ = false;
        // A quick drag past the left end stores nothing on its way, so the silence is read from
        // where the knob came to rest.
        store(knob_.x() <= silentUpTo ? 0 : volume_);
        // Follows the store, so the new volume is already set when the click sounds.
        if (kind_ == Kind::sound) screen_.click();
    }
}

void VolumeSlider::store(double volume) {
    Game& game = screen_.game;
    volume_ = volume;
    game.core.saveSettings();
    if (kind_ == Kind::music) game.runtime.mixer.setVolume(Sound::channelOf(Music::puzzle), volume);
}

}  // namespace dv::ui
