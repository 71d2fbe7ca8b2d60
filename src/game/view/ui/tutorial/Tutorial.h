#pragma once

#include "game/view/ui/tutorial/ArrowMc.h"
#include "game/view/ui/tutorial/TutorialStep.h"

#include <array>

namespace game {

class MessageFrame;
class NameInput;
class PageBase;
class PageSubBase;
class ServiceResult;
class SimpleButton;
struct GodMessage;
struct TutorialPlace;

/// Leads a new player through the game, above every page, and afterwards plays the god's story. Screens compare
/// `step` with `TutorialStep` and call the operation of a step when the player has done what it waits for. Every step
/// operation takes `replay`, true when a start-up brings the player back into the step: its message is then shown
/// again without being saved.
class Tutorial : public Sprite {
public:
    /// Up to this step the field is the tutorial's: a fixed view, scripted enemies, locked cancel buttons.
    static constexpr int EarthFieldConstStep = TutorialStep::FIRST_TUTORIAL_FINISH;
    /// From this step on the bar also lists the daily quests.
    static constexpr int questConstStep = TutorialStep::SECOND_TUTORIAL_COMPLETE;
    static constexpr int EarthFieldStartNode = 1;
    static constexpr int EarthFieldCanSelectNode = 12;
    /// Where the two enemies wait, and the two walks of the first.
    static constexpr std::array EarthFieldEnemyNode{22, 124};
    static constexpr std::array EarthFieldEnemyRoute01{22, 19, 16, 13, 11, 9,  7,  5,  6,  8,  10, 12,
                                                       15, 18, 21, 24, 29, 33, 37, 43, 49, 44, 38, 34,
                                                       39, 45, 50, 57, 64, 58, 51, 46, 52, 59};
    static constexpr std::array EarthFieldEnemyRoute02{5,  6,  8,  10, 12, 15, 18, 21, 24, 29, 33, 37, 43, 49,
                                                       44, 38, 34, 39, 45, 50, 57, 64, 58, 51, 46, 52, 59};
    /// The rows that stay free while their lists are locked.
    static constexpr std::string_view SEARCH_ITEM_NAME = "モチャの実";
    static constexpr std::string_view SELECT_RECIPE_NAME = "うっとりオイル";
    static constexpr std::string_view SELECT_SYMBOL_NAME = "ボンジュールの塔";
    static constexpr std::string_view SELECT_CARD_NAME = "失敗→成功（強）";

    Tutorial();

    // The controller.

    /// Drops to step 0 and asks the server for the saved progress. The value plays no part.
    void init(int value = 100);
    bool progressResult(const ServiceResult& answer);
    /// The step at which a saved progress resumes.
    static int checkProgress(int progress);
    /// From now on the screens are told every step; the present one is told and played again.
    void setReturnPoint();
    int set_step(int value);
    /// Runs the operation of the present step.
    void setStep(bool replay = false);
    bool set_isEventHandler(bool value);
    void onTouch(TouchEvent& event);
    /// Switches the main page unless it is already shown.
    void changePage(const Ref<PageBase>& mainPage, const Ref<PageSubBase>& subPage = nullptr);

    // The opening on the planet.

    void step00(bool replay = false);
    /// The prologue has ended.
    void step00_1();
    void step00_2();
    void step00_3();
    void step01(bool replay = false);
    void step02();
    void step03(bool replay = false);
    void step04(bool replay = false);
    void step05(bool replay = false);
    void step06(bool replay = false);
    void step07(bool replay = false);
    void step08(bool replay = false);
    void step09(bool replay = false);
    void step10(bool replay = false);
    void step11(bool replay = false);
    void step12(bool replay = false);
    void step13(bool replay = false);
    void step14(bool replay = false);

    // The first trip to Earth.

    /// The stage chosen at step 15 has been entered.
    void onEarthArrive();
    void earthStarting(bool replay = false);
    void earthArrive(bool replay = false);
    void earthMoveInfo(bool replay = false);
    void earthGridSelect(bool replay = false);
    void earthGridWait(bool replay = false);
    void earthGridInfo(bool replay = false);
    void earthMoveSelect(bool replay = false);
    void earthMoveRootSelect(bool replay = false);
    void earthMoveConfirm(bool replay = false);
    void earthMoveStart(bool replay = false);
    void earthMoveEnd(bool replay = false);
    void earthCribNotes01(bool replay = false);
    void earthCribNotes01End(bool replay = false);
    void earthCribNotes02(bool replay = false);
    void earthCribNotes02End(bool replay = false);
    void earthSearchStart(bool replay = false);
    void earthSearchWait(bool replay = false);
    void earthItemGet(bool replay = false);
    void earthItemGetClose(bool replay = false);
    void earthRucksackSelect(bool replay = false);
    void earthRucksackOpen(bool replay = false);
    void earthRucksackOpenWait(bool replay = false);
    void earthRucksackClose(bool replay = false);
    void earthFindEnemy(bool replay = false);
    void earthLookEnemy(bool replay = false);
    void earthGetBarrier(bool replay = false);
    void earthSetBarrierWait(bool replay = false);
    void earthSetBarrier(bool replay = false);
    void earthBarrierEnd(bool replay = false);
    void earthCribNotes03(bool replay = false);
    void earthCribNotes03End(bool replay = false);
    void earthCribNotes04(bool replay = false);
    void earthCribNotes04End(bool replay = false);
    void earthReturnSelect(bool replay = false);
    void earthReturnMove(bool replay = false);
    void earthReturnEnd(bool replay = false);
    void earthReturnConfirm(bool replay = false);
    void earthReturnDetail(bool replay = false);
    void earthReturnWait(bool replay = false);
    void earthReturnComplete(bool replay = false);

    // The first quest, the name, the end of the opening.

    void questShowList(bool replay = false);
    void questShowDetail(bool replay = false);
    void questSelectNum(bool replay = false);
    void questDeliveredItemWait(bool replay = false);
    void questDeliveredItem(bool replay = false);
    void questPushNext(bool replay = false);
    void questComplete(bool replay = false);
    void nameInputStart(bool replay = false);
    void nameInputEnd(bool replay = false);
    void nameConfirm(bool replay = false);
    void firstTutorialFinish(bool replay = false);
    void firstTutorialComplete(bool replay = false);

    // The laboratory.

    void secondTutorialReady(bool replay = false);
    void secondTutorialNext();
    void secondTutorialStart(bool replay = false);
    void laboShowList(bool replay = false);
    void laboListSelect(bool replay = false);
    void laboRouletteSelectWait(bool replay = false);
    void laboRoulette(bool replay = false);
    void laboUseCardSelectWait(bool replay = false);
    void laboUseCardSelect(bool replay = false);
    void laboUseCardComplete(bool replay = false);
    void laboRouletteStartWait(bool replay = false);
    void laboRouletteStart(bool replay = false);
    void laboRouletteEnd(bool replay = false);
    void laboRouletteComplete(bool replay = false);
    void secondTutorialEnd(bool replay = false);
    void earthCribNotes05(bool replay = false);
    void earthCribNotes05End(bool replay = false);
    void earthCribNotes06(bool replay = false);
    void earthCribNotes06End(bool replay = false);
    void secondTutorialComplete(bool replay = false);

    // The last tutorial mail, and the making of a star symbol.

    void tutorialComplete(bool replay = false);
    void onTutorialComplete();
    void tutorialCompleteNext(bool replay = false);
    void tutorialLast(bool replay);
    void tutorialMakeSymbolStart(bool replay = false);
    void tutorialMakeSymbolGoLabo(bool replay = false);
    void tutorialMakeSymbolCheckSymbol(bool replay = false);
    void tutorialMakeSymbolShowDetail(bool replay = false);
    void tutorialMakeSymbolCheckItem01(bool replay = false);
    void tutorialMakeSymbolConfirmItem01(bool replay = false);
    void tutorialMakeSymbolReturn01(bool replay = false);
    void tutorialMakeSymbolCheckItem02(bool replay = false);
    void tutorialMakeSymbolConfirmItem02(bool replay = false);
    void tutorialMakeSymbolReturn02(bool replay = false);
    void tutorialMakeSymbol03(bool replay = false);
    void tutorialMakeSymbol04(bool replay = false);
    void tutorialMakeSymbolComplete(bool replay = false);
    void tutorialMakeSymbolFinish(bool replay = false);

    // The god's story. Each message is a step of its own number.

    /// The chain that restoring star symbol `symbol` plays.
    static int symbolChain(int symbol);
    /// Whether a number is one of the god's messages or hooks.
    static bool isSymbolMessage(int id);
    void symbolMessage(int id, bool replay = false);
    /// Ends a chain.
    void symbolMessageOff();
    void symbolMessage10001(bool replay = false) { symbolMessage(10001, replay); }
    void symbolMessage10002(bool replay = false) { symbolMessage(10002, replay); }
    void symbolMessage10101(bool replay = false) { symbolMessage(10101, replay); }
    void symbolMessage10201(bool replay = false) { symbolMessage(10201, replay); }
    void symbolMessage10202(bool replay = false) { symbolMessage(10202, replay); }
    void symbolMessage10203(bool replay = false) { symbolMessage(10203, replay); }
    void symbolMessage10301(bool replay = false) { symbolMessage(10301, replay); }
    void symbolMessage10401(bool replay = false) { symbolMessage(10401, replay); }
    void symbolMessage10402(bool replay = false) { symbolMessage(10402, replay); }
    void symbolMessage10403(bool replay = false) { symbolMessage(10403, replay); }
    void symbolMessage10404(bool replay = false) { symbolMessage(10404, replay); }
    void symbolMessage10405(bool replay = false) { symbolMessage(10405, replay); }
    void symbolMessage10406(bool replay = false) { symbolMessage(10406, replay); }
    void symbolMessage10407(bool replay = false) { symbolMessage(10407, replay); }
    void symbolMessage10501(bool replay = false) { symbolMessage(10501, replay); }
    void symbolMessage10502(bool replay = false) { symbolMessage(10502, replay); }
    void symbolMessage10601(bool replay = false) { symbolMessage(10601, replay); }
    void symbolMessage10602(bool replay = false) { symbolMessage(10602, replay); }
    void symbolMessage10603(bool replay = false) { symbolMessage(10603, replay); }
    void symbolMessage10604(bool replay = false) { symbolMessage(10604, replay); }
    void symbolMessage10605(bool replay = false) { symbolMessage(10605, replay); }
    void symbolMessage10701(bool replay = false) { symbolMessage(10701, replay); }
    void symbolMessage10702(bool replay = false) { symbolMessage(10702, replay); }
    void symbolMessage10703(bool replay = false) { symbolMessage(10703, replay); }
    void symbolMessage10801(bool replay = false) { symbolMessage(10801, replay); }
    void symbolMessage10802(bool replay = false) { symbolMessage(10802, replay); }
    void symbolMessage10803(bool replay = false) { symbolMessage(10803, replay); }
    void symbolMessage10804(bool replay = false) { symbolMessage(10804, replay); }
    void symbolMessage10805(bool replay = false) { symbolMessage(10805, replay); }
    void symbolMessage10806(bool replay = false) { symbolMessage(10806, replay); }
    void symbolMessage10807(bool replay = false) { symbolMessage(10807, replay); }
    void symbolMessage10808(bool replay = false) { symbolMessage(10808, replay); }
    void symbolMessage10809(bool replay = false) { symbolMessage(10809, replay); }
    void symbolMessage10810(bool replay = false) { symbolMessage(10810, replay); }
    void symbolMessage10811(bool replay = false) { symbolMessage(10811, replay); }
    void symbolMessage10901(bool replay = false) { symbolMessage(10901, replay); }
    void symbolMessage11001(bool replay = false) { symbolMessage(11001, replay); }
    void symbolMessage11101(bool replay = false) { symbolMessage(11101, replay); }
    void symbolMessage11102(bool replay = false) { symbolMessage(11102, replay); }
    void symbolMessage11103(bool replay = false) { symbolMessage(11103, replay); }
    void symbolMessage11201(bool replay = false) { symbolMessage(11201, replay); }
    void symbolMessage11301(bool replay = false) { symbolMessage(11301, replay); }
    void symbolMessage11401(bool replay = false) { symbolMessage(11401, replay); }
    void symbolMessage11501(bool replay = false) { symbolMessage(11501, replay); }
    void symbolMessage11601(bool replay = false) { symbolMessage(11601, replay); }
    void symbolMessage11701(bool replay = false) { symbolMessage(11701, replay); }
    void symbolMessage11801(bool replay = false) { symbolMessage(11801, replay); }
    void symbolMessage11901(bool replay = false) { symbolMessage(11901, replay); }
    void symbolMessage12001(bool replay = false) { symbolMessage(12001, replay); }

    Ref<NameInput> nameInput;
    Ref<MessageFrame> messageFrame;
    /// Takes every tap away from the pages while it is shown, even at alpha 0.
    Ref<Quad> maskPlate;
    bool isEventHandler = false;
    Ref<ArrowMc> arrow;
    int step = 0;
    /// Set by the first `setReturnPoint`; from then on every step is pushed to the pages.
    bool tutorialInit = false;
    /// While true the field cannot be dragged or tapped freely, and shows no other players.
    bool EarthFieldFieldMoveWait = true;

private:
    /// Sets the step unless it is already the present one, so that the pages are told each step once.
    void enter(int value);
    /// Shows message `id` as the step's text: `plate` for a tap, at the top or the bottom of the stage.
    void say(bool replay, int id, bool plate, double plateAlpha, bool top);
    void frameOff(bool plate = false);

    // The god's messages.
    /// What a start-up does with the message that was last saved; true when nothing more is to be done.
    bool resumeGodMessage(const GodMessage& message);
    void showGodMessage(const GodMessage& message, bool replay);
    void runGodHook(const GodMessage& message, bool replay);

    // The arrow.
    void pointAt(double x, double y, bool reverse = false, bool horizontal = false, bool play = true);
    void pointAt(const TutorialPlace& place, bool play = true);
    void pointAtBuilding(const Ref<SimpleButton>& building);
    /// Points at the topmost shown button of `page` whose face is `icon`, the way `place` points; at `place` itself
    /// while the page has no such button yet.
    void pointAtButton(Sprite* page, std::string_view icon, const TutorialPlace& place);
    void pointAtNode(int nodeId);
    /// Once the route dialog has been laid out for the routes on offer.
    void pointAtRouteDecide();
    void parkArrow();

    /// Lifts the header's mail button and its badge above the mask, so that only it can be pressed.
    void liftMailButton(void (Tutorial::*onPress)());
    void dropMailButton(void (Tutorial::*onPress)());
    void onLanded();
};

} // namespace game
