#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "support/player.hpp"

namespace dv {
namespace {

// A save that fails leaves a line on the console, so folders in the files' places show the order of writing.
TEST(Progress, SavesTheGiftThenTheFlagThenTheLoss) {
    Player player;
    player.resumeAt(SceneId::cottage_garden, {Item::trowel},
                    {Step::itemMandrakeTaken, Step::itemFlowerTaken});
    for (const char* file : {"/table_items.json", "/table_steps.json"}) {
        std::filesystem::remove(player.documents() + file);
        std::filesystem::create_directories(player.documents() + file + "/in the way");
    }
    player.platform().console().clear();

    player.use(Item::trowel, {300, 450});

    using testing::HasSubstr;
    EXPECT_THAT(
        player.platform().console(),
        testing::ElementsAre(HasSubstr("table_items"), HasSubstr("table_steps"), HasSubstr("table_items")));
}

}  // namespace
}  // namespace dv
