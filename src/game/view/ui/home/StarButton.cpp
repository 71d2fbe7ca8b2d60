/*
 * Runs a bonus star from glow to reward. `reset` shows or hides it according to its record; a
 * press and release on it then leads to `take`, which hides the star, starts the burst and asks
 * the server for the bonus. The answer sets the new totals in the player's status, and `moveNum`
 * floats the amount up while the header is brought up to date. Since `reset` may come in the
 * middle of any of this, it stops all three tweens and puts every part back to its resting state.
 */
#include "game/view/ui/home/StarButton.h"

#include "game/component/Centered.h"
#include "game/component/PartsManager.h"
#include "game/component/text/TextItemNum.h"
#include "game/core/GameLogic.h"
#include "game/core/SoundManager.h"
#include "game/model/datas/UserData.h"
#include "game/model/transmission/Transmission.h"
#include "game/model/types/RewardType.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/basic/BasicTop.h"
#include "platform/display/Touch.h"
#include "platform/tween/Tween.h"

#include <array>

namespace game {

namespace {

/// Where a spark of the burst flies, and how small it gets.
struct Spark {
    Point offset;
    double scale;
};

constexpr std::array<Spark, 5> SPARKS{{
    {{7.5, -90}, 0.5},
    {{-82.5, -51}, 0.2},
    {{-49.5, 60}, 0.3},
    {{64.5, 66}, 0.4},
    {{66, -30}, 0.1},
}};
constexpr double BURST_SECONDS = 0.9;

} // namespace

StarButton::StarButton(Sprite* textLayer, Sprite* imageLayer, Sprite* glowLayer, double x, double y, double degrees)
    : baseX(x), baseY(y), star(addCenteredImage(imageLayer, x, y, "HomeTopStar", true)),
      light(addCenteredImage(glowLayer, x, y, "HomeTopStarEfc")), starsSp(PartsManager::addSprite(imageLayer, x, y)),
      numText(make<TextItemNum>(textLayer, x, y, 40)) {
    // The burst's parent is tilted like the star, so the sparks' offsets are measured along the
    // tilted axes.
    for (const auto& part : {star, light, starsSp}) {
        part->set_rotation(radians(degrees));
    }
    // One sprite for each entry of `SPARKS`, because `burst` uses the same index for both.
    while (stars.size() < SPARKS.size()) {
        stars.push_back(addCenteredImage(starsSp, 0, 0, "HomeTopStar"));
    }
    light->set_alpha(0);
    resetBurst();
    resetLabel();
    star->addEventListener(TouchEvent::TOUCH, bind(this, &StarButton::onTouch));
}

void StarButton::reset(const std::optional<StarSymbolData>& record) {
    resetBurst();
    resetLabel();
    Tween::stop(lightTween);
    light->set_alpha(0);

    data = record;
    // Without a record, or with one whose `isGet` is false, the star is hidden and takes no
    // touches.
    const bool isThere = data && data->isGet;
    star->set_visible(isThere);
    star->set_touchable(isThere);
    light->set_visible(isThere);
    if (isThere) {
        startPulse();
    } else {
        // Forgets a press that began before the star went away, so that its release takes nothing.
        nextFlag = false;
    }
}

// The tween is stopped first, or it would go on overwriting the values set here. The parent's y is
// restored as well, since the burst lets it sink by 60.
void StarButton::resetBurst() {
    Tween::stop(burstTween);
    for (const auto& spark : stars) {
        spark->set_scale(0.6);
        spark->set_rotation(0);
        spark->moveTo(0, 0);
        spark->set_alpha(1);
    }
    starsSp->set_y(baseY);
    starsSp->set_visible(false);
}

void StarButton::resetLabel() {
    // An amount that is cut short must still reach the header.
    if (numTween && numTween->get_isPlaying()) {
        onCloseComplete();
    }
    Tween::stop(numTween);
    // The label is measured at scale 1 and enlarged only afterwards, so each reset starts from the
    // same size and not from the 1.5 left by the last one. A label of 60 by 40 is placed 30 left
    // of and 20 above the star's point.
    numText->set_scale(1);
    numText->setNum(0, IconType::COIN);
    numText->moveTo(baseX - numText->get_width() / 2, baseY - numText->get_height() / 2);
    numText->set_scale(1.5);
    numText->set_alpha(0);
    numText->set_visible(false);
}

// One pulse lasts a second, half of it growing and half fading. The random delay keeps stars that
// are reset together from pulsing in step. The scale is set first because a stopped pulse may have
// left the light enlarged.
void StarButton::startPulse() {
    using enum Property;
    light->set_scale(1);
    const auto pulse = Tween::serial({
        Tween::to(light, {{SCALE, 1.3}, {ALPHA, 1}}, 0.5),
        Tween::to(light, {{SCALE, 1}, {ALPHA, 0}}, 0.5),
    });
    lightTween = Tween::delay(Tween::repeat(pulse), Loop::random())->play();
}

void StarButton::onTouch(TouchEvent& event) {
    if (event.getTouch(star, TouchPhase::BEGAN) != nullptr) {
        nextFlag = true;
        Tween::stop(lightTween);
    } else if (event.getTouch(star, TouchPhase::ENDED) != nullptr && std::exchange(nextFlag, false)) {
        take();
    }
}

// The star disappears before the server has answered, so it cannot be tapped twice for one bonus.
// Without a record no request is sent, but the burst still plays. The label is made visible at
// alpha 0 and shows nothing until `moveNum`.
void StarButton::take() {
    GameConfig::soundManager->seRequest(SeKind::BonusStar);
    numText->set_visible(true);
    if (data) {
        GameConfig::transmission->homeServiceTouchSymbolBonus(
            data->itemId, bind(this, &StarButton::homeServiceTouchSymbolBonusResult));
    }
    light->set_visible(false);
    star->set_visible(false);
    burst();
}

// The sparks fly out and slow down while their parent sinks faster and faster, which bends their
// paths. On an untilted star the first spark rises 90 as its parent falls 60, and so ends 30 above
// the centre.
void StarButton::burst() {
    using enum Property;
    starsSp->set_visible(true);
    std::vector parts{Tween::to(starsSp, {{Y, baseY + 60}}, BURST_SECONDS, Ease::QUAD_IN)};
    for (size_t index = 0; index < SPARKS.size(); ++index) {
        const auto& [offset, scale] = SPARKS[index];
        parts.push_back(Tween::to(stars[index],
                                  {{ROTATION, PI}, {X, offset.x}, {Y, offset.y}, {SCALE, scale}, {ALPHA, 0}},
                                  BURST_SECONDS, Ease::QUAD_OUT));
    }
    burstTween = Tween::parallel(std::move(parts))->play();
}

bool StarButton::homeServiceTouchSymbolBonusResult(const ServiceResult& answer) {
    // On a failure the star stays hidden until the next `reset`.
    if (!answer.succeeded()) {
        GameConfig::gameLogic->resultError(answer);
        return false;
    }
    PageManager::waitWindow->wait(false);

    PlayerStatus& status = *GameConfig::userData->status;
    // `num` is the amount won and goes to the label only. The other field is the new total, which
    // replaces the old one and is not added to it. Any other type changes neither the label nor
    // the status.
    const int type = answer["type"].toInt();
    if (type == RewardType::COINS) {
        numText->setNum(answer["num"].toInt(), IconType::COIN);
        status.money = answer["money"].toInt();
        moveNum();
    } else if (type == RewardType::GEMS) {
        numText->setNum(answer["num"].toInt(), IconType::SPICA);
        status.spica = answer["kakinStone"].toInt();
        moveNum();
    }
    return true;
}

void StarButton::moveNum() {
    using enum Property;
    numText->set_alpha(0);
    numText->set_visible(true);
    const auto rise = Tween::serial({
        Tween::to(numText, {{ALPHA, 1}}, 0.3),
        Tween::wait(1),
        Tween::to(numText, {{Y, baseY - 200}, {ALPHA, 0}}, 0.9),
    });
    // The whole run takes 0.3 + 0.3 + 1 + 0.9 = 2.5 seconds. The outer delay is what is kept, so
    // stopping it in `resetLabel` also covers the time before the label appears.
    numTween = Tween::delay(rise->onUpdate(bind(this, &StarButton::onCloseComplete)), 0.3)->play();
}

// Writes totals and not differences, so being called on every update of the tween does no harm.
void StarButton::onCloseComplete() {
    PageManager::basic->setMoney(GameConfig::userData->status->money);
    PageManager::basic->setSpica(GameConfig::userData->status->spica);
}

} // namespace game
