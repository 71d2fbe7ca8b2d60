/*
 * Creates, builds, walks and empties the registry of screens. The table in forEachEntry pairs each
 * slot with the arguments of its constructor, and create, forEachScreen and clear are passes over
 * it with different visitors, so a slot added there takes part in all three. init works outside
 * the table, on a short list in a fixed order, and has to follow create because it dereferences
 * the slots. One slot, earthFriendInfoDetail, stays out of the table and is handled by hand in the
 * walk and in clear.
 */
#include "game/view/ui/PageManager.h"

#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/bar/BarTop.h"
#include "game/view/ui/bar/QuestComplete.h"
#include "game/view/ui/bar/QuestDetail.h"
#include "game/view/ui/bar/QuestList.h"
#include "game/view/ui/bar/QuestReport.h"
#include "game/view/ui/basic/BasicTop.h"
#include "game/view/ui/blank/Blank.h"
#include "game/view/ui/blank/SubBack.h"
#include "game/view/ui/blank/SubBackBlank.h"
#include "game/view/ui/blank/SubBlank.h"
#include "game/view/ui/common/AlertWindow.h"
#include "game/view/ui/earth/EarthGridInfo.h"
#include "game/view/ui/earth/EarthReturnComplete.h"
#include "game/view/ui/earth/EarthReturnCompleteCard.h"
#include "game/view/ui/earth/EarthReturnCompleteItem.h"
#include "game/view/ui/earth/EarthReturnDialog.h"
#include "game/view/ui/earth/EarthRucksack.h"
#include "game/view/ui/earth/EarthRucksackDetail.h"
#include "game/view/ui/earth/EarthShop.h"
#include "game/view/ui/earth/EarthShopDetail.h"
#include "game/view/ui/earth/EarthTop.h"
#include "game/view/ui/earth/gridInfo/EarthFriendInfoDetail.h"
#include "game/view/ui/forum/ForumList.h"
#include "game/view/ui/home/Cosmos.h"
#include "game/view/ui/home/Ending.h"
#include "game/view/ui/home/HiddenRecipeOpen.h"
#include "game/view/ui/home/HomeTop.h"
#include "game/view/ui/home/LevelUp.h"
#include "game/view/ui/home/Zevudize.h"
#include "game/view/ui/home/ZevudizeLevelUp.h"
#include "game/view/ui/item/ItemDetail.h"
#include "game/view/ui/item/ItemList.h"
#include "game/view/ui/labo/LaboCardBuy.h"
#include "game/view/ui/labo/LaboDetail.h"
#include "game/view/ui/labo/LaboList.h"
#include "game/view/ui/labo/LaboSynthesis.h"
#include "game/view/ui/labo/LaboSynthesisComplete.h"
#include "game/view/ui/labo/LaboTop.h"
#include "game/view/ui/mail/MailDetail.h"
#include "game/view/ui/mail/MailList.h"
#include "game/view/ui/myhome/FriendList.h"
#include "game/view/ui/myhome/FriendSearch.h"
#include "game/view/ui/myhome/FriendTop.h"
#include "game/view/ui/myhome/FriendWaiting.h"
#include "game/view/ui/myhome/MyHomeTop.h"
#include "game/view/ui/myhome/OptionTop.h"
#include "game/view/ui/myhome/PictureBookDetail.h"
#include "game/view/ui/myhome/PictureBookTop.h"
#include "game/view/ui/ship/ShipTop.h"
#include "game/view/ui/shop/ShopDetail.h"
#include "game/view/ui/shop/ShopList.h"
#include "game/view/ui/shop/ShopTop.h"
#include "game/view/ui/social/SocialMedia.h"

namespace game {

namespace {

/// Calls `visit` with each entry and the arguments that it is made with.
// One line an entry; its length is not one procedure's.
template <class Visit>
// NOLINTNEXTLINE(readability-function-size)
void forEachEntry(Visit visit) {
    // The string after a slot goes to the entry's constructor as it stands and need not match the
    // slot's name: cosmos gets "Space", friendTop gets "Friend" and earthGridInfo gets
    // "SubEarthCoax".
    visit(PageManager::cosmos, "Space");
    visit(PageManager::zevudize, "Zevudize");
    visit(PageManager::home, "Home");
    visit(PageManager::bar, "Bar");
    visit(PageManager::labo, "Labo");
    visit(PageManager::myHome, "MyHome");
    visit(PageManager::ship, "Ship");
    visit(PageManager::friendTop, "Friend");
    visit(PageManager::earth, "Earth");
    visit(PageManager::pictureBook, "PictureBook");
    visit(PageManager::shop, "Shop");
    visit(PageManager::basic, "Basic");
    visit(PageManager::mailList, "SubMailList");
    visit(PageManager::mailDetail, "SubMailDetail");
    visit(PageManager::friendList, "FriendList");
    visit(PageManager::friendSearch, "FriendSearch");
    visit(PageManager::friendWaiting, "FriendWaiting");
    visit(PageManager::pictureBookDetail, "SubPictureBookDetail");
    visit(PageManager::forumList, "SubForumList");
    visit(PageManager::itemList, "SubItemList");
    visit(PageManager::itemDetail, "SubItemDetail");
    visit(PageManager::option, "SubOption");
    visit(PageManager::questList, "SubQuestList");
    visit(PageManager::questReport, "SubQuestReport");
    visit(PageManager::questDetail, "SubQuestDetail");
    visit(PageManager::questComplete, "SubQuestComplete");
    visit(PageManager::laboList, "SubLaboList");
    visit(PageManager::laboDetail, "SubLaboDetail");
    visit(PageManager::laboSynthesis, "SubLaboSynthesis");
    visit(PageManager::laboSynthesisComplete, "SubLaboSynthesisComplete");
    visit(PageManager::laboCardBuy, "LaboCardBuy");
    visit(PageManager::shopList, "ShopList");
    visit(PageManager::shopDetail, "ShopDetail");
    visit(PageManager::earthRucksack, "SubEarthRucksack");
    visit(PageManager::earthGridInfo, "SubEarthCoax");
    visit(PageManager::earthShop, "SubEarthShop");
    visit(PageManager::earthShopDetail, "SubEarthShopDetail");
    visit(PageManager::earthRucksackDetail, "EarthRucksackDetail");
    visit(PageManager::earthReturnDialog, "SubEarthReturnDialog");
    visit(PageManager::earthReturnComplete, "EarthReturnComplete");
    visit(PageManager::earthReturnCompleteItem, "EarthReturnCompleteItem");
    visit(PageManager::earthReturnCompleteCard, "EarthReturnCompleteCard");
    visit(PageManager::levelUp, "LevelUp");
    visit(PageManager::zevudizeLevelUp, "ZevudizeLevelUp");
    visit(PageManager::hiddenRecipeOpne, "HiddenRecipeOpen");
    visit(PageManager::ending, "Ending");
    // With no string the visitor's parameter pack is empty, so create calls this class's
    // constructor without arguments. alertWindow and waitWindow below work the same way.
    visit(PageManager::socialMedia);
    visit(PageManager::subBack, "SubBack");
    // blank and backBlank are two objects of the one class Blank. The visitor deduces the same
    // Entry for both, and only this string differs.
    visit(PageManager::blank, "BasicBlank");
    visit(PageManager::backBlank, "BackBlank");
    visit(PageManager::subBlank, "SubBlank");
    visit(PageManager::subBackBlank, "SubBackBlank");
    visit(PageManager::alertWindow);
    visit(PageManager::waitWindow);
}

} // namespace

// Entry is deduced from the type of each slot, so a slot is filled with exactly the class it is
// declared with. This needs the full definition of each class, which is why the page headers are
// included above. A second call would put new objects into the slots, while pages already added to
// a display tree would still be the old ones.
void PageManager::create() {
    forEachEntry([]<class Entry>(Ref<Entry>& entry, auto... name) { entry = make<Entry>(name...); });
}

void PageManager::init() {
    // The planet comes first, because the space view puts it inside itself.
    zevudize->init();
    // From here on the planet has been built, which the space view relies on.
    cosmos->init();
    home->init();
    myHome->init();
    basic->init();
    subBack->init();
    blank->init();
    subBlank->init();
    subBackBlank->init();
    // WaitWindow::init ends by calling wait(true), so the busy indicator is already on when this
    // method returns. Some later wait(false) has to turn it off.
    waitWindow->init();
}

// The base class test is made at compile time, because visit(*entry) would not compile for an
// entry that is no DisplayObject; such entries are skipped. The null test lets the walk run before
// create or after clear, when it visits nothing from the table.
void PageManager::forEachScreen(const std::function<void(DisplayObject&)>& visit) {
    forEachEntry([&]<class Entry>(const Ref<Entry>& entry, auto...) {
        if constexpr (std::is_base_of_v<DisplayObject, Entry>) {
            if (entry) {
                visit(*entry);
            }
        }
    });
    // In the table, this slot would be filled by create at launch. Here it joins the walk only
    // once something has set it.
    if (earthFriendInfoDetail) {
        visit(*earthFriendInfoDetail);
    }
}

// The names in the table are swallowed by the unnamed pack. Afterwards the slots are null, so code
// that calls through them without a test, as BarTop and QuestComplete do, must not run any more.
void PageManager::clear() {
    forEachEntry([](auto& entry, auto...) { entry = nullptr; });
    earthFriendInfoDetail = nullptr;
}

} // namespace game
