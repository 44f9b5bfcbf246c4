#pragma once

#include <array>

#include "scenes/stage/screen.hpp"

/// Controls that lead out of the game. `category` names the screen for the analytics.
namespace dv::ui {

/// Puts an analytics event before an action.
Action logged(Screen& screen, std::string_view category, std::string label, Action action);
/// Clicks, and opens the maker's website, or a page of it.
Action openWebsite(Screen& screen, std::string_view path = "");
Action rateGame(Screen& screen, std::string_view category);

/// The maker's web address, as a button shows it.
std::string_view websiteLabel(const Game& game);

struct SocialPage {
    std::string_view icon;
    std::string_view name;
    std::string_view Addresses::*address;
};

inline constexpr std::array<SocialPage, 4> socialNetworks{{
    {"images/buttons/btn_facebook.png", "Facebook", &Addresses::facebook},
    {"images/buttons/btn_twitter.png", "Twitter", &Addresses::twitter},
    {"images/buttons/btn_instagram.png", "Instagram", &Addresses::instagram},
    {"images/buttons/btn_youtube.png", "Youtube", &Addresses::youtube},
}};
inline constexpr SocialPage newsletter{"images/buttons/btn_newsletter.png", "Newsletter",
                                       &Addresses::newsletter};

Action openPage(Screen& screen, std::string_view category, const SocialPage& page);
Handle socialIcon(Screen& screen, std::string_view category, const SocialPage& page, Point at);
/// The four networks, from `first` to the right.
void socialIconRow(Screen& screen, std::string_view category, Point first);

}  // namespace dv::ui
