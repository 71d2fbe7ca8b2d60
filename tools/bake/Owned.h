#pragma once

#include <memory>

namespace bake {

/// Holds an object of a C library until the end of the scope.
template <class T, class Free>
auto owned(T* pointer, Free free) {
    return std::unique_ptr<T, Free>(pointer, free);
}

} // namespace bake
