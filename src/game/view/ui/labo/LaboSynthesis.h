#pragma once

#include "game/view/ui/page/PageSubBase.h"
#include "platform/base/Value.h"

#include <map>
#include <vector>

namespace game {

class Animation;
class BaseData;
class CardData;
class LaboCardList;
class LaboCardListItem;
class LaboProbability;
class RecipeData;
class ServiceResult;
class SimpleButton;

/// Makes one piece of a recipe on the roulette. The server fills the wheel, reshapes it for each card used, and names
/// the degree where the cursor stops; the page spins there, plays the outcome and moves on to the results.
class LaboSynthesis : public PageSubBase {
public:
    using PageSubBase::PageSubBase;

    void init() override;
    /// Every synthesis makes one piece, whatever `synthesisNum` says.
    void setData(const Ref<RecipeData>& recipeData, int synthesisNum);
    void useCard(LaboCardListItem* item);
    /// Offers the shop's purchase of the row's card.
    void onBuyCard(LaboCardListItem* item);
    /// Buys the row's `buyNum` cards.
    void buyCard(LaboCardListItem* item);
    void set_tutorial(int value) override;
    void openTransitionComplete() override;

    /// The clips that an answer's outcome and miracle call for, by clip index; values without a clip are left out.
    static std::vector<int> animationsFor(const Value& outcome, const Value& miracle);

    Ref<RecipeData> data;
    /// The cards that the roulette can use; null until the page is built.
    Ref<LaboCardList> laboCardList;
    Ref<LaboProbability> probability;
    Ref<SimpleButton> startBt;
    Ref<SimpleButton> backBt;
    Ref<Sprite> imageLayer;
    /// One copy of every card of the master, in its order, and the same by identifier.
    std::vector<Ref<BaseData>> tempCardList;
    std::map<int, Ref<CardData>> tempCardMap;
    /// The latest answer's rows by card.
    std::map<int, Value> cardMap;
    Ref<LaboCardListItem> useCardItem;
    Ref<LaboCardListItem> buyCardItem;
    std::vector<int> animationList;
    Value miracle;

private:
    bool onHomeServiceGetPlayerItemBoxResult(const ServiceResult& answer);
    bool onHomeServiceGetRouletteResult(const ServiceResult& answer);
    bool onHomeServiceUseCardResult(const ServiceResult& answer);
    bool onHomeServiceExecuteSynthesisResult(const ServiceResult& answer);
    bool onShopServiceBuyCardResult(const ServiceResult& answer);
    void onUseCardFault();
    void onBuyCardFault();

    void readCardList(const Value& cardList);
    void tutorialLock();
    void onStart();
    void onBackPage();
    void onSpinComplete();
    void playClip(size_t position);
    void onClipEnd();
    void endAnimation();

    Ref<Animation> playing;
    Ref<Clip> playingClip;
    size_t playingPosition = 0;
};

} // namespace game
