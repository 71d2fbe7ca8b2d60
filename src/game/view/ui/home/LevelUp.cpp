/*
 * Stages the area level-up screen in two steps, a reset and a timed entrance. setLevel puts the
 * parts in their hidden starting state, writes the texts for the level and asks for the clip;
 * begin plays the clip, and onLoop starts the tweens that bring the parts in. HomeTop calls
 * setLevel before it opens the page, and pageEnd reports back to HomeTop so that a waiting planet
 * level-up can follow.
 */
#include "game/view/ui/home/LevelUp.h"

#include "game/component/Centered.h"
#include "game/component/CommonPage.h"
#include "game/component/PartsManager.h"
#include "game/component/button/SimpleButton.h"
#include "game/component/text/TextBox.h"
#include "game/model/masters/MasterManager.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/basic/BasicTop.h"
#include "game/view/ui/blank/SubBlank.h"
#include "game/view/ui/home/Cosmos.h"
#include "game/view/ui/home/HomeTop.h"
#include "game/view/ui/social/SocialMedia.h"
#include "platform/controls/SlicedImage.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"

namespace game {

namespace {

/// The presentation is timed in beats of this many seconds.
constexpr double BEAT = 0.066;
constexpr double BUTTON_Y = 919;

// Start and length are both counted in beats: beat 7 with a length of 6 starts after 0.462 s and
// takes 0.396 s.
Ref<Tween> onBeat(int beat, const Ref<DisplayObject>& target, Tween::Goals goals, int beats) {
    return Tween::delay(Tween::to(target, std::move(goals), beats * BEAT, Ease::BACK_OUT), beat * BEAT);
}

Ref<Tween> slideIn(int beat, const Ref<TextBox>& line, double end) {
    return onBeat(beat, line, {{Property::X, end}, {Property::ALPHA, 1}}, 6);
}

} // namespace

LevelUp::LevelUp(std::string name) : CelebrationPage(std::move(name), AnimationName::LEVELUP) {}

void LevelUp::init() {
    CelebrationPage::init();
    frame = addCentered(this, 360, 640, PartsManager::add9ScaleFrame(nullptr, 0, 0, 600, 380, "CommonFrameBlue"));
    textA = PartsManager::addTextBox(this, 0, 568, GameConfig::stageWidth, 38, 38);
    textB = PartsManager::addTextBox(this, 0, 683, GameConfig::stageWidth, 38, 38);
    buildButtons();
    buildLevelRow();
}

void LevelUp::buildButtons() {
    closeBt =
        addCentered(this, 135, BUTTON_Y, CommonPage::addCloseButton(this, bind(this, &LevelUp::onClosePage)), true);

    tweetBt = make<SimpleButton>(this, 0, 0, "", "TwitterIcon", bind(this, &LevelUp::onTweet));
    tweetSp = addCentered(this, 472, BUTTON_Y, tweetBt, true);
    faceBookBt = make<SimpleButton>(this, 0, 0, "", "FacebookIcon", bind(this, &LevelUp::onFacebook));
    faceBookSp = addCentered(this, 624, BUTTON_Y, faceBookBt, true);

    balloon = addCenteredImage(this, 510, 1021, "LebelUpFrameBlue");
    // A little below the middle: the balloon's tails take up its top.
    addCenteredImage(balloon, 0, 10, "LevelUpLabelOnlyNow");
}

// lvLayer takes the pop-in scale, while lvSp inside it is shifted to centre the row. The new
// number has a layer of its own, so it can shrink into place and fade in apart from the rest.
void LevelUp::buildLevelRow() {
    lvLayer = PartsManager::addSprite(this, 360, 379);
    lvSp = PartsManager::addSprite(lvLayer, 0, 0);
    lvText = PartsManager::addTextBox(lvSp, 0, -30, 100, 60, 60, GameConfig::COLOR_BLUE, "LV.");
    lvNum = PartsManager::addTextBox(lvSp, 0, -30, 100, 60, 60);
    lvArrow = PartsManager::addImage(lvSp, 0, 0, "LaboTopArrowOrange");
    lvArrow->set_y(-lvArrow->get_height() / 2);
    newLvNumLayer = PartsManager::addSprite(lvSp, 0, 0);
    newLvNum = PartsManager::addTextBox(newLvNumLayer, 16, -42, 100, 80, 80, GameConfig::COLOR_GREEN);
}

// setLevel hides these holders and onLoop settles them, so a part added to the list gets both.
std::array<Ref<Sprite>, 5> LevelUp::popUps() const {
    return {closeBt, tweetSp, faceBookSp, balloon, lvLayer};
}

void LevelUp::setLevel(int level) {
    if (!initFlag) {
        init();
    }
    // A presentation still running would go on moving the parts that are reset below.
    Tween::stop(presentation);
    for (const auto& holder : popUps()) {
        holder->set_alpha(0);
        holder->set_scale(1.2);
    }
    tweetBt->set_isEnabled(true);
    faceBookBt->set_isEnabled(true);
    frame->set_scale(0);
    // Undoes the climb to -384 that onLoop gives the clip.
    anime->moveTo(0, 0);

    const auto stage = GameConfig::master->stageMaster.map.get(level);
    // A level without a stage record leaves the brackets empty.
    const std::string name = "『" + (stage ? stage->name : "") + "』";
    textA->set_text(name + "が開放されました。");
    textB->set_text(name + "で新たなレシピの販売開始！");
    // Measured after the texts are set, since the width depends on the stage name. On a stage 720
    // wide, a line of 500 would rest at 110.
    endA = (GameConfig::stageWidth - textA->get_width()) / 2;
    endB = (GameConfig::stageWidth - textB->get_width()) / 2;
    for (const auto& line : {textA, textB}) {
        line->set_alpha(0);
        // The lines wait at the right edge, from where slideIn brings them to endA and endB.
        line->set_x(GameConfig::stageWidth);
    }
    setLevelRow(level);

    nextLv = level;
    loadClip();
}

void LevelUp::setLevelRow(int level) {
    // The row reads from old to new: for level 5 it shows 4, the arrow and 5.
    lvNum->set_text(std::to_string(level - 1));
    newLvNum->set_text(std::to_string(level));
    // Placed from left to right, because a part stands at the end of the one before it, and the
    // numbers change in width.
    PartsManager::placeAfter(lvNum, lvText, 0);
    PartsManager::placeAfter(lvArrow, lvNum, 20);
    PartsManager::placeAfter(newLvNumLayer, lvArrow, 0);
    // The row is centred as it will come to rest.
    newLvNumLayer->set_scale(1);
    lvSp->set_x(-lvSp->get_width() / 2);
    newLvNumLayer->set_scale(1.4);
    newLvNumLayer->set_alpha(0);
}

void LevelUp::begin() {
    playClip();
}

void LevelUp::onLoop() {
    using enum Property;
    const Tween::Goals settled{{SCALE, 1}, {ALPHA, 1}};
    std::vector parts{
        onBeat(0, anime, {{Y, -384}}, 10), onBeat(7, frame, {{SCALE, 1}}, 6),      slideIn(9, textA, endA),
        slideIn(11, textB, endB),          onBeat(27, newLvNumLayer, settled, 10),
    };
    for (const auto& holder : popUps()) {
        parts.push_back(onBeat(22, holder, settled, 4));
    }
    // The whole set waits 10 beats first. The level row pops in during beats 22 to 26 and the new
    // number follows during 27 to 37, so the last tween ends 47 beats, about 3.1 s, after this
    // call.
    presentation = Tween::delay(Tween::parallel(std::move(parts)), 10 * BEAT)->play();
}

void LevelUp::onTweet() {
    PageManager::socialMedia->postTwitter(nextLv);
}

void LevelUp::onFacebook() {
    PageManager::socialMedia->postFacebook(nextLv);
}

void LevelUp::onClosePage() {
    PageManager::home->ranking->set_visible(true);
    changeSubPage(PageManager::subBlank);
}

void LevelUp::pageEnd() {
    CelebrationPage::pageEnd();
    Tween::stop(presentation);
    PageManager::basic->set_touchable(true);
    PageManager::cosmos->set_touchable(true);
    // The home page is told last, when the tweens here have been stopped and the touches given
    // back, as it may go on to open the planet level-up.
    PageManager::home->onAreaLevelUpClosed();
}

} // namespace game
