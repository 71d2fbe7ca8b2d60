#pragma once

#include "game/model/IdMap.h"
#include "game/view/ui/page/PageBase.h"

#include <array>

namespace game {

class Animation;
class AnimationButton;
class FriendData;
class IconButton;
class MyHomeItem;
class ServiceResult;
class SimpleButton;
class TextBox;
class TextItemNum;
class TextNumberBox;

/// The player's own home with the star symbols restored so far and the god, or a friend's home with theirs. The own
/// home leads to the friends, the picture book and the options; a friend's home lets the visitor collect its bonus.
class MyHomeTop : public PageBase {
public:
    using PageBase::PageBase;

    void init() override;
    /// The page lives for the whole run.
    void dispose() override {}
    /// Fetches the status and the friends' homes, then shows the home that `setRanking` asked for. A reload is the
    /// same as a load.
    void loadPage(bool relord = false) override;
    void pageStart() override;
    void pageEnd() override;

    /// Shows the own home, and lets the lowest-numbered symbol that this device has not shown yet arrive.
    void setMyData();
    /// The menu and the back button; they do nothing before the page is built.
    void buttonOn();
    void buttonOff();

    /// Which home the next load shows: a friend's id, or anything else for the own home. With `fastBack` the
    /// friend's back button returns to the home page.
    void setRanking(int friendId, bool fastBack = false);
    void setFriendData(const Ref<FriendData>& friendData);
    /// The god was tapped.
    void onClickBalloon();

    std::array<Ref<MyHomeItem>, 21> symbols;
    Ref<MyHomeItem> house;
    Ref<MyHomeItem> obj01;
    Ref<MyHomeItem> obj02;
    Ref<MyHomeItem> obj03;
    Ref<Sprite> homeContainer;
    Ref<AnimationButton> god;
    /// The registry's entry, which keeps the converted clip for the whole run.
    Ref<Animation> godAnime;

    Ref<Sprite> myHomeLayer;
    Ref<Sprite> labelArea;
    Ref<Sprite> mainButtons;
    Ref<IconButton> pictureBookBt;
    Ref<IconButton> friendBt;
    Ref<IconButton> optionBt;
    Ref<IconButton> symbolBt;
    Ref<Image> friendNewMark;
    Ref<SimpleButton> backBt;

    Ref<Sprite> friendHomeLayer;
    Ref<Sprite> friendArea;
    Ref<TextBox> friendName;
    Ref<TextBox> friendLvBefor;
    Ref<TextBox> friendLv;
    Ref<Image> friendBook;
    Ref<TextNumberBox> friendItemNum;
    Ref<TextBox> friendItemSlash;
    Ref<TextBox> friendItemMax;
    Ref<Sprite> friendCommentNumSp;
    Ref<TextItemNum> friendCommentNum;
    Ref<SimpleButton> friendBackBt;
    Ref<SimpleButton> nextBt;
    Ref<Tween> numTween;

    /// In the order of the server's list, and by `friendId`.
    std::vector<Ref<FriendData>> friendDatas;
    IdMap<FriendData> friendMap;
    int friendOpen = 0;
    bool fastBack = false;
    /// Null while the own home is shown.
    Ref<FriendData> nowFriendData;
    Ref<MyHomeItem> nowSymbol;
    /// 900 and the symbol's number while one arrives, else 0.
    int nowSymbolId = 0;
    /// A touch began while the symbols are looked at closely.
    bool nextFlag = false;

private:
    void buildPicture();
    void buildMenu();
    void buildFriendLayer();
    void placeLayers(Sprite* backLayer, std::initializer_list<Sprite*> layers);
    void setHomeObjects(int mode);

    bool onHomeServiceGetPlayerStatusResult(const ServiceResult& answer);
    bool onFriendServiceGetFriendHomeDataListResult(const ServiceResult& answer);
    void onAnimationComplete();
    bool homeServiceSaveCheckSymbolResult(const ServiceResult& answer);
    void onGodMessage();

    void onSymbol();
    void onTouch(TouchEvent& event);
    void onOpenComplete() {}
    void onCloseComplete();
    void onPictureBook();
    void onFriend();
    void onOption();
    void onBackPage();

    void onFriendNext();
    void onFriendBackPage();
    bool friendServiceTouchFriendHomeBonusResult(const ServiceResult& answer);
    void stopNumberFlight();
    void onMoveNumComplete();

    Ref<Tween> zoomTween;
};

} // namespace game
