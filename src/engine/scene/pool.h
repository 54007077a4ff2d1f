// Keeps the objects of one kind of component for reuse, and grows on demand. Returning one ends its life (see
// Object::Recycle); returning it twice is refused and logged.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace gridhold {

// A stack of idle items: the one returned last is handed out first. The pool holds handles and
// owns nothing; the objects stay with their parents in the scene.
template <class T>
class ObjectPool {
public:
    struct Hooks {
        // Has no default and must be given, as calling an empty std::function throws.
        std::function<T&()> create;
        std::function<void(T&)> get = [](T& item) { item.Owner().SetActive(true); };
        std::function<void(T&)> release = [](T& item) { item.Owner().SetActive(false); };
        std::function<void(T&)> destroy = [](T& item) { item.Owner().Destroy(); };
    };

    static constexpr std::size_t kInitialRoom = 10;
    static constexpr std::size_t kMostKept = 10000;

    explicit ObjectPool(Hooks hooks, std::size_t mostKept = kMostKept) : hooks_(std::move(hooks)), mostKept_(mostKept) {
        idle_.reserve(kInitialRoom);
    }

    T& Get() {
        Handle<T> item;
        // Drops handles whose object was destroyed while idle, until one is still valid. The step
        // also pops the handle just taken, so it leaves the idle list.
        for (; !item && !idle_.empty(); idle_.pop_back()) item = idle_.back();
        T& taken = item ? *item : hooks_.create();
        hooks_.get(taken);
        return taken;
    }

    void Release(T& item) {
        if (Holds(item)) return Log::Error("{} was returned to its pool twice", item.Owner().name);
        // Beyond the limit an item is still recycled and released, then destroyed instead of kept.
        const bool kept = idle_.size() < mostKept_;
        if (kept) idle_.emplace_back(item);
        item.Owner().Recycle();
        hooks_.release(item);
        if (!kept) hooks_.destroy(item);
    }

    bool Holds(const T& item) const {
        // A linear search, so each Release costs time in proportion to the idle items.
        return std::ranges::any_of(idle_, [&](const Handle<T>& each) { return each == &item; });
    }
    std::size_t IdleCount() const { return idle_.size(); }

private:
    Hooks hooks_;
    std::size_t mostKept_;
    std::vector<Handle<T>> idle_;
};

}  // namespace gridhold
