#pragma once
// Base of everything that lives in a scene (game objects and components), and
// Ref<T>, the weak reference that game code keeps to them. A Ref becomes empty
// once its target is destroyed, so "the reference may be empty" checks are
// safe even after the object is gone.
#include <cstdint>
#include <memory>

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Creation order across the whole run; breaks ties deterministically.
    uint64_t instanceId() const { return id_; }
    // False once the object has been destroyed (or marked for destruction at the end of the frame).
    bool alive() const { return *life_; }

protected:
    void MarkDead() { *life_ = false; }

private:
    template <class T>
    friend class Ref;
    uint64_t id_;
    std::shared_ptr<bool> life_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) life_ = static_cast<const Object*>(target)->life_;
    }
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    // The target, or null when empty or destroyed.
    T* get() const { return (life_ && *life_) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    void reset() { *this = Ref(); }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<bool> life_;
};

}  // namespace engine
