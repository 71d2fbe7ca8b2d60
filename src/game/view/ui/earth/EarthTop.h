#pragma once

#include "game/view/ui/earth/BarrierButton.h"
#include "game/view/ui/earth/RouteMessageDialog.h"
#include "game/view/ui/page/PageBase.h"

namespace game {

class BaseData;
class CharacterManager;
class FriendInformation;
class InitializeData;
class Node;
enum class BlockType;

/// The buttons and dialogs over an Earth stage.
class EarthTop : public PageBase {
public:
    using PageBase::PageBase;

    void setMap(int /*mapId*/) {}
    void start() {}
    void hiddenMenu() {}
    void visibleMenu(bool /*fast*/ = false) {}
    void setDialogAnimation(const Ref<CharacterManager>& /*manager*/) {}
    void reOpenButtons(bool /*value*/) {}
    void changeButtonType(BlockType /*type*/) {}
    void set_mainButtonVisible(bool /*value*/) {}
    void clearDialog() {}
    void getItem(const Value& /*list*/) {}
    void getCard(const Value& /*list*/) {}
    void lostItems(const Ref<InitializeData>& /*data*/) {}
    void raidItem(const std::vector<Ref<BaseData>>& /*lost*/) {}
    void openGetItemDialog() {}
    void openGetCardDialog() {}
    void openStaminaDialog() {}
    void onGridInformation(const Ref<Node>& /*node*/, const std::vector<Ref<FriendInformation>>& /*friends*/) {}
    void onBackPage() {}
    void warp() {}

    bool isSetMap = false;
    BlockType nowBlockType{};
    Ref<Sprite> subButtons = make<Sprite>();
    Ref<RouteMessageDialog> routeMessageDialog = make<RouteMessageDialog>();
    Ref<BarrierButton> barrierBt = make<BarrierButton>();
};

} // namespace game
