/*
 * Sees the display trees as a player does: it finds what shows and tells where a finger could
 * press it. A search walks the renderer's stage, if there is one, and then the native stage,
 * handing position, opacity and clipping from parent to child, so that a Sight holds its visible
 * area in screen coordinates. Finding does not notice what covers an object; that takes reach,
 * which asks hit what a touch at a point would land on.
 */
#include "support/Screen.h"

#include "game/core/Starter.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/common/DialogBase.h"
#include "game/view/ui/page/Page.h"
#include "platform/base/Text.h"
#include "platform/controls/Button.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/host/Host.h"
#include "platform/host/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cxxabi.h>
#include <memory>

namespace support {

using namespace platform;

namespace {

// Compared with the product of the opacities down the tree: a child at 0.1 in a parent at 0.1 has
// 0.01 and counts as hidden.
constexpr double FAINTEST_ALPHA = 0.02;
/// How far apart in height two things of one row can be.
constexpr double ROW_REACH = 75;

template <class Kind>
bool is(const DisplayObject* object) {
    return dynamic_cast<const Kind*>(object) != nullptr;
}

/// The object itself or its nearest ancestor that is wanted.
template <class Wanted>
const DisplayObject* nearest(const DisplayObject* object, Wanted wanted) {
    while (object != nullptr && !wanted(object)) {
        object = object->get_parent();
    }
    return object;
}

bool liesIn(const DisplayObject* object, const DisplayObject* container) {
    return nearest(object, [=](const DisplayObject* next) { return next == container; }) != nullptr;
}

/// The page, dialog or layer that an object belongs to.
const DisplayObject* panelOf(const DisplayObject* object) {
    return nearest(object, [](const DisplayObject* next) {
        const Sprite* parent = next->get_parent();
        return is<game::Page>(next) || is<game::DialogBase>(next) || is<game::MainView>(parent) ||
               is<game::Starter>(parent) || is<Stage>(parent);
    });
}

// Tells whether a touch that lands on `touched` would work `object`. Something inside a button
// needs the touch inside the same button. Otherwise it is enough to land within the sprite itself,
// or on something that listens in the same panel.
bool presses(const DisplayObject* touched, const DisplayObject* object) {
    if (touched == nullptr) {
        return false;
    }
    if (const auto* button = nearest(object, is<Button>)) {
        return liesIn(touched, button);
    }
    const DisplayObject* panel = panelOf(object);
    if (is<Sprite>(object) && liesIn(touched, object)) {
        return true;
    }
    // A label need not be a child of its control: it is enough that something of the same panel listens there.
    const auto* listener = nearest(
        touched, [=](const DisplayObject* next) { return next == panel || next->hasEventListener(TouchEvent::TOUCH); });
    // The panels are compared first: if they are the same, the walk above ended at that panel at
    // the latest. A scroll container does not count, or any label lying in one could pass as
    // pressable.
    return panelOf(touched) == panel && listener->hasEventListener(TouchEvent::TOUCH) && !is<ScrollContainer>(listener);
}

// A target without a name is matched by identity. A text has to be equal, or contain the name if
// the target is partial. A picture may also carry an underscore and one letter: "CommonBtOk"
// matches "CommonBtOk_a" but not "CommonBtOk_12". Partial targets match no pictures.
bool matches(const Target& target, const DisplayObject& object) {
    if (target.name.empty()) {
        return &object == target.object.get();
    }
    const std::string name = Screen::nameOf(object);
    if (is<TextField>(&object)) {
        return target.partial ? name.find(target.name) != std::string::npos : name == target.name;
    }
    const size_t length = target.name.size();
    const bool look = name.size() == length + 2 && name[length] == '_' && std::isalpha(name.back()) != 0;
    return !target.partial && name.starts_with(target.name) && (name.size() == length || look);
}

// Holds the filter by reference, so the filter has to outlive the search.
struct Search {
    const Screen::Filter& wanted;
    std::vector<Screen::Sight> found;

    // A hidden or too faint object ends its whole branch. The window is passed by value, so the
    // clipping of one sprite does not reach its siblings.
    void visit(DisplayObject& object, const Matrix& ofParent, double parentAlpha, Rectangle window) {
        const double alpha = parentAlpha * object.get_alpha();
        if (!object.get_visible() || alpha < FAINTEST_ALPHA) {
            return;
        }
        const Matrix matrix = object.get_transform().then(ofParent);
        if (wanted(object)) {
            const Rectangle bounds = object.measure(matrix).value_or(Rectangle());
            if (const Rectangle area = bounds.intersected(window); !area.empty()) {
                // The last value tells whether the object shows nearly whole, with less than 1
                // lost from width and height together: of 100 by 40, a visible 100 by 39.5 passes
                // and 100 by 39 does not.
                found.push_back({&object, area, alpha, area.width + area.height > bounds.width + bounds.height - 1});
            }
        }
        if (const auto* sprite = dynamic_cast<Sprite*>(&object)) {
            // Applied after the object itself was recorded, so the clip limits its children alone.
            // The rectangle is in the sprite's own coordinates and has to go through the matrix
            // first.
            if (sprite->get_clipRect()) {
                window = window.intersected(matrix.apply(*sprite->get_clipRect()));
            }
            for (const auto& child : sprite->get_children()) {
                visit(*child, matrix, alpha, window);
            }
        }
    }
};

template <class Kind>
std::vector<std::string> namesOf(const Screen& screen) {
    std::vector<std::string> names;
    for (const auto& sight : screen.find([](DisplayObject& object) { return is<Kind>(&object); })) {
        if (std::string name = Screen::nameOf(*sight.object); !name.empty()) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

} // namespace

std::string Screen::nameOf(const Object& object) {
    if (const auto* field = dynamic_cast<const TextField*>(&object)) {
        return field->get_text();
    }
    const auto* image = dynamic_cast<const Image*>(&object);
    return image != nullptr ? image->get_texture()->get_name() : "";
}

std::vector<Screen::Sight> Screen::find(const Filter& wanted) const {
    Search search{wanted};
    if (const auto& renderer = host.get_renderer()) {
        search.visit(*renderer->get_stage(), renderer->get_transform(), 1, renderer->get_viewPort());
    }
    search.visit(*host.get_nativeStage(), {}, 1, Rectangle(0, 0, host.get_screenWidth(), host.get_screenHeight()));
    // Sorts into reading order, with rows made by rounding the middle height over 8: heights 100
    // and 102 both give 13 and are ordered by x, while 99 gives 12 and comes before them.
    std::ranges::stable_sort(search.found, {}, [](const Sight& sight) {
        return std::pair(std::lround(sight.area.center().y / 8), sight.area.x);
    });
    return search.found;
}

std::vector<Screen::Sight> Screen::find(const Target& target) const {
    auto sights = find([&](Object& object) {
        return matches(target, object) && (!target.scope || liesIn(&object, target.scope.get()));
    });
    // With a neighbour, the order is no longer that of reading but of closeness to it, so an index
    // then counts from the nearest. The neighbour is found by the same method and may have a scope
    // or neighbour of its own.
    if (!target.neighbour) {
        return sights;
    }
    const auto neighbours = find(*target.neighbour);
    // Without the neighbour there is nothing to measure from, so nothing is found.
    if (std::ssize(neighbours) <= target.neighbour->index) {
        return {};
    }
    const Point anchor = neighbours[target.neighbour->index].area.center();
    const auto offset = [=](const Sight& sight) { return sight.area.center() - anchor; };
    std::erase_if(sights, [&](const Sight& sight) { return std::abs(offset(sight).y) > ROW_REACH; });
    // Height counts before width: something 2 lower and 200 aside gives (0, 200) and comes before
    // something 40 lower and 10 aside, which gives (5, 10).
    std::ranges::sort(sights, {}, [&](const Sight& sight) {
        return std::pair(std::lround(std::abs(offset(sight).y) / 8), std::abs(offset(sight).x));
    });
    return sights;
}

std::vector<std::string> Screen::texts() const {
    return namesOf<TextField>(*this);
}

std::vector<std::string> Screen::pictures() const {
    return namesOf<Image>(*this);
}

// The glyphs of all fields are strung together, so one may appear more than once.
std::string Screen::missingGlyphs() const {
    std::u32string missing;
    for (const auto& sight : find([](Object& object) { return is<TextField>(&object); })) {
        missing += sight.object.as<TextField>()->get_missingGlyphs();
    }
    return text::fromCodePoints(missing);
}

std::vector<Screen::Sight> Screen::textsOffStage() const {
    // Half a point of rounding at an edge is no overflow.
    constexpr double SLACK = 0.5;
    constexpr double ENDLESS = 1e7;
    // Stands in for no window at all. The usual search cuts areas to the screen, which would
    // remove the very overflow looked for here; clip rectangles inside the tree still apply.
    const Rectangle everywhere(-ENDLESS, -ENDLESS, 2 * ENDLESS, 2 * ENDLESS);
    // Wholly outside is not shown at all, like a line of a roll that is still to come.
    const auto outside = [](const Rectangle& area, const Rectangle& stage) {
        // On a stage from 0 to 640, a text from -10 to 50 is reported, one from -0.4 is let pass,
        // and one from -80 to -5 is left out.
        return !area.intersected(stage).empty() && (area.x < stage.x - SLACK || area.y < stage.y - SLACK ||
                                                    area.x + area.width > stage.x + stage.width + SLACK ||
                                                    area.y + area.height > stage.y + stage.height + SLACK);
    };
    const Filter wanted = [](Object& object) {
        const auto* field = dynamic_cast<const TextField*>(&object);
        return field != nullptr && !field->get_text().empty();
    };
    std::vector<Sight> off;
    const auto collect = [&](Object& stage, const Matrix& transform, const Rectangle& area) {
        Search search{wanted};
        search.visit(stage, transform, 1, everywhere);
        std::ranges::copy_if(search.found, std::back_inserter(off),
                             [&](const Sight& sight) { return outside(sight.area, area); });
    };
    if (const auto& renderer = host.get_renderer()) {
        collect(*renderer->get_stage(), renderer->get_transform(), renderer->get_viewPort());
    }
    collect(*host.get_nativeStage(), {}, Rectangle(0, 0, host.get_screenWidth(), host.get_screenHeight()));
    return off;
}

Screen::Object* Screen::hit(Point point) const {
    // The native stage is asked first, so whatever it has at the point takes the touch before the
    // game's stage.
    if (Object* touched = host.get_nativeStage()->hitTest(point)) {
        return touched;
    }
    const auto& renderer = host.get_renderer();
    if (!renderer || !renderer->get_isStarted() || !renderer->get_viewPort().contains(point)) {
        return nullptr;
    }
    // The point is in screen coordinates, so it goes back through the renderer's transform before
    // the stage is asked.
    return renderer->get_stage()->hitTest(renderer->get_transform().inverted().value().apply(point));
}

std::optional<Point> Screen::reach(const Sight& sight) const {
    // The middle first; the others help where a neighbour's rectangle overlaps it.
    for (const Point share : {Point(0.5, 0.5), {0.5, 0.25}, {0.5, 0.75}, {0.25, 0.5}, {0.75, 0.5}}) {
        // The area is already cut to what shows, so no point is tried in a clipped part. For x 20
        // and width 100, the tries lie at x 70, 45 and 95.
        const Point point(sight.area.x + sight.area.width * share.x, sight.area.y + sight.area.height * share.y);
        if (presses(hit(point), sight.object)) {
            return point;
        }
    }
    return std::nullopt;
}

std::string Screen::typeOf(const Object& object) {
    int status = 0;
    // The demangled name is allocated with malloc, so it has to be released with std::free. If
    // demangling fails, the raw name is given.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status), std::free);
    return status == 0 ? name.get() : typeid(object).name();
}

} // namespace support
