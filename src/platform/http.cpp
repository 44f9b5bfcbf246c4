/*
 * Builds a download on `get`: the body is written to the file before the caller is told, and a
 * failed write turns the success into a failure.
 */
#include "platform/http.hpp"

#include <utility>

#include "platform/files.hpp"

namespace platform {

void Http::download(Scope& owner, const std::string& url, const std::string& path, HttpLimits limits,
                    Callback done) {
    get(owner, url, limits, [path, done = std::move(done)](const HttpResponse& fetched) {
        HttpResponse response{fetched.ok, fetched.status, "", fetched.error};
        // A failed fetch skips the write and keeps its own error.
        if (const auto error = fetched.ok ? writeFileAtomically(path, fetched.body) : std::error_code()) {
            response.ok = false;
            response.error = error.message();
        }
        done(response);
    });
}

}  // namespace platform
