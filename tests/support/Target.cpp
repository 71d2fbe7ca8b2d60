/*
 * Refines a Target by copying: nth, beside and within each return a changed copy, so they chain
 * and the original stays as it was.
 */
#include "support/Target.h"

namespace support {

Target Target::nth(int position) const {
    Target narrowed = *this;
    narrowed.index = position;
    return narrowed;
}

Target Target::beside(const Target& other) const {
    Target narrowed = *this;
    narrowed.neighbour = std::make_shared<Target>(other);
    return narrowed;
}

Target Target::within(const platform::Ref<platform::DisplayObject>& container) const {
    Target narrowed = *this;
    narrowed.scope = &*container;
    return narrowed;
}

// An index of 0 goes unmentioned, while nth(1) of "CommonBtOk" gives "CommonBtOk" number 1. A
// neighbour describes itself in turn, down the whole chain.
std::string Target::describe() const {
    std::string words = name.empty() ? "the given object" : (partial ? "a text with \"" : "\"") + name + "\"";
    if (index > 0) {
        words += " number " + std::to_string(index);
    }
    return neighbour ? words + " beside " + neighbour->describe() : words;
}

Target containing(std::string_view partOfText, Target::Where caller) {
    Target target(partOfText, caller);
    target.partial = true;
    return target;
}

} // namespace support
