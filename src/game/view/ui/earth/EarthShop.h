#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

class EarthShopListItem;
class ListScrollPanel;
class RecipeData;
class SimpleButton;
class TabBar;

/// The recipes on sale in the town the player stands on, as the server offered them on arrival.
class EarthShop : public PageSubBase {
public:
    using PageSubBase::PageSubBase;

    void init() override;
    /// Lists the town's offer afresh; a town with nothing left turns into a star town.
    void loadPage(bool relord = false) override;
    void pageEnd() override;

    void setListItem(const std::vector<Ref<RecipeData>>& entries);
    void changeTab(int index);
    void onSelect(EarthShopListItem& row);
    void selectClear();
    void onClosePage();

    Ref<TabBar> tabBar;
    Ref<ListScrollPanel> listPanel;
    Ref<SimpleButton> backBt;
    /// The remembered scroll position of the one tab.
    double listPosition = 0;

private:
    std::vector<Ref<RecipeData>> entries;
};

} // namespace game
