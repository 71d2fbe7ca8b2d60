#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

class BaseData;
class EarthFriendInfoPage;
class EarthFriendNameLine;
class EarthFriendRequestComplete;
class EarthRucksackContainer;
class FriendInformation;
class ServiceResult;
class SimpleButton;
class TabBar;
class TextBox;

/// Another player's rucksack, read only. A stranger can be asked for friendship; a friend can be coaxed for one
/// entry of their rucksack as a present.
class EarthFriendInfoDetail : public Sprite {
public:
    explicit EarthFriendInfoDetail(EarthFriendInfoPage* page);

    void setData(const Ref<FriendInformation>& player);
    void changeTab(int index);
    void onClosePage();
    void onFriendRequest();
    bool friendServiceSendFriendRequestResult(const ServiceResult& answer);
    void onCoax();
    void onCoaxCancel();
    /// Asks the friend for the entry, and leaves the coax mode.
    void doCoax(const Ref<BaseData>& entry);
    bool friendServicePresentRequestResult(const ServiceResult& answer);
    void clearSelect();

    Ref<FriendInformation> friendData;
    Ref<BaseData> itemData;
    Ref<TabBar> tabBar;
    Ref<EarthRucksackContainer> itemContainer;
    Ref<EarthRucksackContainer> cardContainer;
    Ref<SimpleButton> backBt;
    Ref<SimpleButton> cancelBt;
    Ref<SimpleButton> requestBt;
    Ref<SimpleButton> coaxBt;
    Ref<TextBox> coaxText;
    Ref<EarthFriendRequestComplete> friendRequestComplete;

private:
    void setCoaxMode(bool value);

    Weak<EarthFriendInfoPage> owner;
    Ref<EarthFriendNameLine> nameLine;
};

} // namespace game
