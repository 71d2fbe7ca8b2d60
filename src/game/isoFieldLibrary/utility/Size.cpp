/*
 * Gives the measures as whole numbers, where 2.9 becomes 2, or all three as text in the order
 * width, height, length.
 */
#include "game/isoFieldLibrary/utility/Size.h"

#include "platform/base/Text.h"

namespace game {

int Size::get_widthInt() const {
    return platform::toInt(_width);
}

int Size::get_heightInt() const {
    return platform::toInt(_height);
}

int Size::get_lengthInt() const {
    return platform::toInt(_length);
}

std::string Size::toString() const {
    using platform::text::fromNumber;
    return "(" + fromNumber(_width) + "," + fromNumber(_height) + "," + fromNumber(_length) + ")";
}

} // namespace game
