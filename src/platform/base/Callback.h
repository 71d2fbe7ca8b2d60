#pragma once

#include "platform/base/Object.h"

#include <memory>

namespace platform {

namespace detail {

/// What a callback points at, whatever its signature.
struct CallTarget {
    virtual ~CallTarget() = default;

    Weak<Object> owner;
    bool owned = false;
    /// The bytes of a bound method pointer; all zero for a lambda, which equals only its own copies.
    unsigned char method[2 * sizeof(void*)] = {};
};

/// The part of `Callback` that does not depend on the signature.
class CallbackBase {
public:
    /// False when nothing is bound or the owner is gone.
    explicit operator bool() const;
    /// Two callbacks are the same when they bind the same method of the same owner.
    bool sameAs(const CallbackBase& other) const;
    /// Whoever must be able to call back later, whatever happens meanwhile, keeps this.
    Ref<Object> get_owner() const;

protected:
    void adopt(CallTarget* made, Object* owner, const void* method);

    std::shared_ptr<const CallTarget> target;
};

template <class Owner, class Function>
struct Bound {
    Owner* owner;
    Function function;
};

template <class Result, class Class, class Parameter>
Parameter parameterOf(Result (Class::*)(Parameter));
template <class Result, class Class, class Parameter>
Parameter parameterOf(Result (Class::*)(Parameter) const);

/// Calls with all the arguments, with none, or (a method) with the one event cast down to the kind it asks for.
template <class Owner, class Function, class... Arguments>
decltype(auto) call(Owner* owner, const Function& function, Arguments&&... arguments) {
    if constexpr (!std::is_member_function_pointer_v<Function>) {
        if constexpr (std::is_invocable_v<const Function&, Arguments...>) {
            return function(std::forward<Arguments>(arguments)...);
        } else {
            return function();
        }
    } else if constexpr (std::is_invocable_v<Function, Owner*, Arguments...>) {
        return (owner->*function)(std::forward<Arguments>(arguments)...);
    } else if constexpr (std::is_invocable_v<Function, Owner*>) {
        return (owner->*function)();
    } else {
        return (owner->*function)(dynamic_cast<decltype(parameterOf(function))>(arguments)...);
    }
}

} // namespace detail

template <class Signature = void()>
class Callback;

/// A function with a weakly held owner, made by `bind`. Calling an empty or lapsed one does nothing and gives the
/// result's default value. A callback may be replaced while it runs.
template <class Result, class... Arguments>
class Callback<Result(Arguments...)> : public detail::CallbackBase {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Function>
    Callback(detail::Bound<Owner, Function> bound) {
        auto* made = new BoundTarget<Owner, Function>(std::move(bound));
        adopt(made, made->bound.owner, std::is_member_function_pointer_v<Function> ? &made->bound.function : nullptr);
    }

    Result operator()(Arguments... arguments) const {
        if (!*this) {
            return Result();
        }
        const auto running = target;
        return static_cast<const Target&>(*running).invoke(std::forward<Arguments>(arguments)...);
    }

private:
    struct Target : detail::CallTarget {
        virtual Result invoke(Arguments... arguments) const = 0;
    };

    template <class Owner, class Function>
    struct BoundTarget final : Target {
        explicit BoundTarget(detail::Bound<Owner, Function> what) : bound(std::move(what)) {}
        Result invoke(Arguments... arguments) const override {
            return static_cast<Result>(
                detail::call(bound.owner, bound.function, std::forward<Arguments>(arguments)...));
        }
        detail::Bound<Owner, Function> bound;
    };
};

/// Binds a method or a lambda to the object whose life it depends on. It may take the callback's arguments or none.
/// Only methods have an identity, so a listener that is removed again must be a method.
template <class Owner, class Function>
detail::Bound<Owner, Function> bind(Owner* owner, Function function) {
    return {owner, std::move(function)};
}

template <class Owner, class Function>
detail::Bound<Owner, Function> bind(Ref<Owner> owner, Function function) {
    return {&*owner, std::move(function)};
}

/// A callback that never lapses, for a function that captures nothing which could die before it.
template <class Function>
detail::Bound<Object, Function> unowned(Function function) {
    return {nullptr, std::move(function)};
}

} // namespace platform
