#pragma once

#include "game/Prelude.h"

#include <functional>

namespace game {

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
    PageManager() = delete;

    /// Makes every entry, at launch. No widget is built yet.
    static void create();
    /// Builds the entries that the root view needs at once; the others build themselves when they are first loaded.
    static void init();
    /// Empties the registry, at exit.
    static void clear();
    /// Calls `visit` with every entry that exists, built or not.
    static void forEachScreen(const std::function<void(DisplayObject&)>& visit);

    static inline Ref<Cosmos> cosmos;
    static inline Ref<Zevudize> zevudize;
    static inline Ref<HomeTop> home;
    static inline Ref<BarTop> bar;
    static inline Ref<LaboTop> labo;
    static inline Ref<MyHomeTop> myHome;
    static inline Ref<ShipTop> ship;
    static inline Ref<FriendTop> friendTop;
    static inline Ref<EarthTop> earth;
    static inline Ref<PictureBookTop> pictureBook;
    static inline Ref<ShopTop> shop;
    static inline Ref<BasicTop> basic;
    static inline Ref<MailList> mailList;
    static inline Ref<MailDetail> mailDetail;
    static inline Ref<FriendList> friendList;
    static inline Ref<FriendSearch> friendSearch;
    static inline Ref<FriendWaiting> friendWaiting;
    static inline Ref<PictureBookDetail> pictureBookDetail;
    static inline Ref<ForumList> forumList;
    static inline Ref<ItemList> itemList;
    static inline Ref<ItemDetail> itemDetail;
    static inline Ref<OptionTop> option;
    static inline Ref<QuestList> questList;
    static inline Ref<QuestReport> questReport;
    static inline Ref<QuestDetail> questDetail;
    static inline Ref<QuestComplete> questComplete;
    static inline Ref<LaboList> laboList;
    static inline Ref<LaboDetail> laboDetail;
    static inline Ref<LaboSynthesis> laboSynthesis;
    static inline Ref<LaboSynthesisComplete> laboSynthesisComplete;
    static inline Ref<LaboCardBuy> laboCardBuy;
    static inline Ref<ShopList> shopList;
    static inline Ref<ShopDetail> shopDetail;
    static inline Ref<EarthRucksack> earthRucksack;
    static inline Ref<EarthGridInfo> earthGridInfo;
    static inline Ref<EarthShop> earthShop;
    static inline Ref<EarthShopDetail> earthShopDetail;
    static inline Ref<EarthRucksackDetail> earthRucksackDetail;
    static inline Ref<EarthReturnDialog> earthReturnDialog;
    static inline Ref<EarthReturnComplete> earthReturnComplete;
    static inline Ref<EarthReturnCompleteItem> earthReturnCompleteItem;
    static inline Ref<EarthReturnCompleteCard> earthReturnCompleteCard;
    static inline Ref<LevelUp> levelUp;
    static inline Ref<ZevudizeLevelUp> zevudizeLevelUp;
    static inline Ref<HiddenRecipeOpen> hiddenRecipeOpne;
    static inline Ref<Ending> ending;
    static inline Ref<SocialMedia> socialMedia;
    static inline Ref<SubBack> subBack;
    static inline Ref<Blank> blank;
    static inline Ref<Blank> backBlank;
    static inline Ref<SubBlank> subBlank;
    static inline Ref<SubBackBlank> subBackBlank;
    static inline Ref<AlertWindow> alertWindow;
    static inline Ref<WaitWindow> waitWindow;
    /// Null until the node information has built its panel of players.
    static inline Ref<EarthFriendInfoDetail> earthFriendInfoDetail;
};

} // namespace game
