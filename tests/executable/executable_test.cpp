/*
 * Runs the built program as its own process on a virtual display, clicks with xdotool, and judges
 * it from outside by its saved settings, its output and its exit code. Starting and clicking take
 * time, so the tests poll with eventually() instead of relying on fixed delays.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

#include "config.hpp"
#include "executable/process.hpp"
#include "platform/files.hpp"
#include "platform/json.hpp"
#include "tables/scene_id.hpp"

namespace dv {
namespace {

using platform::Point;
using testing::HasSubstr;
using testing::MatchesRegex;

/// The real game, on a display and in a home of its own, on a machine without a sound card.
class Executable : public testing::Test {
protected:
    void openDisplay() {
        // With -displayfd the server picks a free display and writes its number to standard
        // output, so parallel runs do not collide. With -noreset it stays as it is when its last
        // client leaves, as each xdotool does.
        server_.emplace(
            std::vector<std::string>{"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1024x768x24"});
        // The line break shows that the number has been written in full.
        ASSERT_TRUE(eventually([this] { return server_->output().ends_with('\n'); })) << server_->errors();
        display_ = ':' + std::to_string(std::stoi(server_->output()));
    }

    Process run(std::vector<std::string> command) const {
        // The command gets just these variables, and starts in the root folder, so nothing depends
        // on the caller's surroundings. Until openDisplay() has run, DISPLAY is empty, which the
        // tests without a display make use of.
        command.insert(command.begin(), {"env", "--ignore-environment", "--chdir=/", "HOME=" + home(),
                                         "DISPLAY=" + display_, "SDL_AUDIODRIVER=alsa", "AUDIODEV=hw:31"});
        return Process(std::move(command));
    }

    void click(Point at) const {
        // Waiting for xdotool keeps successive clicks in order.
        run({"xdotool", "mousemove", std::to_string(std::lround(at.x)), std::to_string(std::lround(at.y)),
             "click", "1"})
            .wait();
    }

    platform::Json saved(std::string_view setting) const {
        // A file that is missing or half written gives an empty value, so a polling caller simply
        // tries again.
        const auto text = platform::readFile(home() + "/.local/share/dezavivedo-vavide/table_settings.json");
        return platform::Json::parse(text.value_or("")).value_or(platform::Json())[setting];
    }

    /// Clicks that come too early are lost on the game, so they are repeated until the scene has been saved.
    bool clickThroughTo(SceneId scene, const std::vector<Point>& places) const {
        return eventually([&] {
            for (const Point place : places) click(place);
            return saved("currentScene").string() == nameOf(scene);
        });
    }

    const std::string& home() const { return home_.path(); }

private:
    platform::TemporaryFolder home_;
    std::optional<Process> server_;
    std::string display_;
};

TEST_F(Executable, StartsANewGameAndResumesItAfterBeingKilled) {
    constexpr Point startOrContinue{512, 400};
    constexpr Point noThanks{720, 459};
    constexpr Point storyContinue{706, 698};
    constexpr Point trailToDock{950, 560};
    ASSERT_NO_FATAL_FAILURE(openDisplay());

    Process first = run({DV_EXECUTABLE});
    ASSERT_TRUE(clickThroughTo(SceneId::ui_story_intro, {startOrContinue, noThanks})) << first.errors();
    ASSERT_TRUE(clickThroughTo(SceneId::bridge_trail, {storyContinue})) << first.errors();
    // SIGKILL leaves the game no chance to save on its way out, so the second run depends on what
    // was saved during play. The code is 128 + 9 = 137.
    EXPECT_EQ(first.end(SIGKILL), 128 + SIGKILL);

    // A new game would stop at the letter, whose button is not clicked this time.
    Process second = run({DV_EXECUTABLE});
    ASSERT_TRUE(eventually([&] { return second.output().find("scenes.bridge_trail") != std::string::npos; }));
    // The first click leaves the menu and the second leaves the trail. Both are repeated until the
    // saved scene changes.
    ASSERT_TRUE(eventually([&] {
        click(startOrContinue);
        click(trailToDock);
        return saved("currentScene").string() != nameOf(SceneId::bridge_trail);
    }));
    // Also rules out an unreadable file, whose missing value would have ended the loop above as
    // well.
    EXPECT_THAT(std::string(saved("currentScene").string().value_or("")), testing::StartsWith("scenes."));
    EXPECT_EQ(second.end(SIGTERM), 0);
    EXPECT_EQ(first.errors() + second.errors(), "");
}

TEST_F(Executable, FindsItsAssetsWhereverItIsInstalled) {
    ASSERT_NO_FATAL_FAILURE(openDisplay());
    // Installs into the temporary home, so the program runs at a path unlike that of the build.
    ASSERT_EQ(Process({DV_CMAKE, "--install", DV_BUILD_DIR, "--prefix", home() + "/opt"}).wait(), 0);

    Process game = run({home() + "/opt/bin/dezavivedo-vavide"});
    ASSERT_TRUE(eventually([&] { return game.output().find("current scene") != std::string::npos; }))
        << game.errors();
    EXPECT_EQ(game.end(SIGINT), 0);
    EXPECT_THAT(game.output(), testing::Not(HasSubstr("Missing")));
}

TEST_F(Executable, SaysInOneLineThatThereIsNoDisplay) {
    Process game = run({DV_EXECUTABLE});
    EXPECT_EQ(game.wait(), 1);
    // The pattern has to match both streams together, so a second line on either one fails the
    // test.
    EXPECT_THAT(game.output() + game.errors(), MatchesRegex("[^\n]*no display[^\n]*\n"));
}

TEST_F(Executable, SaysInOneLineThatItsAssetsAreMissing) {
    // The program is copied alone, with no assets beside it. There is no display either, so the
    // message expected below has to come before any about the display.
    std::filesystem::copy_file(DV_EXECUTABLE, home() + "/stray");
    Process game = run({home() + "/stray"});
    EXPECT_EQ(game.wait(), 1);
    EXPECT_THAT(game.output() + game.errors(), MatchesRegex("[^\n]*assets folder[^\n]*\n"));
}

}  // namespace
}  // namespace dv
