/*
 * Keeps an ordered list of children and passes measuring, touches and drawing down to them.
 * Measuring and drawing carry a matrix that grows with each level, while a touch point goes
 * through the inverse of each child's transform. The list and the children's parent pointers must
 * agree, so the methods that change one change the other.
 */
#include "platform/display/Sprite.h"

#include "platform/display/DrawList.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

Sprite::~Sprite() {
    // Children may outlive the sprite through other references, so they must not go on pointing to
    // it.
    removeChildren();
}

void Sprite::addChild(const Ref<DisplayObject>& child) {
    addChildAt(child, get_numChildren());
}

void Sprite::addChildAt(const Ref<DisplayObject>& child, int index) {
    // `child` may be an element of a child list that is about to change.
    const Ref<DisplayObject> added = &*child;
    // Walking up from this sprite also refuses one of its ancestors, which would close the tree
    // into a loop.
    for (const Sprite* ancestor = this; ancestor != nullptr; ancestor = ancestor->parentSprite) {
        if (ancestor == added.get()) {
            throw std::logic_error("A sprite cannot be added to itself.");
        }
    }
    // Worked out before the child leaves its old parent, and its old stage with it. A move within
    // one stage is not announced, nor is one between two trees that have no stage.
    const bool staysOnStage = added->parentSprite == this || added->get_stage() == get_stage();
    added->removeFromParent();
    // The index is clamped after the removal: in [A, B, C], adding A again at 3 finds two children
    // left and puts it at 2, on top.
    childList.insert(childList.begin() + std::clamp(index, 0, get_numChildren()), added);
    added->parentSprite = this;
    if (!staysOnStage) {
        announceStage(*added);
    }
}

void Sprite::announceStage(DisplayObject& object) {
    Stage* stage = object.get_stage();
    if (stage == nullptr) {
        return;
    }
    // Listeners may change the tree, so they are gathered before any is called.
    std::vector<DisplayObject*> pending = {&object};
    std::vector<DisplayObject*> listening;
    while (!pending.empty()) {
        DisplayObject* next = pending.back();
        pending.pop_back();
        if (next->hasEventListener(Event::ENTER_FRAME)) {
            stage->watchFrames(next);
        }
        if (next->hasEventListener(Event::ADDED_TO_STAGE)) {
            listening.push_back(next);
        }
        if (const auto* sprite = dynamic_cast<Sprite*>(next)) {
            // Pushed in reverse, because the last entry is taken first: listeners hear of it
            // parent before child, and lower children before higher ones.
            pending.insert(pending.end(), sprite->childList.rbegin(), sprite->childList.rend());
        }
    }
    for (DisplayObject* listener : listening) {
        listener->dispatchEvent(Event::ADDED_TO_STAGE);
    }
}

void Sprite::removeChild(DisplayObject* child) {
    if (child != nullptr && child->parentSprite == this) {
        // The parent is cleared first, because erasing may drop the last reference to the child.
        child->parentSprite = nullptr;
        childList.erase(childList.begin() + getChildIndex(child));
    }
}

void Sprite::removeChildren() {
    for (const auto& child : childList) {
        child->parentSprite = nullptr;
    }
    childList.clear();
}

int Sprite::getChildIndex(const DisplayObject* child) const {
    const auto found = std::ranges::find(childList, child, &Ref<DisplayObject>::get);
    return found == childList.end() ? -1 : static_cast<int>(found - childList.begin());
}

bool Sprite::contains(const DisplayObject* object) const {
    while (object != nullptr && object != this) {
        object = object->parentSprite;
    }
    return object != nullptr;
}

std::optional<Rectangle> Sprite::measure(const Matrix& matrix) const {
    std::optional<Rectangle> bounds;
    for (const auto& held : childList) {
        const DisplayObject& child = *held.get();
        if (!child.shown) {
            continue;
        }
        if (const auto part = child.measure(child.get_transform().then(matrix))) {
            bounds = bounds ? bounds->united(*part) : *part;
        }
    }
    return bounds && clipping ? bounds->intersected(matrix.apply(*clipping)) : bounds;
}

DisplayObject* Sprite::hitTest(Point point) {
    if (!shown || !takesTouches || (clipping && !clipping->contains(point))) {
        return nullptr;
    }
    for (auto child = childList.rbegin(); child != childList.rend(); ++child) {
        // A child whose transform cannot be inverted, such as one scaled to zero, cannot be hit.
        const auto inward = (*child)->get_transform().inverted();
        if (DisplayObject* hit = inward ? (*child)->hitTest(inward->apply(point)) : nullptr) {
            return hit;
        }
    }
    return nullptr;
}

void Sprite::draw(DrawList& list, const DrawState& state) {
    if (childList.empty()) {
        return;
    }
    // A lambda rather than a function, so that the loop below has it inline.
    const auto drawChild = [&list](DisplayObject& child, const DrawState& outer) {
        if (child.shown && child.opacity > 0) {
            child.draw(list, {child.get_transform().then(outer.matrix), outer.alpha * child.opacity,
                              outer.additive || child.blending == BlendMode::ADD});
        }
    };
    if (clipping) {
        list.pushClip(state.matrix.apply(*clipping));
    }
    if (alphaMask) {
        // The clip limits the masked drawing to the mask's bounds; a mask without a size gives an
        // empty clip.
        list.pushClip(alphaMask->measure(alphaMask->get_transform().then(state.matrix)).value_or(Rectangle()));
        list.mark(DrawList::Action::BEGIN_MASK);
        // The mask gets the sprite's matrix but not its alpha, which already applies to the
        // content.
        drawChild(*alphaMask, {state.matrix});
        list.mark(DrawList::Action::BEGIN_MASKED);
    }
    for (const auto& child : childList) {
        drawChild(*child.get(), state);
    }
    if (alphaMask) {
        list.mark(DrawList::Action::END_MASKED);
        list.popClip();
    }
    if (clipping) {
        list.popClip();
    }
}

} // namespace platform
