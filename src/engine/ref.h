// Non-owning references to objects and components that turn null when their target is destroyed,
// so a behaviour can keep a peer from another scene and test it before use.
#pragma once

#include <memory>

namespace engine {

// Owned by every object and component; ends when the target is destroyed.
class Lifetime {
  public:
    std::weak_ptr<const char> watch() const { return token_; }
    bool alive() const { return token_ != nullptr; }
    void end() { token_.reset(); }

  private:
    std::shared_ptr<const char> token_ = std::make_shared<const char>('\0');
};

template <class T> class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : p_(target) {
        if (target) w_ = target->lifetime().watch();
    }
    template <class U> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    // The target, or null once it has been destroyed.
    T* get() const { return (p_ && !w_.expired()) ? p_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* o) const { return get() == o; }
    // Made from the very same target as `o` (never confused with a newer object at the same
    // address, as long as either reference is kept).
    bool sameTarget(const Ref& o) const { return p_ == o.p_ && !w_.owner_before(o.w_) && !o.w_.owner_before(w_); }

  private:
    T* p_ = nullptr;
    std::weak_ptr<const char> w_;
};

} // namespace engine
