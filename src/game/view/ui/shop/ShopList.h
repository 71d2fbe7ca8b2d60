#pragma once

#include "game/core/GameConfig.h"
#include "game/model/types/ItemType.h"
#include "game/view/ui/page/PageSubBase.h"

#include <array>

namespace game {

class BaseData;
class ListScrollPanel;
class ShopListItem;
class TabBar;

/// The shop's list, in two tabs: the seven tools and every card. It is drawn from what the client knows; only a
/// purchase asks the server.
class ShopList : public PageSubBase {
public:
    static constexpr int TAB_TOOL = 0;
    static constexpr int TAB_CARD = 1;
    /// The tools on sale, in the shop's order.
    static constexpr std::array<int, 7> TOOLS{
        GameConfig::TOOL_KAIHUKUA, GameConfig::TOOL_KAIHUKUB,  GameConfig::TOOL_BARRIER,  GameConfig::TOOL_WARP,
        GameConfig::TOOL_TAKUHAI,  GameConfig::TOOL_TRUNKITEM, GameConfig::TOOL_TRUNKCARD};
    /// The local store's key for the moment the first drink was last bought.
    static constexpr std::string_view KAIHUKU_TIME = "kaihukuTime";

    using PageSubBase::PageSubBase;

    void init() override;
    void loadPage(bool relord = false) override;
    void pageEnd() override;
    void startOpenTransition() override;

    void setListItem(const std::vector<Ref<BaseData>>& records);
    void changeTab(int index);
    void reDraw(ItemType kind);
    void selectClear();
    void onSelect(ShopListItem* row);
    void onClosePage();

    Ref<TabBar> tabBar;
    Ref<ListScrollPanel> scrollPanel;
    int nowTubId = TAB_TOOL;
    std::array<double, 4> position{};
    std::vector<Ref<ShopListItem>> toolPlates;
    std::vector<Ref<ShopListItem>> cardPlates;
};

} // namespace game
