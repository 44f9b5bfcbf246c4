#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config.hpp"
#include "lib/analytics.hpp"
#include "lib/core.hpp"
#include "lib/device.hpp"
#include "lib/hints.hpp"
#include "lib/hud.hpp"
#include "lib/inventory.hpp"
#include "lib/localization.hpp"
#include "lib/maze.hpp"
#include "lib/message.hpp"
#include "lib/new_game_notification.hpp"
#include "lib/postcard.hpp"
#include "lib/screen_geometry.hpp"
#include "lib/urls.hpp"
#include "platform/runtime.hpp"
#include "tables/map_key.hpp"
#include "tables/settings.hpp"

namespace dv {

/// Everything that is global to one run. A new one is idle: `startUp` (app/start_up.hpp) sets it going.
class Game : public ScreenGeometry {
public:
    Game(platform::Runtime& platform, const BuildConfig& edition);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    /// Puts an object at `place()`, now and after every resize while `owner` lasts.
    void keepPlaced(Scope& owner, const Handle& object, const std::function<Point()>& place);

    platform::Runtime& runtime;
    const BuildConfig config;
    const std::string_view fontNamePhosphate;    ///< For titles and large buttons.
    const std::string_view fontNameGeorgiaBold;  ///< For headings.

    // The saved tables. Whoever changes one saves it at once, through `core`.
    Settings settings;
    Steps steps;
    std::vector<Item> items;
    std::vector<Photo> slideshow;
    MapScenes mapScenes;
    std::vector<std::string> postcards;

    // State that lasts for the run only.
    std::optional<Item> currentSelectedItem;
    bool itemsHolderOpen = false;
    int startItemNumber = 1;  ///< The first item, counted from 1, of the satchel's page.
    bool groupHUDVisible = false;
    bool introAnimationCompleted = false;

    // The modules. Their constructors may use only what stands above them.
    const Device device;
    const Analytics analytics{};
    Core core{*this};
    Postcard postcard{*this};
    Hints hints{*this};
    Inventory inventory{*this};
    Message message{*this};
    Maze maze{*this};
    Hud hud{*this};
    Localization localization{*this};
    const Urls urls{config, runtime.system};
    NewGameNotification newGameNotification{*this};
};

}  // namespace dv
