#pragma once

#include "engine/Async/Cancellation.h"

#include <memory>
#include <optional>

namespace Engine {

/// What scene objects and components share: they can be destroyed, yet their memory goes only with the last owner.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    bool IsAlive() const { return isAlive; }

    /// Cancelled when this is destroyed.
    CancellationToken DestroyToken();

    /// Keeps the subscription until this is destroyed.
    void Keep(Subscription subscription);

    /// How many objects are in memory, destroyed ones included: the figure that shows a leak.
    static std::size_t CountInMemory();

protected:
    Object();

    /// The first half of destruction: work and listeners end while everything can still be reached.
    void Doom();
    void MarkDead() { isAlive = false; }

private:
    std::optional<CancellationSource> destruction;
    CompositeDisposable kept;
    bool isDoomed = false;
    bool isAlive = true;
};

/// Shares ownership of the object's memory, for the few holders that need it beyond its destruction.
template <class T>
std::shared_ptr<T> Shared(T& object) {
    return {object.shared_from_this(), &object};
}

/// Something was used that was never set, or has been destroyed.
class MissingReferenceError : public InvalidOperationError {
public:
    explicit MissingReferenceError(const std::type_info& type,
                                   std::source_location origin = std::source_location::current());
};

/// A weak, checked handle on a scene object, a component, or an interface that a component implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* target) : target(target), object(AsObject(target)) {
        if (object)
            life = object->weak_from_this();
    }

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The target, or null if there is none or it has been destroyed.
    T* Get() const { return !life.expired() && object->IsAlive() ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    /// Raises `MissingReferenceError` where `Get` would give null.
    T& operator*() const { return Get() ? *target : throw MissingReferenceError(typeid(T*)); }
    T* operator->() const { return &**this; }

    /// Whether both were given the same target, be it alive or not.
    bool operator==(const Ref& other) const { return !life.owner_before(other.life) && !other.life.owner_before(life); }

private:
    template <class U>
    static const Object* AsObject(U* target) {
        return dynamic_cast<const Object*>(target);
    }

    T* target = nullptr;
    const Object* object = nullptr;
    std::weak_ptr<const Object> life;
};

template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

} // namespace Engine
