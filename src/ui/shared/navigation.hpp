#pragma once

#include "scenes/stage/screen.hpp"

namespace dv::ui {

/// What a control does that clicks and fades to another screen.
Action leadTo(Screen& screen, SceneId scene);
/// Where a detour from play returns to.
SceneId placeOfPlay(const Game& game);

/// A point given from the top left corner of what the window shows.
Point fromTopLeft(const Game& game, Point offset);
/// Wide screens and desktop windows are short of height, and pull some screens together.
bool isCompact(const Game& game);

/// The offsets are from the top left corner.
struct BackButtonPlace {
    Point offset{70, 70};
    double scale = 0.8;
    Point offsetAfterResize{70, 70};
};

Handle backButton(Screen& screen, const BackButtonPlace& place);
/// The same, leading to a screen as a touch begins; so do the back and escape keys.
void backButtonAndKeys(Screen& screen, const BackButtonPlace& place, SceneId scene);

}  // namespace dv::ui
