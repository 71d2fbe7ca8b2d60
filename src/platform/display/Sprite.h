#pragma once

#include "platform/display/DisplayObject.h"

namespace platform {

/// A container, drawn bottom to top. It is as large as its visible children and has no touch area of its own.
class Sprite : public DisplayObject {
public:
    ~Sprite() override;

    /// Takes the child from its old parent, keeping its x and y, and puts it on top.
    void addChild(const Ref<DisplayObject>& child);
    void addChildAt(const Ref<DisplayObject>& child, int index);
    /// Detaches without disposing. Nothing happens for null or for an object that is not a child.
    void removeChild(DisplayObject* child);
    void removeChildren();

    const std::vector<Ref<DisplayObject>>& get_children() const { return childList; }
    int get_numChildren() const { return static_cast<int>(childList.size()); }
    /// -1 for an object that is not a child.
    int getChildIndex(const DisplayObject* child) const;
    /// Whether the object is this sprite or lies anywhere in it.
    bool contains(const DisplayObject* object) const;

    /// Cuts drawing, touches and the size to a rectangle of the sprite's own space.
    void set_clipRect(const std::optional<Rectangle>& value) { clipping = value; }
    const std::optional<Rectangle>& get_clipRect() const { return clipping; }

    /// Shows the content only as far as the mask is opaque. The mask lies in the sprite's own space, is no child of
    /// it, and has no effect on touches. Null removes it.
    void set_mask(const Ref<DisplayObject>& value) { alphaMask = value; }
    const Ref<DisplayObject>& get_mask() const { return alphaMask; }

    std::optional<Rectangle> measure(const Matrix& matrix) const override;
    DisplayObject* hitTest(Point point) override;
    void draw(DrawList& list, const DrawState& state) override;

private:
    static void announceStage(DisplayObject& object);

    std::vector<Ref<DisplayObject>> childList;
    std::optional<Rectangle> clipping;
    Ref<DisplayObject> alphaMask;
};

} // namespace platform
