// A signal calls a snapshot of its listeners, in the order in which they connected. A subscription ends with its
// owner, so nobody has to unsubscribe.
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/handle.h"

namespace gridhold {

using Action = std::function<void()>;

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    void Connect(const Tracked& owner, Listener listener) { Add(owner.Existence(), std::move(listener)); }
    // For a listener that lives at least as long as the signal.
    void Connect(Listener listener) { Add(std::nullopt, std::move(listener)); }

    void Disconnect(const Tracked& owner) {
        std::erase_if(subscriptions_, [&](const Subscription& each) { return each.owner == owner.Existence(); });
    }
    void Clear() { subscriptions_.clear(); }

    void Emit(Args... args) const {
        const std::vector<Subscription> snapshot = subscriptions_;
        for (const Subscription& each : snapshot) {
            if (!each.Ended()) each.listener(args...);
        }
    }

private:
    struct Subscription {
        std::optional<Ticket> owner;
        Listener listener;

        bool Ended() const { return owner && !owner->Valid(); }
    };

    void Add(std::optional<Ticket> owner, Listener listener) {
        std::erase_if(subscriptions_, [](const Subscription& each) { return each.Ended(); });
        if (listener) subscriptions_.push_back({owner, std::move(listener)});
    }

    std::vector<Subscription> subscriptions_;
};

// A callback that calls `method` with the given leading arguments, and does nothing once `owner` is gone.
//     Bind(stage, &PuzzleManager::Restart)        Bind(*this, &LobbyUIManager::TapClick, 2)
template <class Owner, class Method, class... Leading>
auto Bind(Owner& owner, Method method, Leading... leading) {
    return [handle = Handle<Owner>(owner), method, leading...](auto&&... rest) {
        if (handle) std::invoke(method, *handle, leading..., std::forward<decltype(rest)>(rest)...);
    };
}

}  // namespace gridhold
