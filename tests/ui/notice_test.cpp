/*
 * Tests how the game takes in a notice about another game, checks it, stores it with its icon and
 * shows a badge that leads to the store. Runs are fed by canned answers or by a loopback server.
 * Stored files and options outlive a run within a test, so later steps build on earlier ones. The
 * request count and the list of opened links start afresh with each run.
 */
#include "support/loopback_server.hpp"
#include "ui/screen_fixture.hpp"

namespace dv {
namespace {

using platform::Json;
using testing::ElementsAre;
using testing::EndsWith;
using testing::SizeIs;

const std::string storedCopy = "new_game_notification.json";

// Changes or adds one member of a valid notice, so that a refusal can only be due to that member.
Json noticeWith(std::string_view key, Json value) {
    Json notice =
        *Json::parse(R"({"newGameAvailable": true, "imageFileName": "icon.png", "gameTitle": "Ember Canyon",
        "imageURL": "https://pictures.example/icon", "androidAppID": "a&b=c d", "steamAppID": 1234567890})");
    notice.set(key, std::move(value));
    return notice;
}

// The extra member must not cause a refusal, and it has to survive in the stored copy, which is
// compared with this whole object.
const Json goodNotice = noticeWith("unknown", "kept");

class NewGameNotice : public ScreenFixture {
protected:
    /// Starts a run whose request gets this answer, and waits for the main menu.
    void hear(const std::string& answer, const std::string& icon = pngOfSize(200, 200)) {
        resumeAt(SceneId::ui_settings_credits);
        platform().http().answer("new-game-notification.json", {answer});
        platform().http().answer("pictures.example", {icon});
        open(SceneId::app_launch);
        wait(6s);
    }

    /// The same over the real network. Returns the time at which the transfers were over.
    Millis hearFrom(const LoopbackServer& server) {
        options.realNetwork = true;
        options.config.addresses.noticeEndpoint = server.address();
        launch();
        platform().awaitNetwork();
        return game().runtime.clock.now();
    }

    static LoopbackServer::Site siteWithIcon(const std::string& reply) {
        // The reply is captured by value because the returned function outlives the argument.
        return [reply](const LoopbackServer& server, const std::string& path) {
            const bool isRequest = path.starts_with("/new-game-notification.json?t=17");
            return isRequest ? LoopbackServer::page(noticeWith("imageURL", server.address() + "/icon").dump())
                             : reply;
        };
    }

    bool seesBadge() const { return shows(Text::newGame); }
};

TEST_F(NewGameNotice, ComesFromAServerAndOpensTheStore) {
    // The temporary server lives until hearFrom returns, which is after the transfers have ended.
    hearFrom(LoopbackServer(siteWithIcon(LoopbackServer::page(pngOfSize(200, 200)))));
    wait(6s);
    EXPECT_TRUE(shows("Ember Canyon"));
    tap({894, 638});
    EXPECT_THAT(platform().links(), ElementsAre(EndsWith("?id=a%26b%3Dc%20d")));

    options.config.publishForAppStore = Store::steamPc;
    resumeAt(SceneId::ui_main_menu);
    tap({894, 638});
    EXPECT_THAT(platform().links(), ElementsAre(EndsWith("/app/1234567890")));
}

TEST_F(NewGameNotice, LeavesNoIconAfterABadDownload) {
    writeFile("private.png", pngOfSize(200, 200));
    const std::string whole = LoopbackServer::page(pngOfSize(200, 200) + "pixels");
    // The first reply loses three bytes of "pixels" but keeps its whole 24-byte picture header, so
    // the header can't reveal the cut. The second adds 3 << 20 = 3,145,728 spaces. The third
    // points at a valid picture on the local disk.
    for (const std::string& reply : {whole.substr(0, whole.size() - 3),
                                     LoopbackServer::page(pngOfSize(200, 200) + std::string(3 << 20, ' ')),
                                     LoopbackServer::redirect("file://" + documents() + "/private.png"),
                                     std::string("HTTP/1.0 404 Not Found\r\n\r\nGone")}) {
        SCOPED_TRACE(reply.substr(0, 40));
        hearFrom(LoopbackServer(siteWithIcon(reply)));
        wait(6s);
        EXPECT_EQ(scene(), SceneId::ui_main_menu);
        EXPECT_TRUE(hasFile(storedCopy));
        EXPECT_FALSE(hasFile("icon.png"));
    }
}

TEST_F(NewGameNotice, HoldsTheLaunchScreenForASilentServerOnlyBriefly) {
    EXPECT_LT(hearFrom(LoopbackServer(siteWithIcon(""))), 6s);
    wait(650ms);
    EXPECT_EQ(scene(), SceneId::ui_main_menu);
    EXPECT_FALSE(hasFile("icon.png"));
}

TEST_F(NewGameNotice, IsWaitedForWhileItsIconDownloads) {
    resumeAt(SceneId::ui_settings_credits);
    platform().http().answer("new-game-notification.json", {goodNotice.dump(), 200, 0ms});
    platform().http().answer("pictures.example", {pngOfSize(200, 200), 200, 3500ms});
    game().core.cutToScene(SceneId::app_launch);
    wait(4100ms);
    // The icon arrives at 3.5 s; the launch scene must still be up at 4.1 s and the badge visible
    // at 4.3 s.
    EXPECT_EQ(scene(), SceneId::app_launch);
    wait(200ms);
    EXPECT_TRUE(seesBadge());
}

TEST_F(NewGameNotice, FollowsLaterAnswersAndOutlastsBrokenOnes) {
    hear(goodNotice.dump());
    EXPECT_EQ(savedFile(storedCopy), goodNotice);
    hear("<html>");
    EXPECT_TRUE(seesBadge());
    hear(R"({"newGameAvailable": false})");
    EXPECT_FALSE(seesBadge());
    hear(noticeWith("gameTitle", "Renamed").dump());
    EXPECT_TRUE(shows("Ember Canyon"));
    // The one request is for the notice; the icon is not fetched again.
    EXPECT_THAT(platform().http().requests, SizeIs(1));
}

TEST_F(NewGameNotice, IsRefusedWhenUnsafeOrMalformedWhetherSentOrStored) {
    // The name with the NUL needs its length: 14 characters, the NUL and 4 more make 19. It ends
    // in .png, yet a C function would read it as table_map.json.
    const std::pair<std::string_view, Json> faults[] = {
        {"imageFileName", "table_steps.json"},
        {"imageFileName", "./icon.png"},
        {"imageFileName", "sub/../icon.png"},
        {"imageFileName", "Postcard_1.png"},
        {"imageFileName", std::string("table_map.json\0.png", 19)},
        {"imageFileName", 7},
        {"imageURL", "file:///pictures.example"},
        {"imageURL", Json()},
        {"newGameAvailable", "true"},
        {"gameTitle", Json::array()},
        {"gameTitle", std::string(5000, 'x')},
        {"androidAppID", 5},
        {"steamAppID", true},
    };
    for (const auto& [key, value] : faults) {
        const std::string notice = noticeWith(key, value).dump();
        SCOPED_TRACE(notice.substr(0, 200));
        hear(notice);
        EXPECT_THAT(platform().http().requests, SizeIs(1));
        EXPECT_FALSE(hasFile(storedCopy));

        // The same notice now lies on disk beside a good icon, so only the check of stored notices
        // can keep the badge away.
        writeFile(storedCopy, notice);
        writeFile("icon.png", pngOfSize(200, 200));
        open(SceneId::ui_main_menu);
        EXPECT_FALSE(seesBadge());
        // Without this the next round would find the stored copy and fail its check for a refused
        // answer.
        for (const std::string& file : {storedCopy, std::string("icon.png")}) game().core.deleteTable(file);
    }
}

TEST_F(NewGameNotice, ShowsNoBadgeForABadIconOrForThisGame) {
    for (const std::string& icon : {std::string("no picture"), pngOfSize(2000, 200)}) {
        hear(goodNotice.dump(), icon);
        EXPECT_FALSE(seesBadge());
        game().core.deleteTable("icon.png");
    }
    hear(noticeWith("gameTitle", appTitle).dump());
    EXPECT_FALSE(seesBadge());
}

}  // namespace
}  // namespace dv
