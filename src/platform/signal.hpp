#pragma once

#include <algorithm>
#include <type_traits>

#include "platform/scope.hpp"

namespace platform {

/// An event that listeners can subscribe to for as long as their scope lasts. Every listener hears
/// every event, oldest listener first; one that returns true has handled it.
template <class... Event>
class Signal {
public:
    template <class Listener>
    Task listen(Scope& scope, Listener listener) {
        auto entry = std::make_shared<Entry>();
        if constexpr (std::is_void_v<std::invoke_result_t<Listener&, const Event&...>>) {
            entry->call = [listener = std::move(listener)](const Event&... event) mutable {
                listener(event...);
                return false;
            };
        } else {
            entry->call = std::move(listener);
        }
        std::erase_if(entries_, [](const auto& old) { return !old->running(); });
        entries_.push_back(entry);
        return scope.adopt(std::move(entry));
    }

    /// Returns whether any listener handled the event.
    bool emit(const Event&... event) const {
        bool handled = false;
        for (const auto listening = entries_; const auto& entry : listening)
            if (entry->running() && entry->call(event...)) handled = true;
        return handled;
    }

    /// The same, but the listeners after the one that handles the event do not hear of it.
    bool offer(const Event&... event) const {
        const auto listening = entries_;
        return std::ranges::any_of(
            listening, [&](const auto& entry) { return entry->running() && entry->call(event...); });
    }

    bool hasListeners() const {
        return std::ranges::any_of(entries_, [](const auto& entry) { return entry->running(); });
    }

    void clear() {
        for (const auto& entry : entries_) entry->cancel();
        entries_.clear();
    }

private:
    struct Entry : Job {
        std::function<bool(const Event&...)> call;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace platform
