#pragma once

#include "game/Prelude.h"
#include "game/model/types/ItemType.h"
#include "platform/display/Sprite.h"

#include <array>

namespace game {

class BaseData;
class EarthRucksackPage;
class EarthRucksackToggleButton;
class SimpleButton;
class TextBox;

/// A rucksack's slots, ten to a page, with arrows to turn the pages and the count held against the limit. A tap on a
/// slot reaches the tile there on the page shown; what it does depends on the grid's mode.
class EarthRucksackContainer : public Sprite {
public:
    static constexpr int PAGE_MAX = 12;
    static constexpr double WIDTH = 670;

    /// `btFlag` draws a separator under the slots; `friendFlag` makes it a grid of another player's rucksack.
    EarthRucksackContainer(Sprite* parent, double x, double y, bool btFlag, ItemType kind, bool friendFlag = false);

    void setData(const std::vector<Ref<BaseData>>& list);
    void clearData();
    void drawNum();
    void clearSelect();
    void reDraw();
    void set_dumpMode(bool value);
    void set_deliveryMode(bool value);
    void set_coaxMode(bool value);
    void dispose() override;

    const ItemType itemType;
    std::vector<Ref<EarthRucksackPage>> pages;
    int pageMax;
    int nowPage = 1;
    int nowPageMax = 0;
    std::vector<Ref<BaseData>> data;
    /// Another player's limits; 0 counts against the player's own.
    int itemLimit = 0;
    int cardLimit = 0;
    const bool friendFlag;
    bool dumpMode = false;
    bool deliveryMode = false;
    bool coaxMode = false;
    std::array<Ref<EarthRucksackToggleButton>, 10> frameButtons;
    std::array<Ref<EarthRucksackToggleButton>, 10> frameButtons2;
    Ref<Sprite> frameButtonLayer;
    Ref<Sprite> frameButtonLayer2;
    Ref<TextBox> countNavi;
    Ref<SimpleButton> leftBt;
    Ref<SimpleButton> rightBt;
    Ref<TextBox> pageNavi;
    Ref<TextBox> headline;

private:
    void onLeft();
    void onRight();
    void onCardClick(int slot);
    void showPlainFrames(bool value);
    int get_limit() const;
};

} // namespace game
