#pragma once

#include "game/view/ui/page/PageSubBase.h"

#include <array>

namespace game {

class BaseData;
class ItemListItem;
class ListScrollPanel;
class ServiceResult;
class TabBar;

/// The item box: every recipe, item, card and tool that the player holds, in four tabs. Each opening fetches the
/// whole box again, so the counts are never those of an earlier visit.
class ItemList : public PageSubBase {
public:
    static constexpr int TAB_RECIPE = 0;
    static constexpr int TAB_ITEM = 1;
    static constexpr int TAB_CARD = 2;
    static constexpr int TAB_TOOL = 3;

    using PageSubBase::PageSubBase;

    void init() override;
    void loadPage(bool relord = false) override;
    void pageEnd() override;
    void startOpenTransition() override;

    bool onHomeServiceGetPlayerItemBoxResult(const ServiceResult& answer);
    void setListItem(const std::vector<Ref<BaseData>>& datas);
    void changeTab(int selectId);
    void onSelect(ItemListItem* item);
    void selectClear();
    /// After a sale: drops the rows whose record holds nothing any more and redraws those of `item`'s record.
    void reDraw(ItemListItem* item);
    /// The same, for a record whose row may be gone.
    void reDrawRecord(int id);
    void onClosePage();

    Ref<TabBar> tabBar;
    Ref<ListScrollPanel> scrollPanel;
    /// Whether tools may be used now; the Earth page keeps it.
    bool useTool = false;
    int nowTubId = TAB_RECIPE;
    std::array<double, 4> position{};
    std::vector<Ref<ItemListItem>> recipePlates;
    std::vector<Ref<ItemListItem>> itemPlates;
    std::vector<Ref<ItemListItem>> cardPlates;
    std::vector<Ref<ItemListItem>> toolPlates;

private:
    std::vector<Ref<ItemListItem>>& platesOf(int tab);
    void releaseRows(std::vector<Ref<ItemListItem>>& rows);
    void showRows(const std::vector<Ref<ItemListItem>>& rows);
};

} // namespace game
