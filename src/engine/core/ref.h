#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace spinwright {

// Base of everything that a Ref can point at.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    ~Referable() { Expire(); }

    // Empties every Ref to this object ahead of its destructor.
    void Expire() { *alive_ = false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

struct EmptyRefError : std::logic_error {
    EmptyRefError() : std::logic_error("use of an empty Ref: its target was destroyed or never set") {}
};

// A weak handle. It reads as empty once its target is destroyed, and throws when it is used then.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target)
        : target_(target), alive_(target ? static_cast<const Referable*>(target)->alive_ : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.Get())) {}

    // The target, or null.
    T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const {
        if (T* target = Get()) return target;
        throw EmptyRefError();
    }
    T& operator*() const { return *operator->(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace spinwright
