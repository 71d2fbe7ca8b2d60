/*
 * Gives the screens one shared place to find each other, so that a page can load, open or switch
 * to another without being handed a reference. The slots are public and static: create fills them,
 * init builds the first few, forEachScreen walks them and clear empties them, in that order over a
 * run. A page handed to a switching call, such as the bar's way back to earth or home, is simply
 * one of these slots. Between create and clear, callers use the table's slots without testing for
 * null.
 */
#pragma once

#include "game/Prelude.h"

#include <functional>

namespace game {

// Forward declarations are enough to declare the Ref slots below and keep this header from pulling
// in each page. A file that calls a method of a page has to include that page's own header.
class AlertWindow;
class BarTop;
class BasicTop;
class Blank;
class Cosmos;
class EarthFriendInfoDetail;
class EarthGridInfo;
class EarthReturnComplete;
class EarthReturnCompleteCard;
class EarthReturnCompleteItem;
class EarthReturnDialog;
class EarthRucksack;
class EarthRucksackDetail;
class EarthShop;
class EarthShopDetail;
class EarthTop;
class Ending;
class ForumList;
class FriendList;
class FriendSearch;
class FriendTop;
class FriendWaiting;
class HiddenRecipeOpen;
class HomeTop;
class ItemDetail;
class ItemList;
class LaboCardBuy;
class LaboDetail;
class LaboList;
class LaboSynthesis;
class LaboSynthesisComplete;
class LaboTop;
class LevelUp;
class MailDetail;
class MailList;
class MyHomeTop;
class OptionTop;
class PictureBookDetail;
class PictureBookTop;
class QuestComplete;
class QuestDetail;
class QuestList;
class QuestReport;
class ShipTop;
class ShopDetail;
class ShopList;
class ShopTop;
class SocialMedia;
class SubBack;
class SubBackBlank;
class SubBlank;
class WaitWindow;
class Zevudize;
class ZevudizeLevelUp;

/// Every page of the game, and the few other screen objects that several screens reach. Each lives for the whole run.
class PageManager {
public:
    // The class has static members only, so no object of it can be made.
    PageManager() = delete;

    /// Makes every entry, at launch. No widget is built yet.
    static void create();
    /// Builds the entries that the root view needs at once; the others build themselves when they are first loaded.
    static void init();
    /// Empties the registry, at exit.
    static void clear();
    /// Calls `visit` with every entry that exists, built or not.
    static void forEachScreen(const std::function<void(DisplayObject&)>& visit);

    // constinit makes the compiler prove that a slot starts from a constant, so no slot depends on
    // the order in which the static objects of different source files are initialised. inline lets
    // the header define the slots while the whole program shares one copy of each.
    static inline constinit Ref<Cosmos> cosmos;
    static inline constinit Ref<Zevudize> zevudize;
    static inline constinit Ref<HomeTop> home;
    // This page owns the flow of the quest list: it loads questList, then opens and closes it
    // along with itself.
    static inline constinit Ref<BarTop> bar;
    static inline constinit Ref<LaboTop> labo;
    static inline constinit Ref<MyHomeTop> myHome;
    static inline constinit Ref<ShipTop> ship;
    static inline constinit Ref<FriendTop> friendTop;
    static inline constinit Ref<EarthTop> earth;
    static inline constinit Ref<PictureBookTop> pictureBook;
    static inline constinit Ref<ShopTop> shop;
    // QuestComplete passes the new coin and gem totals to this page when a reward is paid.
    static inline constinit Ref<BasicTop> basic;
    static inline constinit Ref<MailList> mailList;
    static inline constinit Ref<MailDetail> mailDetail;
    static inline constinit Ref<FriendList> friendList;
    static inline constinit Ref<FriendSearch> friendSearch;
    static inline constinit Ref<FriendWaiting> friendWaiting;
    static inline constinit Ref<PictureBookDetail> pictureBookDetail;
    static inline constinit Ref<ForumList> forumList;
    static inline constinit Ref<ItemList> itemList;
    static inline constinit Ref<ItemDetail> itemDetail;
    static inline constinit Ref<OptionTop> option;
    // Added as a child of the bar page in BarTop::init, so it is not switched to like a page of
    // its own.
    static inline constinit Ref<QuestList> questList;
    static inline constinit Ref<QuestReport> questReport;
    static inline constinit Ref<QuestDetail> questDetail;
    static inline constinit Ref<QuestComplete> questComplete;
    static inline constinit Ref<LaboList> laboList;
    static inline constinit Ref<LaboDetail> laboDetail;
    static inline constinit Ref<LaboSynthesis> laboSynthesis;
    static inline constinit Ref<LaboSynthesisComplete> laboSynthesisComplete;
    static inline constinit Ref<LaboCardBuy> laboCardBuy;
    static inline constinit Ref<ShopList> shopList;
    static inline constinit Ref<ShopDetail> shopDetail;
    static inline constinit Ref<EarthRucksack> earthRucksack;
    static inline constinit Ref<EarthGridInfo> earthGridInfo;
    static inline constinit Ref<EarthShop> earthShop;
    static inline constinit Ref<EarthShopDetail> earthShopDetail;
    static inline constinit Ref<EarthRucksackDetail> earthRucksackDetail;
    static inline constinit Ref<EarthReturnDialog> earthReturnDialog;
    static inline constinit Ref<EarthReturnComplete> earthReturnComplete;
    static inline constinit Ref<EarthReturnCompleteItem> earthReturnCompleteItem;
    static inline constinit Ref<EarthReturnCompleteCard> earthReturnCompleteCard;
    static inline constinit Ref<LevelUp> levelUp;
    static inline constinit Ref<ZevudizeLevelUp> zevudizeLevelUp;
    static inline constinit Ref<HiddenRecipeOpen> hiddenRecipeOpne;
    static inline constinit Ref<Ending> ending;
    static inline constinit Ref<SocialMedia> socialMedia;
    static inline constinit Ref<SubBack> subBack;
    static inline constinit Ref<Blank> blank;
    static inline constinit Ref<Blank> backBlank;
    // Stands for "no sub page". BarTop writes it to MainView::nowSubPage when it starts to open,
    // and QuestComplete switches to it to close itself.
    static inline constinit Ref<SubBlank> subBlank;
    static inline constinit Ref<SubBackBlank> subBackBlank;
    static inline constinit Ref<AlertWindow> alertWindow;
    // Shared by its callers without a count, so one caller's wait(false) also hides the indicator
    // for another that is still waiting.
    static inline constinit Ref<WaitWindow> waitWindow;
    /// Null until the node information has built its panel of players.
    static inline constinit Ref<EarthFriendInfoDetail> earthFriendInfoDetail;
};

} // namespace game
