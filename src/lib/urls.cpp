/*
 * Builds the links to store pages and has the system open them. The edition's store, and for Apple
 * also whether it is a desktop edition, decides the form of each link. The public methods pick a
 * page, the page functions choose the address and the matching id, and `link` joins the parts. Ids
 * and maker names pass through `percentEncoded` there, so it is the one place that guards the
 * links.
 */
#include "lib/urls.hpp"

#include <fmt/core.h>

#include <cctype>
#include <string>

namespace dv {
namespace {

constexpr std::string_view appleStore = "https://apps.apple.com";
constexpr std::string_view googleStore = "https://play.google.com";
constexpr std::string_view amazonApp = "amzn://apps/android";
constexpr std::string_view samsungStore = "https://apps.samsung.com";
constexpr std::string_view steamStore = "steam://openurl/https://store.steampowered.com";

// Works byte by byte: `1&x=2` becomes `1%26x%3D2`, and a letter of two bytes in UTF-8 becomes two
// escapes.
std::string percentEncoded(std::string_view text) {
    std::string encoded;
    for (const char letter : text) {
        const auto byte = static_cast<unsigned char>(letter);
        // The limit of 0x80 comes first, because in some locales `isalnum` also accepts higher
        // bytes, which must be escaped in a link.
        const bool unreserved = (byte < 0x80 && std::isalnum(byte) != 0) ||
                                std::string_view("-._~").find(letter) != std::string_view::npos;
        encoded += unreserved ? std::string(1, letter) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

// Only the id is encoded. The store, path and rest go in as they are, so they must be fixed text
// and never come from outside.
std::string link(std::string_view store, std::string_view path, std::string_view id,
                 std::string_view rest = "") {
    return fmt::format("{}{}{}{}", store, path, percentEncoded(id), rest);
}

std::string_view appleQuery(const BuildConfig& config) {
    return config.publishOnDesktop ? "?mt=12&ls=1" : "?mt=8&ls=1";
}

std::string appleAppPage(const BuildConfig& config, const StoreIds& ids, std::string_view query) {
    // Desktop and mobile editions have separate ids at Apple, and the query must suit the same
    // edition as the id.
    return link(appleStore, "/us/app/id", config.publishOnDesktop ? ids.appleDesktop : ids.appleMobile,
                query);
}

std::string productPage(const BuildConfig& config, const StoreIds& ids) {
    switch (config.publishForAppStore) {
        case Store::apple: return appleAppPage(config, ids, appleQuery(config));
        case Store::google: return link(googleStore, "/store/apps/details?id=", ids.google);
        case Store::amazon: return link(amazonApp, "?p=", ids.amazon);
        case Store::samsung: return link(samsungStore, "/appquery/appDetail.as?appId=", ids.samsung);
        // Any store without a case of its own gets the Steam page.
        default: return link(steamStore, "/app/", ids.steam);
    }
}

std::string reviewPage(const BuildConfig& config) {
    const StoreIds& ids = config.storeIds;
    switch (config.publishForAppStore) {
        case Store::apple:
            return appleAppPage(
                config, ids,
                config.publishOnDesktop ? "?action=write-review&mt=12&ls=1" : "?action=write-review&mt=8");
        case Store::samsung: return link(samsungStore, "/appquery/AppRating.as?appId=", ids.samsung);
        // Google, Amazon and Steam have no separate review link here, so their players land on the
        // product page.
        default: return productPage(config, ids);
    }
}

std::optional<std::string> developerPage(const BuildConfig& config) {
    const MakerIds& maker = config.maker;
    switch (config.publishForAppStore) {
        case Store::apple: return link(appleStore, "/us/developer/id", maker.appleNumber, appleQuery(config));
        case Store::google: return link(googleStore, "/store/apps/developer?id=", maker.name);
        case Store::amazon: return link(amazonApp, "?p=", maker.amazonPackage, "&showAll=1");
        // An empty result makes `openAllAppsOnStore` do nothing, so this store must not fall into
        // the default, which would open Steam.
        case Store::samsung: return std::nullopt;
        default: return link(steamStore, "/developer/", maker.name);
    }
}

}  // namespace

void Urls::openRateAppURL() const {
    system_.openURL(reviewPage(config_));
}

void Urls::openAllAppsOnStore() const {
    if (const auto page = developerPage(config_)) system_.openURL(*page);
}

void Urls::openGameURL(std::string_view gameKey) const {
    for (const OtherGame& other : otherGames) {
        if (other.key == gameKey) openProductPage(other.ids);
    }
}

void Urls::openProductPage(const StoreIds& ids) const {
    system_.openURL(productPage(config_, ids));
}

}  // namespace dv
