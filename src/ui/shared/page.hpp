#pragma once

#include "lib/look.hpp"
#include "ui/shared/navigation.hpp"

/// The backgrounds, titles and buttons that the menus' pages have in common.
namespace dv::ui {

using platform::Button;

/// Centred, `belowTop` under the screen's top edge.
Handle pageTitle(Screen& screen, Text key, double size, double belowTop);
/// After a resize, puts an object that far under the screen's top edge.
void followTopEdge(Screen& screen, const Handle& object, double belowTop);
/// Scales a text down if its language makes it too large for its room.
Handle shrinkToFit(const Handle& text, Size room);
/// A translucent black plate behind text and buttons.
Handle panel(const Handle& parent, Area area, double cornerRadius, double opacity, double borderWidth);

/// The slowly turning rays and the harp that present the maker's games. Returns the title.
Handle showcasePage(Screen& screen, Text title);

void settingsBackground(Screen& screen);
/// The title of a page below the settings screen.
void settingsSubtitle(Screen& screen, Text key);
BackButtonPlace settingsBackButtonPlace(const Game& game);
Button settingsButton(Screen& screen, Point at, std::string_view label, Action action,
                      const platform::ButtonStyle& style = look::darkButton(18));

}  // namespace dv::ui
