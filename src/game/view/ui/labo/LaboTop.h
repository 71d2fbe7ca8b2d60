#pragma once

#include "game/view/ui/page/PageBase.h"

#include <array>
#include <vector>

namespace game {

class LaboList;
class PictureButton;
class ServiceResult;
class SimpleButton;
class ToggleButton;

/// The laboratory: colour filters, a sort key and an order over the player's recipes. A recipe that the player owns
/// leads to its detail, and from there to the synthesis roulette.
class LaboTop : public PageBase {
public:
    using PageBase::PageBase;

    void init() override;
    void loadPage(bool relord = false) override;
    void startOpenTransition() override;
    void openTransitionComplete() override;
    void startCloseTransition() override;
    void pageEnd() override;
    void set_tutorial(int value) override;

    /// Leaves for the Earth page while a stage is active, else for the home page.
    void onBackPage();
    /// Hides the page while a recipe detail or the synthesis screens lie over it, and shows it again.
    void selectList();
    void clearSelectList();
    /// Rebuilds the list with the current choices and shows it at once.
    void setList();
    void btEnable(bool value);

    /// Category numbers of the filters that are on, in filter order.
    std::vector<int> filters{1, 2, 3, 4, 5};
    /// 0 owned first, 1 number, 2 name, 3 rarity.
    int sortType = 0;
    /// 0 ascending, 1 descending.
    int order = 0;
    bool isLoadList = false;
    Ref<SimpleButton> backBt;

private:
    void onFilter(ToggleButton* button);
    void onChangeSortType1();
    void onChangeSortType2();
    void onChangeSortType3();
    void onChangeSortType4();
    void changeSortType(int next);
    void onAs();
    void onDs();

    bool onHomeServiceGetSynthesisListResult(const ServiceResult& answer);
    void tryOpenList();
    void openPage();
    void onListClosed();
    void tutorialCheck();
    std::vector<Ref<PictureButton>> headerButtons() const;

    Ref<Sprite> headerArea;
    std::array<Ref<ToggleButton>, 5> filterBts;
    /// By sort key.
    std::array<Ref<ToggleButton>, 4> sortBts;
    Ref<ToggleButton> asBt;
    Ref<ToggleButton> dsBt;
    Ref<Tween> headerFade;
    Ref<Tween> backFade;
    /// From the end of the list's opening until the page starts to close.
    bool isUsable = false;
};

} // namespace game
