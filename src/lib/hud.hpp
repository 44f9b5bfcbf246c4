#pragma once

#include "lib/hud/fast_travel_tooltip.hpp"
#include "lib/hud/help_dialog.hpp"
#include "lib/hud/hints_button.hpp"
#include "lib/hud/postcard_dialog.hpp"
#include "lib/hud/satchel_bar.hpp"
#include "tables/scene_id.hpp"

namespace dv {

/// The layer that floats over every play scene. It is built once and lasts for the run.
class Hud {
public:
    explicit Hud(Game& game)
        : satchel(game), helpDialog(game), postcardDialog(game), fastTravelTooltip(game), game_(game) {}

    void create();

    /// Waits, under a pop-up, until that closes; does nothing on the way to a full screen.
    void show();
    void hide();
    void showMazeExitButton();
    void hideMazeExitButton();
    /// Puts away whatever does not belong over the scene that is about to be shown.
    void prepareFor(SceneId scene);

    SatchelBar satchel;
    HintsButton hintsButton;
    HelpDialog helpDialog;
    PostcardDialog postcardDialog;
    FastTravelTooltip fastTravelTooltip;
    Handle btnMap;
    Handle btnSettings;
    Handle btnMazeCompass;
    Handle btnExitMaze;

private:
    void createCornerButtons();
    void attachHandlers();
    void setVisible(bool visible);
    void fadeMazeButtonsTo(double alpha) const;

    void openMap();
    void openMainMenu();
    void leaveMaze();

    Game& game_;
    Handle group_;
};

}  // namespace dv
