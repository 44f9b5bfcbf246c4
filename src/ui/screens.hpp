#pragma once

namespace dv {

class Screen;

/// The functions that build the full screens.
namespace ui {

void mainMenu(Screen& screen);
void storyIntro(Screen& screen);
void storyExit(Screen& screen);
void relatedGames(Screen& screen);
void thankYou(Screen& screen);
void moreGames(Screen& screen);

// Detours from play.
void map(Screen& screen);
void postcards(Screen& screen);
void camera(Screen& screen);
void clues(Screen& screen);

void settings(Screen& screen);
void moreSettings(Screen& screen);
void howToPlay(Screen& screen);
void credits(Screen& screen);
void developerTools(Screen& screen);

}  // namespace ui
}  // namespace dv
