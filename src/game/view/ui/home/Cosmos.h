#pragma once

#include "game/view/ui/page/Page.h"

#include <vector>

namespace game {

class StarButton;
class Zevudize;

/// The space view behind the main pages. Dragging it moves the planet, the bonus stars, the Earth and the star field
/// at different speeds, so that they seem to lie at different depths.
class Cosmos : public Page {
public:
    using Page::Page;

    /// The planet page must have been built.
    void init() override;
    /// Back to the start position, ready to be dragged.
    void reset();
    /// A disabled view can be neither dragged nor robbed of its stars.
    void set_isScrollerEnabled(bool value);
    /// Fixes the view at the start position and leaves its layers to the launch's camera, until `reset`.
    void startAnimation();
    /// Shows the bonus stars of the home data.
    void setStar();

    Ref<Sprite> space;
    Ref<Sprite> earth;
    Ref<Zevudize> zevudize;
    Ref<Sprite> starLayer;

private:
    void buildStarField();
    void buildScroller();
    void buildBonusStars();
    void onScroll();

    Ref<ScrollContainer> scrollPanel;
    Ref<Sprite> scrollContainer;
    std::vector<Ref<StarButton>> stars;
    bool isAnimation = false;
};

} // namespace game
