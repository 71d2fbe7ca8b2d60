#pragma once

#include "game/view/ui/tutorial/ArrowMc.h"
#include "game/view/ui/tutorial/TutorialStep.h"

#include <array>

namespace game {

class PageBase;
class ServiceResult;

/// Leads a new player through the game, above every page. Screens compare `step` with `TutorialStep`, and call the
/// operation of a step when the player has done what it waits for.
class Tutorial : public Sprite {
public:
    /// The step at which the field is the player's own.
    static constexpr int EarthFieldConstStep = TutorialStep::FIRST_TUTORIAL_FINISH;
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

    /// The step at which a saved progress resumes.
    static int checkProgress(int progress);

    /// Asks the server for the saved progress.
    void init(int value = 100);
    bool progressResult(const ServiceResult& answer);
    void set_step(int value);
    /// From now on the screens are told every step.
    void setReturnPoint();
    /// Switches the main page unless it is already shown.
    static void changePage(const Ref<PageBase>& page);

    /// The prologue has ended.
    void step00_1();
    void step08(bool /*replay*/ = false) {}
    void step14(bool /*replay*/ = false) {}
    void earthReturnComplete(bool /*replay*/ = false) {}
    void secondTutorialReady(bool /*replay*/ = false) {}
    void symbolMessage10001(bool /*replay*/ = false) {}
    void symbolMessage10403(bool /*replay*/ = false) {}
    void symbolMessage10804(bool /*replay*/ = false) {}
    void symbolMessage10811(bool /*replay*/ = false) {}
    void symbolMessage10101(bool /*replay*/ = false) {}
    void symbolMessage10201(bool /*replay*/ = false) {}
    void symbolMessage10301(bool /*replay*/ = false) {}
    void symbolMessage10401(bool /*replay*/ = false) {}
    void symbolMessage10501(bool /*replay*/ = false) {}
    void symbolMessage10601(bool /*replay*/ = false) {}
    void symbolMessage10701(bool /*replay*/ = false) {}
    void symbolMessage10801(bool /*replay*/ = false) {}
    void symbolMessage10901(bool /*replay*/ = false) {}
    void symbolMessage11001(bool /*replay*/ = false) {}
    void symbolMessage11101(bool /*replay*/ = false) {}
    void symbolMessage11201(bool /*replay*/ = false) {}
    void symbolMessage11301(bool /*replay*/ = false) {}
    void symbolMessage11401(bool /*replay*/ = false) {}
    void symbolMessage11501(bool /*replay*/ = false) {}
    void symbolMessage11601(bool /*replay*/ = false) {}
    void symbolMessage11701(bool /*replay*/ = false) {}
    void symbolMessage11801(bool /*replay*/ = false) {}
    void symbolMessage11901(bool /*replay*/ = false) {}
    void symbolMessage12001(bool /*replay*/ = false) {}
    void nameInputEnd(bool /*replay*/ = false) {}
    void onEarthArrive() {}
    void earthStarting(bool /*replay*/ = false) {}
    void earthArrive(bool /*replay*/ = false) {}
    void earthGridWait(bool /*replay*/ = false) {}
    void earthGridInfo(bool /*replay*/ = false) {}
    void earthMoveSelect(bool /*replay*/ = false) {}
    void earthMoveRootSelect(bool /*replay*/ = false) {}
    void earthMoveConfirm(bool /*replay*/ = false) {}
    void earthMoveStart(bool /*replay*/ = false) {}
    void earthMoveEnd(bool /*replay*/ = false) {}
    void earthSearchStart(bool /*replay*/ = false) {}
    void earthSearchWait(bool /*replay*/ = false) {}
    void earthItemGet(bool /*replay*/ = false) {}
    void earthItemGetClose(bool /*replay*/ = false) {}
    void earthRucksackOpen(bool /*replay*/ = false) {}
    void earthRucksackOpenWait(bool /*replay*/ = false) {}
    void earthRucksackClose(bool /*replay*/ = false) {}
    void earthSetBarrier(bool /*replay*/ = false) {}
    void earthCribNotes04End(bool /*replay*/ = false) {}
    void earthReturnSelect(bool /*replay*/ = false) {}
    void earthReturnMove(bool /*replay*/ = false) {}
    void earthReturnEnd(bool /*replay*/ = false) {}
    void earthReturnConfirm(bool /*replay*/ = false) {}
    void earthReturnDetail(bool /*replay*/ = false) {}
    void earthReturnWait(bool /*replay*/ = false) {}
    void laboShowList(bool /*replay*/ = false) {}
    void laboListSelect(bool /*replay*/ = false) {}
    void laboRoulette(bool /*replay*/ = false) {}
    void laboUseCardSelect(bool /*replay*/ = false) {}
    void laboUseCardComplete(bool /*replay*/ = false) {}
    void laboRouletteStartWait(bool /*replay*/ = false) {}
    void laboRouletteStart(bool /*replay*/ = false) {}
    void laboRouletteEnd(bool /*replay*/ = false) {}
    void secondTutorialEnd(bool /*replay*/ = false) {}
    void secondTutorialComplete(bool /*replay*/ = false) {}
    void tutorialMakeSymbolCheckSymbol(bool /*replay*/ = false) {}
    void tutorialMakeSymbolShowDetail(bool /*replay*/ = false) {}
    void tutorialMakeSymbolConfirmItem01(bool /*replay*/ = false) {}
    void tutorialMakeSymbolCheckItem02(bool /*replay*/ = false) {}
    void tutorialMakeSymbolConfirmItem02(bool /*replay*/ = false) {}
    void tutorialMakeSymbol03(bool /*replay*/ = false) {}
    void step03(bool /*replay*/ = false) {}
    void step04(bool /*replay*/ = false) {}
    void step05(bool /*replay*/ = false) {}
    void secondTutorialStart(bool /*replay*/ = false) {}
    void tutorialCompleteNext(bool /*replay*/ = false) {}
    void step09(bool /*replay*/ = false) {}
    void step10(bool /*replay*/ = false) {}
    void step11(bool /*replay*/ = false) {}
    void step13(bool /*replay*/ = false) {}
    void questShowList(bool /*replay*/ = false) {}
    void questShowDetail(bool /*replay*/ = false) {}
    void questSelectNum(bool /*replay*/ = false) {}
    void questDeliveredItemWait(bool /*replay*/ = false) {}
    void questDeliveredItem(bool /*replay*/ = false) {}
    void questPushNext(bool /*replay*/ = false) {}

    int step = 0;
    /// While true the field cannot be dragged or tapped freely.
    bool EarthFieldFieldMoveWait = true;
    Ref<ArrowMc> arrow = make<ArrowMc>();

private:
    bool tutorialInit = false;
};

} // namespace game
