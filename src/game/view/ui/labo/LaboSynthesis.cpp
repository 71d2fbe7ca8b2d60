/*
 * Runs one synthesis from the first fetch to the results page. The item box and the roulette are
 * fetched one after the other; the roulette answer fills the wheel and a set of card copies that
 * the card list shows and that later answers update in place. Starting locks the page and spins
 * the wheel while the server decides; the answer tells the wheel where to stop, and the wheel's
 * completion event starts the result clips, played in turn before the results page opens. Requests
 * end in callbacks, so the row being used or bought is kept in a member until its answer or fault
 * arrives.
 */
#include "game/view/ui/labo/LaboSynthesis.h"

#include "game/asset/Animation.h"
#include "game/asset/AnimationManager.h"
#include "game/asset/AnimationName.h"
#include "game/component/CommonPage.h"
#include "game/component/PartsManager.h"
#include "game/component/button/SimpleButton.h"
#include "game/core/GameLogic.h"
#include "game/core/SoundManager.h"
#include "game/model/datas/CardData.h"
#include "game/model/datas/RecipeData.h"
#include "game/model/datas/UserData.h"
#include "game/model/masters/MasterManager.h"
#include "game/model/transmission/ServiceResult.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/basic/BasicTop.h"
#include "game/view/ui/blank/SubBlank.h"
#include "game/view/ui/common/ListScrollPanel.h"
#include "game/view/ui/labo/LaboCardList.h"
#include "game/view/ui/labo/LaboDetail.h"
#include "game/view/ui/labo/LaboSynthesisComplete.h"
#include "game/view/ui/labo/roulette/LaboCardListItem.h"
#include "game/view/ui/labo/roulette/LaboProbability.h"
#include "game/view/ui/labo/roulette/LaboRoulette.h"
#include "game/view/ui/shop/ShopDetail.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "platform/base/Event.h"
#include "platform/clip/Clip.h"
#include "platform/controls/ScrollContainer.h"

#include <array>

namespace game {

namespace {

// Tops of the two frames; the roulette and the card list are built at the same points as their
// frames. The upper frame is 500 high from 275 and so ends at 775, two units past the top of the
// lower one.
constexpr double WHEEL_Y = 275;
constexpr double CARDS_Y = 773;

// One entry of the clip table: the animation to load and the sound requested once it has loaded.
struct ResultClip {
    AnimationName name;
    /// None for the miracle's own shows, which bring no sound.
    std::optional<SeKind> sound;
};

/// By clip index: the four outcomes by the server's value, then the six miracle shows.
constexpr std::array<ResultClip, 10> RESULT_CLIPS{{
    {AnimationName::ROULETTE04, SeKind::Failure},
    {AnimationName::ROULETTE01, SeKind::Success},
    {AnimationName::ROULETTE02, SeKind::BigSsuccess},
    {AnimationName::ROULETTE03, SeKind::Miracle},
    {AnimationName::EFFECT01, std::nullopt},
    {AnimationName::EFFECT02, std::nullopt},
    {AnimationName::EFFECT03, std::nullopt},
    {AnimationName::EFFECT04, std::nullopt},
    {AnimationName::EFFECT05, std::nullopt},
    {AnimationName::EFFECT06, std::nullopt},
}};
// animationsFor checks the server's values against these two counts before they become indexes, so
// their sum has to match the length of RESULT_CLIPS: 4 + 6 = 10. A new outcome or show needs both
// its table entry and its count.
constexpr int OUTCOMES = 4;
constexpr int MIRACLE_SHOWS = 6;

} // namespace

void LaboSynthesis::init() {
    PageSubBase::init();
    imageLayer = PartsManager::addSprite(this, 0, 0);
    PartsManager::add9ScaleFrame(imageLayer, CommonPage::LEFT, WHEEL_Y, CommonPage::WIDTH, 500, "CommonFrameBlue");
    PartsManager::add9ScaleFrame(imageLayer, CommonPage::LEFT, CARDS_Y, CommonPage::WIDTH, 374, "CommonFrameBlue");
    probability = make<LaboProbability>(this, imageLayer, CommonPage::LEFT, WHEEL_Y);
    laboCardList = make<LaboCardList>(this, CommonPage::LEFT, CARDS_Y);
    backBt = CommonPage::addBackButton(this, bind(this, &LaboSynthesis::onBackPage));
    startBt = CommonPage::addActionButton(this, "LaboTopBtStartEvolution", bind(this, &LaboSynthesis::onStart));
}

// Builds the page on first use, then undoes what the previous spin left behind: onStart turns off
// the list's scrolling and touch, and this is where they come back on.
void LaboSynthesis::setData(const Ref<RecipeData>& recipeData, int /*synthesisNum*/) {
    if (!initFlag) {
        init();
    }
    laboCardList->scrollPanel->scroller->set_isEnabled(true);
    laboCardList->set_touchable(true);
    probability->reset();
    data = recipeData;
    // Neither button can be pressed while the two fetches run; tutorialLock sets their tutorial
    // state once the roulette answer is in.
    startBt->set_isEnabled(false);
    backBt->set_isEnabled(false);
    // The roulette is requested from this request's callback, not beside it, so the player's items
    // are up to date before the cards are shown.
    GameConfig::transmission->homeServiceGetPlayerItemBox(
        bind(this, &LaboSynthesis::onHomeServiceGetPlayerItemBoxResult));
}

// The card list opens after the page's own transition. This does not wait for the fetches, so the
// rows may be handed over before or after it.
void LaboSynthesis::openTransitionComplete() {
    PageSubBase::openTransitionComplete();
    laboCardList->open();
}

bool LaboSynthesis::onHomeServiceGetPlayerItemBoxResult(const ServiceResult& answer) {
    if (!answer.succeeded()) {
        GameConfig::gameLogic->resultError(answer);
        return false;
    }
    GameConfig::userData->setItemDatas(answer);
    // The recipe is read when the box answer arrives, so it is the one that setData stored last.
    GameConfig::transmission->laboServiceGetRoulette(data->id,
                                                     bind(this, &LaboSynthesis::onHomeServiceGetRouletteResult));
    return true;
}

bool LaboSynthesis::onHomeServiceGetRouletteResult(const ServiceResult& answer) {
    if (!answer.succeeded()) {
        GameConfig::gameLogic->resultError(answer);
        return false;
    }
    probability->setData(answer);
    // The copies are thrown away and rebuilt for each roulette answer, which clears the counts and
    // flags of the recipe before.
    tempCardList.clear();
    tempCardMap.clear();
    for (const Ref<CardData>& master : GameConfig::master->cardMaster.list) {
        // Counts and flags are written on clones, so the master's shared entries stay as they are.
        const auto card = master->cloneAs<CardData>();
        // readCardList can clear this flag but does not set it, so it has to start out true.
        card->isUse = true;
        tempCardList.push_back(card);
        // The map holds the same object as the list. A count written through the map therefore
        // shows in the list without a second update.
        tempCardMap[card->id] = card;
    }
    readCardList(answer["cardList"]);
    laboCardList->setData(tempCardList);
    PageManager::waitWindow->wait(false);
    tutorialLock();
    return true;
}

// Copies the server's holdings into the card copies, after the roulette answer and after each card
// used. A row with card_id 12, hold 3 and isUse 0 sets the NORMAL count of card 12 to 3 and marks
// it unusable. Cards without a row keep what they had. Callers pass tempCardList to the card list
// afterwards.
void LaboSynthesis::readCardList(const Value& cardList) {
    cardMap.clear();
    for (const Value& row : cardList.items()) {
        const int id = row["card_id"].toInt();
        cardMap[id] = row;
        const auto found = tempCardMap.find(id);
        // A card that the master lacks has no copy to update; its raw row still stays in cardMap.
        if (found == tempCardMap.end()) {
            continue;
        }
        found->second->num[BaseData::NORMAL] = row["hold"].toInt();
        // Absent counts as usable; a zero in any form does not.
        if (row.has("isUse") && row["isUse"].equalsZero()) {
            found->second->isUse = false;
        }
    }
}

// Decides by the tutorial's progress which buttons it holds. Up to LABO_ROULETTE_SELECT_WAIT it
// holds both; from there to LABO_ROULETTE_START_WAIT the back button stays held and the start
// button is let go when that last step is reached; later steps hold neither.
void LaboSynthesis::tutorialLock() {
    const Ref<Tutorial>& tutorial = GameConfig::tutorial;
    if (tutorial->step <= TutorialStep::LABO_ROULETTE_SELECT_WAIT) {
        tutorial->laboRoulette();
        backBt->set_isTutorial(true);
        startBt->set_isTutorial(true);
    } else if (tutorial->step <= TutorialStep::LABO_ROULETTE_START_WAIT) {
        backBt->set_isTutorial(true);
        startBt->set_isTutorial(tutorial->step < TutorialStep::LABO_ROULETTE_START_WAIT);
    } else {
        backBt->set_isTutorial(false);
        startBt->set_isTutorial(false);
    }
}

void LaboSynthesis::set_tutorial(int value) {
    // The start button does not exist before init, hence the initFlag test. Steps after
    // LABO_ROULETTE_START_WAIT leave the button as it is.
    if (value <= TutorialStep::LABO_ROULETTE_START_WAIT && initFlag) {
        startBt->set_isTutorial(value < TutorialStep::LABO_ROULETTE_START_WAIT);
    }
    PageSubBase::set_tutorial(value);
}

void LaboSynthesis::useCard(LaboCardListItem* item) {
    if (GameConfig::tutorial->step == TutorialStep::LABO_USE_CARD_SELECT) {
        item->set_isTutorial(true);
    }
    // Stored before the request goes out, because the answer finds the row to update through this
    // member.
    useCardItem = item;
    GameConfig::transmission->laboServiceUseCard(data->id, item->data->id,
                                                 bind(this, &LaboSynthesis::onHomeServiceUseCardResult),
                                                 bind(this, &LaboSynthesis::onUseCardFault));
}

// Forgets the row, as a refused answer does, so that no later answer acts on it.
void LaboSynthesis::onUseCardFault() {
    useCardItem = nullptr;
}

bool LaboSynthesis::onHomeServiceUseCardResult(const ServiceResult& answer) {
    if (!answer.succeeded()) {
        GameConfig::gameLogic->resultError(answer);
        useCardItem = nullptr;
        return false;
    }
    probability->setData(answer);
    if (GameConfig::tutorial->step == TutorialStep::LABO_USE_CARD_SELECT) {
        GameConfig::tutorial->laboUseCardComplete();
    }
    probability->setCardArea(answer["stopArea"].toInt());
    readCardList(answer["cardList"]);
    // The row is gone if the fault callback ran; the wheel and the counts are updated all the
    // same.
    if (useCardItem) {
        useCardItem->useCard();
        useCardItem = nullptr;
    }
    laboCardList->setData(tempCardList);
    GameConfig::soundManager->seRequest(SeKind::Card);
    PageManager::waitWindow->wait(false);
    return true;
}

void LaboSynthesis::onBuyCard(LaboCardListItem* item) {
    PageManager::shopDetail->setData(item->data, 0, true);
    MainView::instance->overlaySubPage(PageManager::shopDetail);
}

void LaboSynthesis::buyCard(LaboCardListItem* item) {
    // The answer reads buyNum from this row again to raise the holding, so the number must not
    // change while the request is under way.
    buyCardItem = item;
    GameConfig::transmission->shopServiceBuyCard(item->data->id, item->buyNum,
                                                 bind(this, &LaboSynthesis::onShopServiceBuyCardResult),
                                                 bind(this, &LaboSynthesis::onBuyCardFault));
}

void LaboSynthesis::onBuyCardFault() {
    buyCardItem = nullptr;
}

bool LaboSynthesis::onShopServiceBuyCardResult(const ServiceResult& answer) {
    if (!answer.succeeded()) {
        GameConfig::gameLogic->resultError(answer);
        buyCardItem = nullptr;
        return false;
    }
    // The purchase is booked locally instead of fetching the box again: holding 3 and buying 2
    // gives 5.
    if (buyCardItem) {
        const Ref<BaseData>& card = buyCardItem->data;
        Ref<BaseData> held = GameConfig::userData->itemMap.get(card->id);
        if (held) {
            held->num[BaseData::NORMAL] += buyCardItem->buyNum;
        } else {
            // A first purchase gets its own clone, so that the holding's count is not written onto
            // the row's card. The clone goes into both the map and the list as one object; a later
            // purchase found through the map then changes the list's entry too.
            held = card->clone();
            held->num = {buyCardItem->buyNum, 0};
            GameConfig::userData->itemMap.set(card->id, held);
            GameConfig::userData->itemDatas.push_back(held);
        }
        buyCardItem->buyCard();
        buyCardItem = nullptr;
    }
    // The balance is taken from the answer as it stands, not worked out from a price.
    GameConfig::userData->status->spica = answer["kakinStone"].toInt();
    PageManager::basic->setSpica(GameConfig::userData->status->spica);
    GameConfig::soundManager->seRequest(SeKind::Buy);
    PageManager::waitWindow->wait(false);
    return true;
}

void LaboSynthesis::onStart() {
    if (GameConfig::tutorial->step == TutorialStep::LABO_ROULETTE_START_WAIT) {
        GameConfig::tutorial->laboRouletteStart();
    }
    // From here no card may be used or bought, since that would reshape a wheel already in motion.
    laboCardList->scrollPanel->scroller->set_isEnabled(false);
    laboCardList->set_touchable(false);
    startBt->set_isEnabled(false);
    backBt->set_isEnabled(false);
    // The wheel starts before the request, so it is already turning while the answer is awaited.
    probability->start();
    GameConfig::transmission->laboServiceExecuteSynthesis(
        data->id, 1, bind(this, &LaboSynthesis::onHomeServiceExecuteSynthesisResult));
}

std::vector<int> LaboSynthesis::animationsFor(const Value& outcome, const Value& miracle) {
    std::vector<int> list;
    const int area = outcome.toInt();
    // The type is checked as well as the range: a missing outcome that converted to 0 would
    // otherwise play the failure clip.
    if (outcome.isNumber() && area >= 0 && area < OUTCOMES) {
        list.push_back(area);
    }
    if (!miracle.isNone()) {
        const int id = miracle["id"].toInt();
        if (id > 0 && id <= MIRACLE_SHOWS) {
            // Ids 1 to 6 land on clip indexes 4 to 9, behind the outcomes. Outcome 3 with miracle
            // id 2 gives the list 3, 5: ROULETTE03, then EFFECT02.
            list.push_back(id + OUTCOMES - 1);
        }
    }
    return list;
}

bool LaboSynthesis::onHomeServiceExecuteSynthesisResult(const ServiceResult& answer) {
    // Registered before the wheel is told to stop, so that its completion cannot pass unheard.
    probability->addEventListener(Event::COMPLETE, bind(this, &LaboSynthesis::onSpinComplete));
    if (!answer.succeeded()) {
        GameConfig::gameLogic->resultError(answer);
        return false;
    }
    probability->stop(answer["juddeAreaKey"].toInt());
    // The results page gets its data while the wheel is still running out, so its own fetch
    // overlaps the animation.
    PageManager::laboSynthesisComplete->setData(answer);
    miracle = answer["miracle"];
    animationList = animationsFor(answer["juddeArea"], miracle);
    PageManager::waitWindow->wait(false);
    return true;
}

void LaboSynthesis::onSpinComplete() {
    // Each synthesis answer adds this listener, so it is taken off here; left on, the next spin
    // would start the clips twice.
    probability->removeEventListener(Event::COMPLETE, bind(this, &LaboSynthesis::onSpinComplete));
    playClip(0);
}

// Plays the clip at this place of animationList; onClipEnd calls it again with the next one. With
// the list 3, 5 it runs for positions 0 and 1, and position 2 ends the show. An empty list goes
// straight to the results.
void LaboSynthesis::playClip(size_t position) {
    if (position >= animationList.size()) {
        endAnimation();
        return;
    }
    playingPosition = position;
    const ResultClip& clip = RESULT_CLIPS.at(animationList.at(position));
    playing = GameConfig::animationManager->getAnimation(clip.name);
    // The clip exists only after loading, so placing and playing it wait for this callback. The
    // table entry is captured by value.
    playing->loadAnimation(bind(this, [this, clip] {
        if (clip.sound) {
            GameConfig::soundManager->seRequest(*clip.sound);
        }
        playingClip = playing->mc;
        PartsManager::place(this, playingClip, 0, 0);
        playingClip->addEventListener(Clip::SEQUENCE_END, bind(this, &LaboSynthesis::onClipEnd));
        playingClip->setSequence("start");
        playingClip->play();
    }));
}

void LaboSynthesis::onClipEnd() {
    if (playingClip) {
        // The listener comes off before the clip is dropped, so that playing the same clip again
        // would not advance the show twice.
        playingClip->removeEventListener(Clip::SEQUENCE_END, bind(this, &LaboSynthesis::onClipEnd));
        playingClip->stop();
        playingClip->removeFromParent();
        playingClip = nullptr;
    }
    playClip(playingPosition + 1);
}

// The results page was filled when the synthesis answer came, so it only has to be shown.
void LaboSynthesis::endAnimation() {
    changeSubPage(PageManager::laboSynthesisComplete);
    if (GameConfig::tutorial->step == TutorialStep::LABO_ROULETTE_START) {
        GameConfig::tutorial->laboRouletteEnd();
    }
    LaboRoulette::showLayersBehind(true);
}

void LaboSynthesis::onBackPage() {
    probability->close();
    laboCardList->close();
    // Enabled before the detail page returns, so that the player can start the synthesis from
    // there again.
    PageManager::laboDetail->synthesisBt->set_isEnabled(true);
    changeSubPage(PageManager::laboDetail);
}

} // namespace game
