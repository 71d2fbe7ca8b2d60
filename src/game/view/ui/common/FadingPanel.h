#pragma once

#include "game/view/ui/common/PanelItem.h"
#include "platform/controls/ScrollContainer.h"

namespace game {

/// A vertical scroller that fades out at its top and bottom edges, with one area for each kind of its items' layers.
class FadingPanel : public Sprite {
public:
    void setPosition(double x, double y) { moveTo(x, y); }
    /// Takes every item off the screen without freeing it.
    void deleteItem();
    void clearMask();

    Ref<ScrollContainer> scroller;
    /// What is scrolled: the areas, and whatever a page wants to move with them.
    Ref<Sprite> container;
    Ref<Sprite> buttonArea;
    Ref<Sprite> iconArea;
    Ref<Sprite> textArea;

protected:
    FadingPanel(Sprite* page, double x, double y, double width, double height, double scrollerWidth, double topMargin);

    Ref<Sprite> addArea(bool touchable);
    void addLayersOf(const PanelItem& item);
    /// The strip that begins `stripInset` before the right edge stays opaque, for the scroll bar.
    void buildMask(double stripInset);
    void reportOpen();
    void reportClosed();

private:
    double localWidth;
    double localHeight;
    std::vector<Ref<Sprite>> areas;
};

/// A fading panel together with its items.
template <class Item>
class ItemPanel : public FadingPanel {
public:
    /// The item at that place as a `Kind`; null beyond either end.
    template <class Kind = Item>
    Ref<Kind> plateAt(int index) const {
        return index >= 0 && index < std::ssize(plates) ? plates[index].template as<Kind>() : nullptr;
    }

    /// Frees the items of `plates` that the new fill has not placed again.
    void differenceDispose() {
        for (const Ref<Item>& item : plates) {
            if (item->textSp->get_parent() == nullptr) {
                item->dispose();
            }
        }
    }

    /// Makes these the panel's items. It cannot be dragged until it has opened.
    template <class Kind = Item>
    void validate(const std::vector<Ref<Kind>>& items) {
        plates = std::vector<Ref<Item>>(items.begin(), items.end());
        scroller->set_isEnabled(false);
    }

    /// Frees the mask and every item.
    void clearItems() {
        clearMask();
        deleteItem();
        differenceDispose();
        plates.clear();
    }

    void dispose() override {
        clearItems();
        FadingPanel::dispose();
    }

    std::vector<Ref<Item>> plates;

protected:
    using FadingPanel::FadingPanel;
};

} // namespace game
