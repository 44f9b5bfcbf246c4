#pragma once

#include <cstddef>
#include <string>

#include "platform/scope.hpp"

namespace platform {

struct HttpLimits {
    Millis time{5000};
    std::size_t bytes = 1 << 20;
};

struct HttpResponse {
    bool ok = false;  ///< arrived whole, within the limits, with a 2xx status
    int status = 0;
    std::string body;  ///< empty for a download
    std::string error;
};

/// Transfers over http and https only, redirects included, with certificates verified. They never
/// block the loop, and answer on its thread unless `owner` has ended by then.
class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~Http() = default;
    virtual void get(Scope& owner, const std::string& url, HttpLimits limits, Callback done) = 0;
    /// A download that fails writes nothing to `path`.
    void download(Scope& owner, const std::string& url, const std::string& path, HttpLimits limits,
                  Callback done);
};

}  // namespace platform
