/*
 * Checks the exact links that each store edition opens. Every edition gets its own configuration
 * and its own recording system, which notes links in the order they are opened, and that list is
 * compared as a whole with the expected one.
 */
#include <gmock/gmock.h>

#include "lib/urls.hpp"
#include "platform/headless/recording_system.hpp"

namespace dv {
namespace {

// The order of the links must match the order of the calls in the test. A page that a store lacks
// is left out, as with Samsung's maker page, so its list has two entries.
struct Edition {
    Store store;
    bool desktop;
    /// The product page, the review page and the maker's page.
    std::vector<std::string> links;
};

TEST(StoreLinks, TakeTheFormOfTheEditionsStore) {
    const std::string steam = "steam://openurl/https://store.steampowered.com";
    const std::vector steamLinks{steam + "/app/3", steam + "/app/3", steam + "/developer/A%20Maker"};
    const Edition editions[] = {
        {Store::apple,
         true,
         {"https://apps.apple.com/us/app/id1?mt=12&ls=1",
          "https://apps.apple.com/us/app/id1?action=write-review&mt=12&ls=1",
          "https://apps.apple.com/us/developer/id9?mt=12&ls=1"}},
        {Store::apple,
         false,
         {"https://apps.apple.com/us/app/id2?mt=8&ls=1",
          "https://apps.apple.com/us/app/id2?action=write-review&mt=8",
          "https://apps.apple.com/us/developer/id9?mt=8&ls=1"}},
        {Store::google,
         false,
         {"https://play.google.com/store/apps/details?id=g",
          "https://play.google.com/store/apps/details?id=g",
          "https://play.google.com/store/apps/developer?id=A%20Maker"}},
        {Store::amazon,
         false,
         {"amzn://apps/android?p=a", "amzn://apps/android?p=a", "amzn://apps/android?p=entry&showAll=1"}},
        {Store::samsung,
         false,
         {"https://apps.samsung.com/appquery/appDetail.as?appId=s",
          "https://apps.samsung.com/appquery/AppRating.as?appId=s"}},
        {Store::steamMac, true, steamLinks},
        {Store::steamPc, true, steamLinks},
    };
    for (const Edition& edition : editions) {
        // The IDs are short and distinct, so a link built from the wrong one shows up: Apple's
        // desktop edition must use 1 and its mobile edition 2. The space in the maker's name has
        // to appear as %20.
        const BuildConfig config{.publishForAppStore = edition.store,
                                 .publishOnDesktop = edition.desktop,
                                 .storeIds = {"1", "2", "g", "a", "s", "3"},
                                 .maker = {"9", "A Maker", "entry"}};
        const platform::Clock clock;
        platform::RecordingSystem system(clock);
        const Urls urls(config, system);
        urls.openProductPage(config.storeIds);
        urls.openRateAppURL();
        urls.openAllAppsOnStore();
        // An unknown game must open nothing; an extra link would make the lists differ.
        urls.openGameURL("no_such_game");
        EXPECT_EQ(system.links, edition.links);
    }
}

}  // namespace
}  // namespace dv
