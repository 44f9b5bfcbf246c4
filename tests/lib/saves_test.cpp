/*
 * Checks what the game writes to its documents folder and how it reads it back, including files
 * that are damaged, old or from a newer version. A test usually writes table files, launches, and
 * compares either the game's state or the files themselves. A second launch drops the running game
 * without an orderly exit, so whatever it finds was saved at the moment of the change.
 */
#include <filesystem>

#include "game_fixture.hpp"

namespace dv {
namespace {

using platform::Json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

using SavedGames = GameFixture;

TEST_F(SavedGames, ProgressSurvivesACrashAndUnknownKeysSurviveTheGame) {
    // The number 1 is not taken for true, so minePathLit is missing from the steps expected below.
    // The unknown key is carried along and written out again.
    writeFile("table_steps.json", R"({"fromANewerVersion": 3, "cottageDoorOpen": true, "minePathLit": 1})");
    launch();
    game->core.showFastTravelTooltip(Step::mine1FastTravelClosed);
    game->core.updateMap(MapKey::dock);
    game->core.showCameraAnimation(Photo::mine_1);
    game->inventory.addItemToInventory(Item::spade);

    launch();

    EXPECT_EQ(game->steps, (Steps{Step::cottageDoorOpen, Step::mine1FastTravelClosed}));
    EXPECT_EQ(game->mapScenes, MapScenes{MapKey::dock});
    EXPECT_THAT(game->slideshow, ElementsAre(Photo::mine_1));
    EXPECT_THAT(game->items, ElementsAre(Item::spade));
    EXPECT_THAT(contentOf("table_steps.json"), HasSubstr(R"("fromANewerVersion":3)"));
}

TEST_F(SavedGames, DamagedFilesAreMovedAsideAndTheRestIsRead) {
    writeFile("table_settings.json", R"({"soundVolume": 0.)");
    // The name for the damaged copy is already in use, so the next copy gets "-2" and the earlier
    // one is kept.
    writeFile("table_settings.json.damaged", "an earlier one");
    // Valid JSON of the wrong shape counts as damaged too.
    writeFile("table_items.json", R"({"not": "a list"})");
    writeFile("table_map.json", R"({"dock": true})");

    launch();

    EXPECT_EQ(contentOf("table_settings.json.damaged"), "an earlier one");
    EXPECT_EQ(contentOf("table_settings.json.damaged-2"), R"({"soundVolume": 0.)");
    EXPECT_EQ(contentOf("table_items.json.damaged"), R"({"not": "a list"})");
    // The default has taken the place of the unreadable value and is already in a new file.
    EXPECT_EQ(savedSetting("soundVolume"), Json(0.75));
    EXPECT_TRUE(game->mapScenes[MapKey::dock]);
}

TEST_F(SavedGames, AFullDiskLeavesTheLastGoodFileAndOneConsoleLine) {
    launch();
    game->inventory.addItemToInventory(Item::spade);
    // Writing to /dev/full fails as on a full disk. A save goes to the .tmp file first, so the
    // failure happens before the real file is touched, and the list with only the spade stays.
    std::filesystem::create_symlink("/dev/full", pathOf("table_items.json.tmp"));
    app->console().clear();

    game->inventory.addItemToInventory(Item::bow);

    EXPECT_EQ(contentOf("table_items.json"), R"(["spade"])");
    EXPECT_THAT(app->console(), ElementsAre(StartsWith("Could not save table_items.json")));
    EXPECT_FALSE(app->alert());
}

TEST_F(SavedGames, OldSpellingsAreRepairedAndWrittenBack) {
    const std::array<std::array<const char*, 3>, 5> cases{{
        {"currentScene", "scene_dock", "scenes.dock"},
        {"currentScene", "scene_story_intro", "ui.story_intro"},
        {"currentScene", "scenes.dock", "scenes.dock"},
        {"language", "itailian", "italian"},
        {"language", "portuguese", "brazil"},
    }};
    for (const auto& [key, before, after] : cases) {
        Json old;
        old.set(key, before);
        // Without this the device's language could replace the one under test.
        old.set("checkDeviceLanguage", false);
        writeFile("table_settings.json", old.dump());
        // A play scene would save itself as the current scene and hide the repaired value; this
        // one does not.
        launch(SceneId::app_launch);
        EXPECT_EQ(savedSetting(key).string(), after);
        // The old file lacked this key, so the whole settings were written back with their
        // defaults.
        EXPECT_EQ(savedSetting("hintsCooldownOn"), Json(true));
    }
}

TEST_F(SavedGames, ObsoleteItemsGoAndAPickaxeThatIsStillNeededComesBack) {
    const std::string usedOnIce =
        R"({"gatehouseTowerItemPickaxeTaken": true, "mirrorWorld1IceBroken": true, "dungeonCellCracks3": true)";
    writeFile("table_settings.json", R"({"currentScene": "scenes.dock"})");
    // The camera and the hints are no longer items, the second key is a duplicate, and 7 is no
    // name at all. One brass key is left.
    writeFile("table_items.json", R"(["camera", "brass_key", "hints", "brass_key", 7])");
    // These steps say that the pickaxe was taken and used. With the shard taken as well it has no
    // further use, so it stays away; without that step it is given back below.
    writeFile("table_steps.json", usedOnIce + R"(, "itemShardTaken": true})");
    launch();
    EXPECT_EQ(contentOf("table_items.json"), R"(["brass_key"])");

    writeFile("table_steps.json", usedOnIce + "}");
    launch();
    // The second start finds the pickaxe in the list and must not add another.
    launch();
    EXPECT_EQ(contentOf("table_items.json"), R"(["brass_key","pickaxe"])");
}

TEST_F(SavedGames, AResetForgetsTheGameAndKeepsThePreferences) {
    writeFile("table_postcards.json", R"(["postcard_2025-3-3_9.5.7.png"])");
    launch();
    game->settings.musicVolume = 1;
    game->settings.vavideTowerShelf = {4, 3, 2, 1};
    game->core.showFastTravelTooltip(Step::mine1FastTravelClosed);
    game->inventory.addItemToInventory(Item::spade);
    game->hints.startCooldownTimer();

    game->core.resetGame();
    // The reset also has to clear the satchel of the running game, not just the files.
    EXPECT_FALSE(game->inventory.thumbnailOf(Item::spade));
    // Arriving in a play scene would save it and so begin a new game.
    launch(SceneId::app_launch);

    EXPECT_FALSE(game->settings.gameInProgress());
    // Comparing the base part alone covers every puzzle state at once and leaves the preferences
    // out.
    EXPECT_EQ(static_cast<const PuzzleStates&>(game->settings), PuzzleStates{});
    EXPECT_EQ(game->settings.hintsCooldownSecondsLeft, 0);
    EXPECT_EQ(game->steps, Steps{});
    EXPECT_THAT(game->items, IsEmpty());
    EXPECT_EQ(game->settings.musicVolume, 1);
    EXPECT_EQ(game->postcards.size(), 1);
}

TEST_F(SavedGames, ARunningCooldownIsSavedAtMostEveryTenSecondsAndOnlyOnAndroid) {
    for (const Store store : {Store::google, Store::apple}) {
        config.publishForAppStore = store;
        launch();
        game->hints.startCooldownTimer();
        // From 600 seconds the pauses lead to 587, 582, 576 and 551. At 582 only 5 seconds have
        // passed since the last save, so that one is skipped.
        for (const Millis pause : {13s, 5s, 6s, 25s}) {
            wait(pause);
            game->core.saveSettingsIfHintCooldownTimer();
        }
        std::erase_if(app->console(), [](const std::string& line) { return !line.starts_with("Saving"); });
        if (store == Store::apple) {
            EXPECT_THAT(app->console(), IsEmpty());
        } else {
            EXPECT_THAT(app->console(), ElementsAre("Saving settings file 587", "Saving settings file 576",
                                                    "Saving settings file 551"));
            wait(11s);  // The periodic save.
            // The timer saves by itself 10 seconds after the last save, at 541, although 11 have
            // passed.
            EXPECT_EQ(savedSetting("hintsCooldownSecondsLeft"), Json(541));
        }
    }
}

TEST_F(SavedGames, PlayTimeCountsEachStretchOnce) {
    launch(SceneId::ui_main_menu);
    wait(1min);
    game->core.startGameplayTimer();
    game->core.cutToScene(SceneId::bridge_trail);
    wait(10s);
    app->suspend();
    wait(1h);
    app->resume();
    wait(5s);
    // The game was already running, so this must not begin a second stretch. The time is 10 + 5 +
    // 5 seconds; the menu and the suspended hour add nothing.
    app->resume();  // As when the share sheet closes.
    wait(5s);
    app->suspend();
    app->exit();
    EXPECT_EQ(savedSetting("gameplayTimerTime"), Json(20'000));

    launch();
    // Together with the 400 ms inside launch() this makes one second, hence 21000. The minute
    // after the timer's end is not counted.
    wait(600ms);
    game->core.endGameplayTimer();
    wait(1min);
    app->exit();
    EXPECT_EQ(savedSetting("gameplayTimerTime"), Json(21'000));
    EXPECT_THAT(contentOf("table_steps.json"), HasSubstr(R"("completedGame":true)"));
}

}  // namespace
}  // namespace dv
