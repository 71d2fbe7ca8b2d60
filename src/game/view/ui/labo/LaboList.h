#pragma once

#include "game/model/types/RecipeStatus.h"
#include "game/view/ui/page/PageSubBase.h"

#include <vector>

namespace game {

class LaboListItem;
class ListItemBase;
class ListScrollPanel;
class RecipeData;

/// The recipes of the laboratory page, filtered and ordered. It lives inside that page and opens and closes with it.
class LaboList : public PageSubBase {
public:
    static constexpr int ROW_PITCH = 150;

    using PageSubBase::PageSubBase;

    void init() override;
    /// Rebuilds the rows. They open with the next transition, or at once with `fastOpen`.
    void setList(const std::vector<int>& filters, int sortType, int order);
    void fastOpen();
    void startOpenTransition() override;
    void startCloseTransition() override;

    void onSelect(LaboListItem* row);
    /// Draws every row again from the item box and the statuses.
    void reDraw();
    /// Unlocks and deselects the rows and shows the laboratory page again.
    void clearSelectList();
    static RecipeStatus getStatus(int itemId);

    /// The recipes in the order of the rows, after the filters.
    static std::vector<Ref<RecipeData>> select(const std::vector<Ref<RecipeData>>& recipes,
                                               const std::vector<int>& filters, int sortType, bool desc);

    /// What the tutorial's arrow is put into: the list's scrolling content.
    Sprite* arrowParent() const;

    int sortType = 0;
    bool desc = false;
    /// Where, in the scrolling content, the row lies that the tutorial points at.
    double arrowY = 0;
    Ref<ListScrollPanel> scrollPanel;

private:
    void onPanelOpened();
    void onPanelClosed();
    void lockRow(LaboListItem& row, int index);

    Ref<Tween> fade;
    bool isOpening = false;
};

} // namespace game
