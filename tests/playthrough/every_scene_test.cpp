/*
 * Opens the scenes and screens one after another and checks that none asks for a picture that is
 * missing. Play scenes are resumed from a save, each by a fresh Player, once with no flags and
 * once with all of them, and must also save their place and come to rest. The other screens are
 * shown within one running game, once set up for a desktop store and once for a mobile one.
 */
#include <gmock/gmock.h>

#include "playthrough/walker.hpp"
#include "tables/map_cells.hpp"
#include "tables/maze_grid.hpp"

namespace dv {
namespace {

using testing::IsEmpty;

// Saves a maze location whose cell shows the scene. It has to run before the game starts, and
// where several cells match, the last one written stays.
void standInCellOf(const Player& player, SceneId scene) {
    // The grid is searched for the plain left-right kind in place of its second variant.
    const SceneId kind = scene == SceneId::maze_left_right_2 ? SceneId::maze_left_right : scene;
    for (int row = 1; row <= mazeSize; ++row) {
        for (int column = 1; column <= mazeSize; ++column) {
            if (mazeCellAt({row, column}).scene != kind) continue;
            player.writeFile("table_settings.json", R"({"mazeLocation": [)" + std::to_string(row) + "," +
                                                        std::to_string(column) + "]}");
        }
    }
}

TEST(EveryScene, ResumesAtTheStartAndAtTheEndOfTheGameWithAllItsPicturesAndRestsOffTheDisplaysRate) {
    const auto everyFlag = allOf<Step>();
    for (const std::vector<Step>& flags :
         {std::vector<Step>{}, std::vector(everyFlag.begin(), everyFlag.end())}) {
        for (const SceneId scene : allOf<SceneId>()) {
            if (!isPlayScene(scene)) continue;
            SCOPED_TRACE(nameOf(scene));
            Player player;
            if (mapKeyOf(scene) == MapKey::maze) standInCellOf(player, scene);
            player.resumeAt(scene, {}, flags);
            EXPECT_EQ(player.scene(), scene);
            EXPECT_THAT(player.platform().missingPictures(), IsEmpty());
            if (scene == SceneId::vavide_gatehouse_portcullis) continue;

            EXPECT_EQ(player.savedFile("table_settings.json")["currentScene"].string(), nameOf(scene));
            // The map key is used unchecked, so a new play scene that gets this far must have one.
            EXPECT_EQ(player.savedFile("table_map.json")[nameOf(*mapKeyOf(scene))].boolean(), true);
            EXPECT_EQ(player.game().groupHUDVisible, scene != SceneId::mirror_world_2_device);
            // What never stops, the scenery's water, bubbles and wheels, steps on a grid of its own once the
            // scene has settled: nothing is left moving at every frame of the display.
            player.wait(20s);
            EXPECT_FALSE(player.game().runtime.clock.hurried());
        }
    }
}

TEST(EveryScreen, HasAllItsPictures) {
    for (const bool desktop : {false, true}) {
        Player player({.config = {.publishForAppStore = desktop ? Store::steamPc : Store::google,
                                  .publishOnDesktop = desktop}});
        player.resumeAt(SceneId::bridge_trail);
        Game& game = player.game();
        for (const Photo photo : allOf<Photo>()) game.core.showCameraAnimation(photo);
        // The clue screen needs to know which clue to show, so it is opened here once for each
        // clue item and skipped in the loop below.
        for (const Item item : allOf<Item>()) {
            game.inventory.addItemToInventory(item);
            if (isClue(item)) game.core.cutToScene(SceneId::ui_clues, {.clue = item});
        }
        for (const SceneId screen : allOf<SceneId>()) {
            if (isPlayScene(screen) || screen == SceneId::ui_clues) continue;
            if (isOverlay(screen))
                game.runtime.scenes.showOverlay(nameOf(screen), 0ms);
            else
                game.core.cutToScene(screen);
            player.wait(10s);
        }
        game.core.cutToScene(SceneId::ui_settings_how_to_play);
        // Waiting before each touch lets a page bring up its pictures before it is turned.
        for (int page = 0; page < 12; ++page) {
            player.wait(10s);
            player.touch({900, 384});
        }
        EXPECT_THAT(player.platform().missingPictures(), IsEmpty());
    }
}

}  // namespace
}  // namespace dv
