/*
 * Works out where an object stands in the display tree and how large it is. Sizes, bounds and the
 * default hit test come from the virtual measure: the getters pass it the object's transform, the
 * setters and hitTest an untouched matrix, so those work in the object's own space. Conversions
 * between spaces chain get_transform up the parent links, and a stage is found by walking the same
 * links to the root.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace platform {

DisplayObject::~DisplayObject() {
    // A parent holds its children, so there can only be one here when a constructor threw.
    removeFromParent();
}

double DisplayObject::get_width() const {
    return measure(get_transform()).value_or(Rectangle()).width;
}

double DisplayObject::get_height() const {
    return measure(get_transform()).value_or(Rectangle()).height;
}

// Measures without the object's own transform, so the present scale and rotation do not count:
// content 50 wide set to 200 gets a scale of 4. Content without width gets 1, which avoids
// dividing by zero.
void DisplayObject::set_width(double value) {
    const double natural = measure({}).value_or(Rectangle()).width;
    scaling.x = natural > 0 ? value / natural : 1;
}

void DisplayObject::set_height(double value) {
    const double natural = measure({}).value_or(Rectangle()).height;
    scaling.y = natural > 0 ? value / natural : 1;
}

void DisplayObject::set_alpha(double value) {
    // The comparison also turns NaN into 0.
    opacity = value > 0 ? std::min(value, 1.0) : 0;
}

Stage* DisplayObject::get_stage() const {
    const DisplayObject* root = this;
    while (root->parentSprite != nullptr) {
        root = root->parentSprite;
    }
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(root));
}

bool DisplayObject::get_isShown() const {
    // Climbs until a hidden ancestor gives false; only the root asks whether it is a stage.
    return shown && (parentSprite != nullptr ? parentSprite->get_isShown() : get_stage() != nullptr);
}

void DisplayObject::removeFromParent() {
    if (parentSprite != nullptr) {
        parentSprite->removeChild(this);
    }
}

void DisplayObject::dispose() {
    removeFromParent();
    removeEventListeners();
    ++disposals;
}

Matrix DisplayObject::turnedTransform() const {
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    return {scaling.x * cosine, scaling.x * sine, -scaling.y * sine, scaling.y * cosine, position.x, position.y};
}

Matrix DisplayObject::transformTo(const DisplayObject* space) const {
    Matrix matrix;
    const DisplayObject* object = this;
    for (; object != nullptr && object != space; object = object->parentSprite) {
        matrix = matrix.then(object->get_transform());
    }
    if (object == space) {
        return matrix;
    }
    // The loop ran past the root without meeting `space`, so the path goes up to the root and down
    // again through the inverse. If `space` cannot be inverted, the result stays in root
    // coordinates.
    return matrix.then(space->transformTo(nullptr).inverted().value_or(Matrix()));
}

Point DisplayObject::localToGlobal(Point point) const {
    return transformTo(nullptr).apply(point);
}

Point DisplayObject::globalToLocal(Point point) const {
    return transformTo(nullptr).inverted().value_or(Matrix()).apply(point);
}

Rectangle DisplayObject::getBounds(const DisplayObject* space) const {
    const Matrix matrix = transformTo(space);
    return measure(matrix).value_or(Rectangle(matrix.tx, matrix.ty, 0, 0));
}

DisplayObject* DisplayObject::hitTest(Point point) {
    return shown && takesTouches && measure({}).value_or(Rectangle()).contains(point) ? this : nullptr;
}

void DisplayObject::onListenerAdded(std::string_view type) {
    if (type != Event::ENTER_FRAME) {
        return;
    }
    if (Stage* stage = get_stage()) {
        stage->watchFrames(this);
    }
}

} // namespace platform
