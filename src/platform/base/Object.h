#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace platform {

/// Base of everything that is shared through `Ref` and `Weak`. Objects are made by `make<T>` and belong to the
/// loop's thread. One that loses its last `Ref` stays usable until the loop's turn is over.
///
/// Handles may live in static storage: they start empty without running any code, and the list of objects waiting
/// for destruction is never destroyed itself, so a handle that the exit handlers destroy, after an `exit` from
/// anywhere, only puts its object on that list.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Destroys the objects that nothing holds any more. The loop calls it between two turns.
    static void collect();

protected:
    Object() = default;
    virtual ~Object();

private:
    friend class Handle;
    friend class WeakHandle;

    /// Outlives the object for as long as weak handles point at it.
    struct Anchor {
        Object* object;
        int holders;
    };

    int holders = 0;
    bool condemned = false;
    Anchor* anchor = nullptr;
    /// The next object waiting for destruction, while this one waits.
    Object* nextCondemned = nullptr;
};

/// The part of `Ref` that does not depend on the type held.
class Handle {
public:
    explicit operator bool() const { return object != nullptr; }
    bool operator==(std::nullptr_t) const { return object == nullptr; }

protected:
    constexpr Handle() noexcept = default;
    explicit Handle(Object* held) noexcept;
    Handle(const Handle& other) noexcept;
    Handle(Handle&& other) noexcept;
    Handle& operator=(const Handle& other) noexcept;
    Handle& operator=(Handle&& other) noexcept;
    ~Handle();

    /// Throws when the handle is empty. Inline, since every use of a `Ref` passes here.
    Object* checked() const {
        if (object == nullptr) {
            throwEmpty();
        }
        return object;
    }
    [[noreturn]] static void throwEmpty();

    Object* object = nullptr;
};

/// A counted handle. Using an empty one throws. A member of this type needs only a forward declaration of `T`.
template <class T>
class Ref : public Handle {
public:
    constexpr Ref() noexcept = default;
    constexpr Ref(std::nullptr_t) noexcept {}
    Ref(T* held) : Handle(held) {}
    template <class Derived, std::enable_if_t<std::is_base_of_v<T, Derived>, int> = 0>
    Ref(const Ref<Derived>& other) : Handle(other) {}

    T* get() const { return static_cast<T*>(object); }
    operator T*() const { return get(); }
    T* operator->() const { return static_cast<T*>(checked()); }
    T& operator*() const { return *operator->(); }

    /// The same object as a `Derived`, or empty when it is none.
    template <class Derived>
    Ref<Derived> as() const {
        return dynamic_cast<Derived*>(get());
    }
};

/// The part of `Weak` that does not depend on the type pointed at.
class WeakHandle {
public:
    explicit operator bool() const { return target() != nullptr; }

protected:
    constexpr WeakHandle() noexcept = default;
    explicit WeakHandle(Object* object);
    WeakHandle(const WeakHandle& other) noexcept;
    WeakHandle& operator=(const WeakHandle& other) noexcept;
    ~WeakHandle();

    Object* target() const { return anchor != nullptr ? anchor->object : nullptr; }
    /// Throws when the object is gone.
    Object* checked() const;

private:
    friend class Object;
    static void release(Object::Anchor* anchor);

    Object::Anchor* anchor = nullptr;
};

/// A back link: it reads as empty once its object has been destroyed, and using it then throws.
template <class T>
class Weak : public WeakHandle {
public:
    constexpr Weak() noexcept = default;
    constexpr Weak(std::nullptr_t) noexcept {}
    Weak(T* object) : WeakHandle(object) {}
    template <class Derived, std::enable_if_t<std::is_base_of_v<T, Derived>, int> = 0>
    Weak(const Ref<Derived>& held) : WeakHandle(held.get()) {}

    T* get() const { return static_cast<T*>(target()); }
    Ref<T> lock() const { return get(); }
    T* operator->() const { return static_cast<T*>(checked()); }
};

/// Disposes of what a handle holds, if it holds anything, and empties the handle.
template <class T>
void disposeHeld(Ref<T>& held) {
    if (held) {
        held->dispose();
        held = nullptr;
    }
}

template <class T, class... Arguments>
Ref<T> make(Arguments&&... arguments) {
    return Ref<T>(new T(std::forward<Arguments>(arguments)...));
}

} // namespace platform
