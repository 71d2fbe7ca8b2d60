#pragma once

#include "support/Target.h"

#include <functional>

namespace platform {
class Host;
}

namespace support {

/// What the two layers show at this moment, and where a finger would land. Positions are screen pixels.
class Screen {
public:
    using Object = platform::DisplayObject;

    /// An object that is visible, not transparent, and at least partly inside the screen and its scrollers. It may
    /// still lie behind something.
    struct Sight {
        platform::Ref<Object> object;
        /// The part that shows.
        platform::Rectangle area;
        double alpha = 1;
        /// Nothing of it is cut off.
        bool whole = true;
    };
    using Filter = std::function<bool(Object&)>;

    explicit Screen(platform::Host& shownBy) : host(shownBy) {}

    /// In reading order.
    std::vector<Sight> find(const Filter& wanted) const;
    /// Every match, whatever the target's `index`; with a neighbour, the nearest first.
    std::vector<Sight> find(const Target& target) const;
    std::vector<std::string> texts() const;
    std::vector<std::string> pictures() const;
    /// The characters of the visible texts that their fonts lack.
    std::string missingGlyphs() const;
    /// The visible texts that the edge of their stage cuts, where no scroller does. `area` is the part that would show
    /// if the stage were endless.
    std::vector<Sight> textsOffStage() const;

    /// What a finger put there would touch; null for nothing.
    Object* hit(platform::Point point) const;
    /// A point at which a finger presses the object or the control that it labels. None when that is covered or
    /// disabled.
    std::optional<platform::Point> reach(const Sight& sight) const;

    /// The picture's name or the text; empty for anything else.
    static std::string nameOf(const Object& object);
    /// The name of the object's class, such as "game::HomeTop".
    static std::string typeOf(const Object& object);

private:
    platform::Host& host;
};

} // namespace support
