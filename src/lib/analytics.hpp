#pragma once

#include <string_view>

namespace dv {

/// The one place where usage analytics could be attached. It records nothing, on purpose.
class Analytics {
public:
    void logEvent(std::string_view /*category*/, std::string_view /*label*/) const {}
};

}  // namespace dv
