#pragma once

#include <string_view>

#include "build_settings.hpp"
#include "platform/geometry.hpp"

namespace dv {

inline constexpr std::string_view appTitle = "Dezavivedo Vavide";
inline constexpr std::string_view appVersionString = DV_VERSION;
/// The name of the documents folder.
inline constexpr std::string_view appFolderName = "dezavivedo-vavide";

/// The canvas is scaled uniformly to fill the window, and the overflow is cropped.
inline constexpr platform::Size canvasSize{1024, 768};

enum class Store { apple = 1, google, amazon, samsung, steamMac, steamPc };

/// The places outside the game that it links to.
struct Addresses {
    std::string_view videoSite = DV_VIDEO_SITE;
    std::string_view website = DV_WEBSITE;
    std::string_view noticeEndpoint = DV_NOTICE_ENDPOINT;
    std::string_view newsletter = DV_NEWSLETTER;
    std::string_view facebook = DV_FACEBOOK;
    std::string_view twitter = DV_TWITTER;
    std::string_view instagram = DV_INSTAGRAM;
    std::string_view youtube = DV_YOUTUBE;
};

/// What each store knows a game by.
struct StoreIds {
    std::string_view appleDesktop;
    std::string_view appleMobile;
    std::string_view google;
    std::string_view amazon;
    std::string_view samsung;
    std::string_view steam;  ///< May be empty.
};

/// What the stores know the maker by.
struct MakerIds {
    std::string_view appleNumber = DV_MAKER_APPLE_NUMBER;
    std::string_view name = DV_MAKER_NAME;
    std::string_view amazonPackage = DV_MAKER_AMAZON_PACKAGE;
};

struct OtherGame {
    std::string_view key;
    StoreIds ids;
};

/// In the order of the more-games screen.
inline constexpr OtherGame otherGames[] = {DV_OTHER_GAMES};
inline constexpr std::string_view sequelKey = "dezavivedo_vavide_2";

/// What sets one edition apart from another. The defaults are this build's; being a value, it lets the tests
/// play every edition.
struct BuildConfig {
    Store publishForAppStore = Store{DV_PUBLISH_FOR_APP_STORE};
    bool publishOnDesktop = DV_PUBLISH_ON_DESKTOP != 0;
    bool appSkipIntro = DV_APP_SKIP_INTRO != 0;
    /// Leaves unhandled errors to the platform instead of swallowing them.
    bool showErrors = true;
    Addresses addresses = {};
    StoreIds storeIds = DV_OWN_STORE_IDS;
    MakerIds maker = {};
    std::string_view developerToolsCode = DV_DEVELOPER_TOOLS_CODE;
};

}  // namespace dv
