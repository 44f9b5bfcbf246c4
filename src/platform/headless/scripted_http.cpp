/*
 * Serves requests from prepared answers, delivered through the owner's timer after the answer's
 * delay. The response is settled when the request is made, so answers changed later do not affect
 * it.
 */
#include "platform/headless/scripted_http.hpp"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

HttpResponse respond(const ScriptedHttp::Answer& answer, HttpLimits limits) {
    // Status 0 stands for no connection; requests that match no answer get it too.
    if (answer.status == 0) return {.error = "No connection"};
    if (answer.delay > limits.time) return {.error = "Timeout was reached"};
    if (answer.body.size() > limits.bytes)
        return {.status = answer.status, .error = "The answer is too large"};
    if (answer.status / 100 != 2)
        return {.status = answer.status, .error = "Status " + std::to_string(answer.status)};
    return {.ok = true, .status = answer.status, .body = answer.body};
}

}  // namespace

void ScriptedHttp::get(Scope& owner, const std::string& url, HttpLimits limits, Callback done) {
    requests.push_back(url);
    // The map is sorted, so among several matching parts the alphabetically first wins, not the
    // longest.
    const auto found = std::ranges::find_if(
        answers_, [&](const auto& entry) { return url.find(entry.first) != std::string::npos; });
    const Answer answer = found != answers_.end() ? found->second : Answer{.status = 0};
    // With a delay of 8000 ms and a limit of 5000, the timeout is reported after 5000.
    owner.after(std::min(answer.delay, limits.time),
                [done = std::move(done), response = respond(answer, limits)] { done(response); });
}

}  // namespace platform
