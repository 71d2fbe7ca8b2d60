#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

/// A row or a cell. It is no display object: its panel gathers the layers of one kind from all its items in one
/// area, so that they are drawn together.
class PanelItem : public EventDispatcher {
public:
    double get_x() const { return buttonSp->get_x(); }
    double get_y() const { return buttonSp->get_y(); }
    void set_x(double value);
    void set_y(double value);

    /// Takes the layers off the screen. The item stays readable, and a second call is harmless.
    virtual void dispose();

    /// Only the button layer takes touches.
    Ref<Sprite> buttonSp;
    Ref<Sprite> iconSp;
    Ref<Sprite> textSp;
    /// A mark for pages that rebuild their own arrays of items; panels do not read it.
    bool deleteCheck = false;

protected:
    PanelItem();

    Ref<Sprite> addLayer(bool touchable);
    const std::vector<Ref<Sprite>>& get_layers() const { return layers; }

private:
    std::vector<Ref<Sprite>> layers;
};

} // namespace game
