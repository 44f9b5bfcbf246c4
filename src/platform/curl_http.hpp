#pragma once

#include <vector>

#include "platform/http.hpp"

namespace platform {

/// The real network. Each transfer has a thread of its own, and is looked after by a timer of its owner.
class CurlHttp : public Http {
public:
    void get(Scope& owner, const std::string& url, HttpLimits limits, Callback done) override;

    /// Whether an answer is still to be delivered.
    bool busy() const;

private:
    std::vector<Task> watches_;
};

}  // namespace platform
