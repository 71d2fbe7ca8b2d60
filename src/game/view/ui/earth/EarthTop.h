#pragma once

#include "game/model/IdMap.h"
#include "game/view/ui/earth/BarrierButton.h"
#include "game/view/ui/earth/RouteMessageDialog.h"
#include "game/view/ui/earth/RucksackButton.h"
#include "game/view/ui/page/PageBase.h"

#include <optional>

namespace game {

class Animation;
class BaseData;
class CharacterManager;
class EarthGetCardDialog;
class EarthGetItemDialog;
class EarthLostDialog;
class EarthRaidDialog;
class EarthRetireDialog;
class EarthStaminaDialog;
class FriendInformation;
class IconButton;
class InitializeData;
class Node;
class ServiceResult;
class SimpleButton;
class TextBox;
enum class BlockType;

/// The page over an Earth stage: the stage's name, the column of actions on the right, the menu on the left and the
/// stage's small dialogs. It turns taps into calls of the game logic, which answers through the operations below.
class EarthTop : public PageBase {
public:
    using PageBase::PageBase;

    void init() override;
    /// The page lives for the whole run.
    void dispose() override {}
    void loadPage(bool relord = false) override;
    void pageStart() override;
    void pageEnd() override;
    void set_tutorial(int value) override;

    // Entering a stage.

    /// Loads the stage's map; the page's `Event::COMPLETE` follows once it is read.
    void setMap(int mapId);
    void setDialogAnimation(const Ref<CharacterManager>& manager);
    /// Plays the opening clip, at whose end the stage begins.
    void start();
    /// Tells what enemies took while the player was away.
    void lostItems(const Ref<InitializeData>& data);

    // The columns.

    void changeButtonType(BlockType type);
    void set_mainButtonVisible(bool value);
    void reOpenButtons(bool value = false);
    /// Hides the dialogs and the columns while another screen takes over; their open flags stay.
    void clearDialog();
    /// Slide the side columns out of the way and back. `fast` changes nothing.
    void hiddenMenu(bool fast = false);
    void visibleMenu(bool fast = false);

    // Results and dialogs.

    void getItem(const Value& list);
    void getCard(const Value& list);
    void openGetItemDialog();
    void openGetCardDialog();
    void openStaminaDialog();
    void raidItem(const std::vector<Ref<BaseData>>& lost);
    void okCallBack();
    void raidCallBack();
    void retireCallBack();

    // Navigation.

    void onMove();
    void onSearch();
    void onMoveCancel();
    void onRuck();
    void onBuy();
    void onReturn();
    void onRetire();
    void onMenu();
    void onLabo();
    void onShop();
    void onSystem();
    /// Opens the rucksack from outside the column.
    void openRuck();
    /// The warp tool flies home from wherever the player stands.
    void warp();
    void onGridInformation(const Ref<Node>& node, const std::vector<Ref<FriendInformation>>& friends);
    /// Leaves the stage for the home page.
    void onBackPage();

    BlockType nowBlockType{};
    bool isSetMap = false;
    bool isReturn = false;
    bool isMenuOpen = false;
    bool mainButtonVisible = false;

    /// These exist from the start, since the game logic and other screens reach them before the page is built.
    Ref<Sprite> subButtons = make<Sprite>();
    Ref<RouteMessageDialog> routeMessageDialog = make<RouteMessageDialog>();
    Ref<BarrierButton> barrierBt = make<BarrierButton>();
    Ref<RucksackButton> ruckBt = make<RucksackButton>();

    Ref<Sprite> baseLayer;
    Ref<Sprite> nameRightLayer;
    Ref<Sprite> buttonLayer;
    Ref<Sprite> rightLayer;
    Ref<Sprite> leftLayer;
    Ref<Sprite> mainButtons;
    Ref<Sprite> homeButtonLayer;
    Ref<Sprite> menuButtons;
    Ref<Sprite> homeButtons;
    Ref<Image> nameBack;
    Ref<TextBox> nameBox;

    Ref<IconButton> moveBt;
    Ref<IconButton> returnBt;
    Ref<IconButton> searchBt;
    Ref<IconButton> buyBt;
    Ref<IconButton> moveCancelBt;
    Ref<SimpleButton> laboBt;
    Ref<SimpleButton> shopBt;
    Ref<SimpleButton> systemBt;
    Ref<SimpleButton> retireBt;
    Ref<SimpleButton> menuBt;

    Ref<Quad> blackBoard;
    Ref<EarthStaminaDialog> staminaDialog;
    Ref<EarthGetCardDialog> getCardDialog;
    Ref<EarthGetItemDialog> getItemDialog;
    Ref<EarthRaidDialog> raidDialog;
    Ref<EarthLostDialog> lostDialog;
    Ref<EarthRetireDialog> retireDialog;

    Ref<CharacterManager> characterManager;
    Ref<Animation> startAnimation;

private:
    /// The column of actions on the right, and the cancel button that replaces it while the unit walks.
    void buildActions();
    Ref<IconButton> addActionButton(Sprite* parent, double y, std::string_view icon, std::string_view label,
                                    void (EarthTop::*tap)());
    /// The menu on the left, folded behind its button.
    void buildMenu();
    /// The stage's small dialogs over a shared dark board.
    void buildDialogs();
    void layOut();
    void tutorialCheck();
    void menuOpen();
    void menuClose();
    void menuOff();
    void moveMenu(bool open);
    void slideSides(double offset);
    /// Turns found rows into master copies and plays the find clip over the player.
    template <class Record>
    std::optional<std::vector<Ref<BaseData>>> foundRecords(const Value& list, std::string_view idField,
                                                           const IdMap<Record>& master);
    void setMapComplete();
    void playOpening();
    void onStartEnd();
    void onEndStartEnd();
    bool stageServiceStageRetireResult(const ServiceResult& answer);

    Ref<Tween> hideTween;
    Ref<Tween> showTween;
    Ref<Tween> effectTween;
};

} // namespace game
