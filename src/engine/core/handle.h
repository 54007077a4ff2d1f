// References that may outlive their target. A Handle reads as empty once the target is gone, so the rule is: plain
// pointers for the parts of one's own object tree, handles for everything else that is kept beyond a call.
// Game thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace gridhold {

// A cheap copyable witness of a Lifetime. The default one has always been over.
class Ticket {
public:
    bool Valid() const { return generations_[slot_] == generation_; }
    bool operator==(const Ticket&) const = default;

private:
    friend class Lifetime;

    static inline std::vector<std::uint32_t> generations_{1};
    static inline std::vector<std::uint32_t> freeSlots_;

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

// A stretch of time that ends at Renew or at destruction, and with it every ticket issued so far.
class Lifetime {
public:
    Lifetime();
    ~Lifetime();
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    Ticket Issue() const { return current_; }
    void Renew() { current_.generation_ = ++Ticket::generations_[current_.slot_]; }

private:
    Ticket current_;
};

// The base of whatever can be the target of a handle or own a subscription.
class Tracked {
public:
    Ticket Existence() const { return existence_.Issue(); }

protected:
    Tracked() = default;
    ~Tracked() = default;

private:
    Lifetime existence_;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target), ticket_(target ? target->Existence() : Ticket{}) {}
    Handle(T& target) : Handle(&target) {}
    // For a target that is not Tracked itself, or for a shorter life than its whole: see Object::Life.
    Handle(T* target, Ticket ticket) : target_(target), ticket_(ticket) {}

    template <std::derived_from<T> Derived>
    Handle(const Handle<Derived>& other) : target_(other.Get()), ticket_(other.ticket_) {}

    T* Get() const { return ticket_.Valid() ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    template <class>
    friend class Handle;

    T* target_ = nullptr;
    Ticket ticket_;
};

}  // namespace gridhold
