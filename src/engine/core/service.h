#pragma once

#include <cassert>

namespace gridhold {

// The base of a thing that exists at most once at a time and is reached from anywhere by T::Get(). Whoever constructs
// it owns it, so a test can start and end a whole game as often as it likes.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool Exists() { return current_ != nullptr; }
    static T& Get() {
        assert(Exists());
        return static_cast<T&>(*current_);
    }

protected:
    Service() {
        assert(!Exists());
        current_ = this;
    }
    ~Service() { current_ = nullptr; }

private:
    static inline Service* current_ = nullptr;
};

}  // namespace gridhold
