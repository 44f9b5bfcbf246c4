#pragma once

#include <map>
#include <vector>

#include "platform/http.hpp"

namespace platform {

/// A network of prepared answers. Any other request fails, as it would offline.
class ScriptedHttp : public Http {
public:
    struct Answer {
        std::string body;
        int status = 200;
        Millis delay{50};
    };

    /// For every address that contains `urlPart`.
    void answer(const std::string& urlPart, Answer answer) { answers_[urlPart] = std::move(answer); }
    void get(Scope& owner, const std::string& url, HttpLimits limits, Callback done) override;

    std::vector<std::string> requests;

private:
    std::map<std::string, Answer> answers_;
};

}  // namespace platform
