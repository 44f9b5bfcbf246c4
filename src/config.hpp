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
};

/// What sets one edition apart from another. The defaults are this build's; being a value, it lets the tests
/// play every edition.
struct BuildConfig {
    Store publishForAppStore = Store{DV_PUBLISH_FOR_APP_STORE};
    bool publishOnDesktop = DV_PUBLISH_ON_DESKTOP != 0;
    bool appSkipIntro = DV_APP_SKIP_INTRO != 0;
    /// Leaves unhandled errors to the platform instead of swallowing them.
    bool showErrors = true;
    Addresses addresses = {};
};

}  // namespace dv
