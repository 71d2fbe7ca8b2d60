#pragma once

#include "game/view/ui/page/Page.h"

#include <array>

namespace game {

class SimpleButton;
class TextBox;

/// The header: level, name, season, stamina, coins and gems, and the buttons of the message box, the quest board and
/// the item box. Between server answers it adds the stamina points itself.
class BasicTop : public Page {
public:
    using Page::Page;

    void init() override;
    /// The header lives for the whole run.
    void dispose() override {}

    /// Shows the player status, all but the stamina itself.
    void setUser();
    /// Also writes the name into the player status.
    void setUserName(std::string_view name);
    void setLevel(int level);
    /// Lays out the row of level, name and ID.
    void nameDraw();
    void setMoney(int value);
    void setSpica(int value);
    void setSeason(int month, int season);
    void setEnergyMax(int value);
    /// Also writes the value, unclamped, into the player status.
    void setEnergy(int value);
    /// Takes the seconds until the next stamina point, and adds the point when they turn over to 60.
    void energyTimer(int value);

    /// Enabling leaves out the buttons that the tutorial has locked.
    void set_isEnable(bool value);
    /// Keeps the value, and locks or frees the buttons by the tutorial's present step.
    void set_tutorial(int value);

    /// These slide the header onto and off the stage.
    void show();
    void hide();
    /// Enables the buttons that the tutorial has not locked.
    void showTransitionComplete();
    /// The buttons stay disabled while the header is away.
    void hideTransitionComplete() {}
    /// The header has nothing to do each frame.
    void update() {}
    void goBack() { dispatchEvent("onBack"); }

    void onOption();
    void onMail();
    void onItem();
    void onForum();

    /// The stamina and its maximum as shown.
    int energy = 0;
    int energyMax = 0;
    bool isEnable = false;
    int tutorial = 0;
    /// The header's y when slid away and when shown.
    static constexpr double hidePositionY = -186;
    static constexpr double showPositionY = 0;

    Ref<SimpleButton> mailBt;
    Ref<SimpleButton> forumBt;
    Ref<SimpleButton> itemBt;
    Ref<Image> mailNewMark;
    Ref<Image> forumMark;
    /// Where the buttons and their badges belong; the tutorial borrows them from here.
    Ref<Sprite> buttonLayer;
    Ref<Sprite> batchLayer;

private:
    void buildBackground();
    void buildIcons(Sprite* imageLayer);
    void buildButtons(Sprite* imageLayer);
    void buildTexts();
    void placeEnergyText();
    void enableButtons(bool value);
    void slideTo(double y);

    /// The countdown last received.
    int nowTime = -1;
    Ref<Image> energyBar;
    std::array<Ref<Image>, 4> seasonIcon;
    /// The season icon shown; null for a season without one.
    Ref<Image> nowSeason;
    Ref<TextBox> levelLabel;
    Ref<TextBox> levelText;
    Ref<TextBox> starText;
    Ref<TextBox> nameText;
    Ref<TextBox> idText;
    Ref<TextBox> monthText;
    Ref<TextBox> energyText;
    Ref<TextBox> energyMaxText;
    Ref<TextBox> countdownText;
    Ref<TextBox> moneyText;
    Ref<TextBox> spicaText;
    Ref<Tween> slide;
};

} // namespace game
