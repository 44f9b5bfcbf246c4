#pragma once

#include <string_view>

#include "config.hpp"
#include "platform/system.hpp"

namespace dv {

/// Opens pages of the store that the edition is made for.
class Urls {
public:
    Urls(const BuildConfig& config, platform::System& system) : config_(config), system_(system) {}

    /// This game's review page.
    void openRateAppURL() const;
    /// The maker's page of games. Samsung's store has none.
    void openAllAppsOnStore() const;
    /// The page of one of `otherGames`; nothing for any other key.
    void openGameURL(std::string_view gameKey) const;
    /// The ids may come from outside: they cannot add anything to the link.
    void openProductPage(const StoreIds& ids) const;

private:
    const BuildConfig& config_;
    platform::System& system_;
};

}  // namespace dv
