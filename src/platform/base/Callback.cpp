/*
 * Tests, compares and binds callbacks without knowing their signature.
 */
#include "platform/base/Callback.h"

#include <algorithm>
#include <cstring>

namespace platform::detail {

CallbackBase::operator bool() const {
    // `owned` tells a callback that never had an owner from one whose owner has died.
    return target != nullptr && (!target->owned || target->owner);
}

bool CallbackBase::sameAs(const CallbackBase& other) const {
    if (target == other.target) {
        return true;
    }
    if (target == nullptr || other.target == nullptr || target->owner.get() != other.target->owner.get()) {
        return false;
    }
    // A lambda leaves these bytes at zero, so two lambdas bound separately to one owner differ;
    // copies share a target and matched above.
    const bool isMethod = std::ranges::any_of(target->method, [](unsigned char byte) { return byte != 0; });
    return isMethod && std::ranges::equal(target->method, other.target->method);
}

Ref<Object> CallbackBase::get_owner() const {
    return target != nullptr ? target->owner.lock() : nullptr;
}

void CallbackBase::adopt(CallTarget* made, Object* owner, const void* method) {
    target.reset(made);
    made->owner = owner;
    made->owned = owner != nullptr;
    if (method != nullptr) {
        std::memcpy(made->method, method, sizeof made->method);
    }
}

} // namespace platform::detail
