/*
 * Checks that settings survive the way into JSON and back, and that damaged saves are read as far
 * as possible. Two helpers parse a literal and write settings onto a JSON object. The tests then
 * compare whole Settings values, which shows up a field that is lost or altered, or look at the
 * exact saved form of single keys.
 */
#include "tables/settings_file.hpp"

#include <gtest/gtest.h>

#include "tables/solutions.hpp"

namespace dv {
namespace {

using platform::Json;

// Throws on text that doesn't parse, so the bad values below are wrong in content and not in
// syntax.
Json json(std::string_view text) {
    return Json::parse(text).value();
}

Json written(const Settings& settings, Json onto = Json::object()) {
    writeSettings(settings, onto);
    return onto;
}

TEST(SettingsFile, KeepsItsSavedFormsAndUnknownKeys) {
    Settings settings;
    settings.currentScene = SceneId::ui_story_exit;
    settings.currentSceneMusicType.reset();
    settings.cottageInsidePuzzle = solutions::cottageInsidePuzzle;
    settings.mazeTempleInside = solutions::mazeTempleInside;
    settings.mazeLocation = {8, 4};
    settings.churchBell = {3, 1};

    // The object already holds a key that Settings has no field for. Writing must add to it and
    // not replace it.
    const Json saved = written(settings, json(R"({"fromANewerVersion": [1]})"));

    EXPECT_EQ(readSettings(saved), settings);
    EXPECT_EQ(saved["currentScene"], Json("ui.story_exit"));
    EXPECT_EQ(saved["cameraSlideNumber"], Json(""));
    EXPECT_EQ(saved["cottageInsidePuzzle"].elements()[1].dump(), "[416,468]");
    EXPECT_EQ(saved["puzzleWindmillOutsideTiles"].elements()[0].dump(), "[562,427]");
    EXPECT_EQ(saved["mazeTempleInside"].dump(), "[1,0,0,1,0,1,0,1]");
    EXPECT_EQ(saved["fromANewerVersion"].dump(), "[1]");
}

TEST(SettingsFile, ABadValueFallsBackAloneToItsDefault) {
    const std::pair<const char*, const char*> badValues[] = {
        {"mazeLocation", "[99, 1]"},
        {"cottageInsidePuzzle", "[[416,268],[516,268],[616,268]]"},
        {"vavideTowerShelf", "[1, 1, 2, 3]"},
        {"vavideStableStall", "[0, 45, 0, 0]"},
        {"windmillBasementPuzzle", "[1, 2, 3, 4.5]"},
        {"churchBell", "[1,1,1,1,1,1,1,1,1]"},
        {"mazeTempleDoor", R"(["right","right","right","right","right","up"])"},
        {"soundVolume", "\"loud\""},
        {"mapScale", "0"},
        {"language", "\"../klingon\""},
        {"hintsCooldownSecondsLeft", "1e300"},
        {"gameplayTimerTime", "{}"},
        {"currentScene", "7"},
    };
    Settings good;
    // The other fields keep their defaults, so equality with good means that the bad key fell back
    // while the volume was still read.
    good.musicVolume = 0.5;
    for (const auto& [key, value] : badValues) {
        // Each round starts from a fresh save, so one bad value can't hide the effect of another.
        Json saved = written(good);
        saved.set(key, json(value));
        EXPECT_EQ(readSettings(saved), good) << key;
    }
}

TEST(SettingsFile, ASceneThatCannotBeResumedBecomesTheBridgeTrail) {
    // These stand for a name that no scene has, an overlay and the map.
    for (const char* name : {"scenes.atlantis", "overlays.rate_app", "ui.map"}) {
        Json saved;
        saved.set("currentScene", name);
        EXPECT_EQ(readSettings(saved).currentScene, SceneId::bridge_trail) << name;
    }
}

// The missing time must not come back as a default such as zero when the settings are written
// again.
TEST(SettingsFile, ASaveWithoutPlayTimeStaysWithout) {
    EXPECT_FALSE(written(readSettings(Json::object())).contains("gameplayTimerTime"));
}

}  // namespace
}  // namespace dv
