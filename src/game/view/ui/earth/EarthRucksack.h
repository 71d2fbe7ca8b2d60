#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

class BaseData;
class EarthDeliveryConfirm;
class EarthDumpConfirm;
class EarthRucksackContainer;
class EarthRucksackItem;
class ServiceResult;
class SimpleButton;
class TabBar;
class TextBox;

/// The rucksack on a stage: its items and cards, and the tools of the item box that work on Earth. Entries can be
/// thrown away, or sent home with the delivery tool. Whenever the server's rucksack holds more than its limits, the
/// page comes up by itself and lets the player do nothing but throw things away until it fits.
class EarthRucksack : public PageSubBase {
public:
    static constexpr int dumpMaxCount = 10;
    static constexpr int deliveryMaxCount = 3;

    using PageSubBase::PageSubBase;

    void init() override;
    void loadPage(bool relord = false) override;
    void pageEnd() override;

    /// Asks the server for the rucksack. `open` only pauses the enemies now; `takuhai` enters the delivery mode once
    /// the answer is in.
    void loadData(bool open = false, bool takuhai = false);
    void changeTab(int index);
    /// `byButton` is false for the dump that a full rucksack forces, which has no way out.
    void onDump(bool byButton = false);
    void onDelivery();
    /// These give the tile's place in the selection, or 0 when the selection is full.
    int addDump(EarthRucksackItem* tile);
    void removeDump(EarthRucksackItem* tile);
    int addDelivery(EarthRucksackItem* tile);
    void removeDelivery(EarthRucksackItem* tile);
    void clearDump();
    void clearDelivery();
    void clearSelect();
    void onClosePage();

    Ref<EarthRucksackContainer> itemContainer;
    Ref<EarthRucksackContainer> cardContainer;
    Ref<EarthRucksackContainer> toolContainer;
    Ref<TabBar> tabBar;
    int nowTubId = 0;
    Ref<SimpleButton> backBt;
    Ref<SimpleButton> dumpCancelBt;
    Ref<SimpleButton> deliveryCancelBt;
    Ref<SimpleButton> dumpBt;
    Ref<SimpleButton> dumpDecideBt;
    Ref<SimpleButton> deliveryDecideBt;
    Ref<TextBox> alert;
    Ref<Image> iconLeft;
    std::vector<Ref<EarthRucksackItem>> dumpArray;
    int dumpCount = 0;
    std::vector<Ref<EarthRucksackItem>> deliveryArray;
    int deliveryCount = 0;
    int itemNum = 0;
    int cardNum = 0;
    bool takuhaiFlag = false;
    /// The delivery was begun in the item box, which it goes back to.
    bool isItemPage = false;
    Ref<EarthDumpConfirm> dumpConfirm;
    Ref<EarthDeliveryConfirm> deliveryConfirm;

private:
    bool onStageServiceGetTrunkResult(const ServiceResult& answer);
    /// Takes the trunk's cards and items into the player's records and the three tabs.
    void fillTrunk(const ServiceResult& answer);
    /// Outside the lessons: straight to the delivery when asked for it, else to browsing, or to a forced dump.
    void openForPlayer();
    std::vector<Ref<BaseData>> toolList() const;
    /// Forces a dump when either kind is over its limit, cards first; true when it did.
    bool applyOverflow();
    void showOnly(std::initializer_list<SimpleButton*> shown);
    void setAlert(std::string_view lines, Color color);
    void renumber(std::vector<Ref<EarthRucksackItem>>& selection);
    bool isSelecting() const;
    void onDumpDecide();
    void onDeliveryDecide();
};

} // namespace game
