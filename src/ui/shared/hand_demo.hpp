#pragma once

#include "scenes/stage/screen.hpp"

namespace dv::ui {

/// One thing that the hand shows. The pictures are named as in images/scenes_howtoplay, and the points are in
/// their space.
struct Lesson {
    /// What a second tap brings about.
    enum class Encore { none, flames, postcard };

    std::string_view picture;
    std::string_view afterPicture;
    Point hand;
    Point press;
    Encore encore = Encore::none;
    Millis revealTime = 1000ms;
};

inline constexpr Lesson postcardLesson{
    "scene_9", "scene_9_postcard_1", {230, 580}, {170, 660}, Lesson::Encore::postcard};

/// A small picture of play, in which a hand taps something and what follows fades in.
class HandDemo {
public:
    static constexpr double scale = 0.53;

    HandDemo(Screen& screen, const Handle& parent, Point topLeft, const Lesson& lesson, double frameWidth);

    /// Plays from the beginning, over and over.
    void start();
    /// Lets the round that is under way be the last.
    void windDown() { repeating_ = false; }

private:
    Script play();
    void rewind();
    /// `lastTap` makes the hand fade as it draws back.
    Script tap(Point at, Millis time, bool lastTap) const;
    Script lightFlames();

    Screen& screen_;
    Lesson lesson_;
    Handle afterPicture_;
    Handle encore_;
    Handle hand_;
    Task playing_;
    Task flickering_;
    bool repeating_ = false;
};

}  // namespace dv::ui
