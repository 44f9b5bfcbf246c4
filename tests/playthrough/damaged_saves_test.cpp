/*
 * Checks that the game can still be played when its saved files are ruined, hold nonsense or can't
 * be written. The first two tests play to the first clue for a real save, damage it, start the
 * game again and look at what survived. The third blocks the documents folder before play begins
 * and expects progress to live on in memory alone.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files.hpp"
#include "playthrough/walker.hpp"

namespace dv {
namespace {

constexpr std::array savedFiles{"table_settings.json", "table_steps.json",     "table_items.json",
                                "table_map.json",      "table_slideshow.json", "table_postcards.json"};

/// Plays as far as the first clue, so that there is something to lose.
void playALittle(const Walker& walker) {
    // The hints also lead to the charcoal on the way, which the first test looks for later.
    walker.sitDown();
    while (!walker.is(Step::trail1SignClueFound)) walker.followHint();
    walker.player.quit();
}

TEST(DamagedSaves, OneRuinedFileCostsNothingOfTheOthers) {
    Player player;
    const Walker walker(player);
    playALittle(walker);

    for (const std::string file : savedFiles) {
        const std::string good = platform::readFile(player.documents() + '/' + file).value_or("[]");
        // Half a file, nothing, a bare number, nesting deep enough to strain a recursive parser, a
        // list with trailing text and a number too large for a double, and zero bytes. A file that
        // doesn't exist counts as "[]", so its half is "[".
        for (const std::string& damage :
             {good.substr(0, good.size() / 2), std::string(), std::string("7"), std::string(100'000, '['),
              std::string(R"([[], {"a": null}, 1e999])"), std::string(64, '\0')}) {
            SCOPED_TRACE(file + ": " + damage.substr(0, 30));
            std::vector<std::pair<std::string, std::string>> before;
            for (const char* each : savedFiles)
                before.emplace_back(each, platform::readFile(player.documents() + '/' + each).value_or("[]"));

            player.writeFile(file, damage);
            walker.sitDown();
            walker.goTo(SceneId::cottage_outside);
            // The step and the item sit in different files, so each check may fail only in the
            // round that ruins its own file.
            EXPECT_EQ(player.saved(Step::itemCharcoalTaken), file != "table_steps.json");
            EXPECT_EQ(player.holds(Item::charcoal), file != "table_items.json");
            // A ruined list of photos loses the clue's photo only until the clue is seen again, which is
            // where the game resumes.
            EXPECT_TRUE(player.hasPhoto(Photo::trail_1_sign));

            // The game must be gone before the files are put back, or it could write over them.
            player.kill();
            for (const auto& [name, content] : before) player.writeFile(name, content);
        }
    }
}

TEST(DamagedSaves, NoValueOfAnySettingKeepsTheGameFromBeingPlayed) {
    Player first;
    playALittle(Walker(first));
    const platform::Json good = first.savedFile("table_settings.json");

    for (const char* nonsense : {"null", "-1", "1e300", "0.5", R"("?")", "[]", "{}", "[99, 99]",
                                 "[4, 4, 4, 4]", "[[1, 2], [3], null]"}) {
        SCOPED_TRACE(nonsense);
        // currentScene keeps its good value, so that the scene where the game resumes can be
        // checked.
        platform::Json settings = good;
        for (const auto& member : good.members())
            if (member.key != "currentScene") settings.set(member.key, *platform::Json::parse(nonsense));

        Player player;
        player.writeFile("table_settings.json", settings.dump());
        Walker(player).sitDown();
        EXPECT_EQ(player.scene(), SceneId::trail_1_sign);
        // Nothing is compared here: it is enough that each scene opens with these settings.
        for (const SceneId scene : allOf<SceneId>())
            if (isPlayScene(scene) || scene == SceneId::ui_map) player.game().core.cutToScene(scene);
    }
}

TEST(DamagedSaves, TheGamePlaysOnWhenNothingCanBeWritten) {
    Player player;
    const Walker walker(player);
    // Permissions would not stop a test that runs as root; a file in the folder's place does.
    std::filesystem::remove_all(player.documents());
    ASSERT_FALSE(platform::writeFileAtomically(player.documents(), "in the way"));

    walker.sitDown();
    while (!walker.is(Step::cottageBoxParchmentTaken)) walker.followHint();
    EXPECT_TRUE(player.game().inventory.holds(Item::clue_knight_puzzle_parchment));
    // Held in memory but not saved, which shows that the folder really was blocked.
    EXPECT_FALSE(player.saved(Step::cottageBoxParchmentTaken));
}

}  // namespace
}  // namespace dv
