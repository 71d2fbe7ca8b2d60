#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

/// A screen, or a part of one, that lives for the whole run. It is made before any texture exists, so its
/// constructor only keeps its name and its widgets are built in `init`.
class Page : public Sprite {
public:
    explicit Page(std::string name) : label(std::move(name)) {}

    static Ref<Image> putImage(Sprite* parent, double x, double y, std::string_view name);

    /// Called when the page is switched to, and with `relord` by a screen that wants its data fetched again.
    /// An override runs `init` unless `initFlag` is set.
    virtual void loadPage(bool relord = false);
    /// Builds the widgets, once. An override calls this first.
    virtual void init() { initFlag = true; }

    /// Gives the page a size of its own in place of its children's.
    void setSize(double width, double height) { ownBounds = Rectangle(0, 0, width, height); }
    std::optional<Rectangle> measure(const Matrix& matrix) const override;

    const std::string label;
    bool initFlag = false;
    bool isRelord = false;
    /// Set when a main page has faded in.
    bool isOpen = false;

private:
    std::optional<Rectangle> ownBounds;
};

} // namespace game
