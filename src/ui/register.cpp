/*
 * Pairs scene ids with the functions that build their screens, which is how a fade to an id such
 * as ui_settings_credits finds ui::credits. The functions are passed here, not called.
 */
#include "ui/register.hpp"

#include "overlays/overlays.hpp"
#include "scenes/stage/screen.hpp"
#include "ui/screens.hpp"

namespace dv {

// A new full screen needs its id, its declaration in ui/screens.hpp and a line here.
void registerScreens(Game& game) {
    addScreen(game, SceneId::ui_main_menu, ui::mainMenu);
    addScreen(game, SceneId::ui_story_intro, ui::storyIntro);
    addScreen(game, SceneId::ui_story_exit, ui::storyExit);
    addScreen(game, SceneId::ui_related_games, ui::relatedGames);
    addScreen(game, SceneId::ui_thank_you, ui::thankYou);
    addScreen(game, SceneId::ui_more_games, ui::moreGames);

    addScreen(game, SceneId::ui_map, ui::map);
    addScreen(game, SceneId::ui_postcards, ui::postcards);
    addScreen(game, SceneId::ui_camera, ui::camera);
    addScreen(game, SceneId::ui_clues, ui::clues);

    addScreen(game, SceneId::ui_settings, ui::settings);
    addScreen(game, SceneId::ui_settings_more_settings, ui::moreSettings);
    addScreen(game, SceneId::ui_settings_how_to_play, ui::howToPlay);
    addScreen(game, SceneId::ui_settings_credits, ui::credits);
    addScreen(game, SceneId::ui_settings_developer_tools, ui::developerTools);

    // These two builders come from the overlays' own header and namespace, though they register in
    // the same way.
    addScreen(game, SceneId::overlays_postcards_introduction, overlays::postcardsIntroduction);
    addScreen(game, SceneId::overlays_rate_app, overlays::rateApp);
}

}  // namespace dv
