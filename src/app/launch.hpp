#pragma once

namespace dv {

class Screen;

/// The first screen of a run: the logo turns while the maker is asked for news, then the main menu follows.
void launch(Screen& screen);

}  // namespace dv
