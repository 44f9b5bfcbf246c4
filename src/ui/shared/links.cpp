/*
 * Makes the actions and icons that lead to web pages. They are built from small parts: openLink
 * clicks and opens an address, and logged puts an analytics event in front of another action. The
 * actions hold the screen by reference and must not outlive it.
 */
#include "ui/shared/links.hpp"

#include <fmt/core.h>

namespace dv::ui {
namespace {

Action openLink(Screen& screen, std::string url) {
    return [&screen, url = std::move(url)] {
        screen.click();
        screen.game.runtime.system.openURL(url);
    };
}

}  // namespace

// The label is moved into the action, but category remains a view, so its characters have to live
// as long as the action does.
Action logged(Screen& screen, std::string_view category, std::string label, Action action) {
    return [&screen, category, label = std::move(label), action = std::move(action)] {
        screen.game.analytics.logEvent(category, label);
        action();
    };
}

Action openWebsite(Screen& screen, std::string_view path) {
    return openLink(screen, fmt::format("{}{}", screen.game.config.addresses.website, path));
}

Action rateGame(Screen& screen, std::string_view category) {
    return logged(screen, category, "Pressed Rate App button", [&screen] {
        screen.click();
        screen.game.urls.openRateAppURL();
    });
}

// Cuts after the first double slash: found at index 6, the label starts at index 8. Without one
// the whole address is shown. The result is a view into the configured address, not a copy.
std::string_view websiteLabel(const Game& game) {
    const std::string_view address = game.config.addresses.website;
    const std::size_t slashes = address.find("//");
    return slashes == std::string_view::npos ? address : address.substr(slashes + 2);
}

Action openPage(Screen& screen, std::string_view category, const SocialPage& page) {
    // The page holds a pointer to a member of Addresses, which picks its address out of the
    // configuration here.
    return logged(screen, category, fmt::format("Pressed {} button", page.name),
                  openLink(screen, std::string(screen.game.config.addresses.*page.address)));
}

Handle socialIcon(Screen& screen, std::string_view category, const SocialPage& page, Point at) {
    const Handle icon = screen.view.image(page.icon, at);
    icon.onPress(openPage(screen, category, page));
    return icon;
}

void socialIconRow(Screen& screen, std::string_view category, Point first) {
    for (Point at = first; const SocialPage& page : socialNetworks) {
        socialIcon(screen, category, page, at).setScale(0.6);
        at.x += 90;
    }
}

}  // namespace dv::ui
