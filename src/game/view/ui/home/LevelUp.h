#pragma once

#include "game/view/ui/home/CelebrationPage.h"

#include <array>

namespace game {

class SimpleButton;
class TextBox;

/// Celebrates a new area level: names the stage that has opened, and offers to share the news.
class LevelUp : public CelebrationPage {
public:
    explicit LevelUp(std::string name);

    void init() override;
    /// Prepares the screen; the caller then opens it.
    void setLevel(int level);
    /// Also gives the header and the space view their touches back, which the ending leaves to this screen.
    void pageEnd() override;

    /// Sharing disables the button that was pressed, until the next level-up.
    Ref<SimpleButton> tweetBt;
    Ref<SimpleButton> faceBookBt;

private:
    void buildButtons();
    void buildLevelRow();
    void setLevelRow(int level);
    /// The holders that pop in together.
    std::array<Ref<Sprite>, 5> popUps() const;

    void begin() override;
    void onLoop() override;

    void onClosePage();
    void onTweet();
    void onFacebook();

    int nextLv = 0;
    Ref<Sprite> frame;
    Ref<TextBox> textA;
    Ref<TextBox> textB;
    /// Where each line comes to rest, centred on the stage.
    double endA = 0;
    double endB = 0;
    Ref<Sprite> closeBt;
    Ref<Sprite> tweetSp;
    Ref<Sprite> faceBookSp;
    Ref<Sprite> balloon;

    Ref<Sprite> lvLayer;
    Ref<Sprite> lvSp;
    Ref<TextBox> lvText;
    Ref<TextBox> lvNum;
    Ref<Image> lvArrow;
    Ref<Sprite> newLvNumLayer;
    Ref<TextBox> newLvNum;

    Ref<Tween> presentation;
};

} // namespace game
