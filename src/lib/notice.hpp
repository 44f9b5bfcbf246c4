#pragma once

#include <optional>
#include <string>

#include "config.hpp"
#include "platform/json.hpp"

namespace dv {

/// The maker's advertisement for another game.
struct Notice {
    /// The document comes from outside. One that advertises nothing, has a member of the wrong type, or names
    /// a file or an address that is unsafe to use, is no notice.
    static std::optional<Notice> read(const platform::Json& document);

    /// Refers to this notice's strings.
    StoreIds storeIds() const {
        return {macOSAppID, iOSAppID, androidAppID, androidAppID, androidAppID, steamAppID};
    }

    std::string imageFileName;
    std::string imageURL;
    std::string gameTitle;
    std::string macOSAppID;
    std::string iOSAppID;
    std::string androidAppID;
    std::string steamAppID;
};

}  // namespace dv
