/*
 * Builds the space view and moves its layers in step with an invisible scroller. The planet lies
 * in the scrolled content itself, while onScroll shifts the star field, the Earth and the bonus
 * stars by fractions of the scroll position. For a launch, startAnimation takes the content out of
 * the scroller and stops onScroll from touching the layers. Only reset undoes this, by putting the
 * content back and aligning the layers again.
 */
#include "game/view/ui/home/Cosmos.h"

#include "game/component/Centered.h"
#include "game/component/PartsManager.h"
#include "game/model/datas/UserData.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/home/StarButton.h"
#include "game/view/ui/home/Zevudize.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Image.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

/// The scroll position at the start, and the planet's place in the content counted from the stage's centre.
constexpr Point cosmosFirstPosition(456, 172);
constexpr double START_POSITION_X = 456;
constexpr double START_POSITION_Y = 232;

constexpr double TILE_SIZE = 512;
constexpr int TILE_COLUMNS = 5;
constexpr int TILE_ROWS = 4;

constexpr Point EARTH_POSITION(1000, 400);
constexpr double EARTH_SCALE = 0.4;

/// How far each layer moves for every point that the planet does.
constexpr double SPACE_SPEED = 0.2;
constexpr double EARTH_SPEED = 0.4;
constexpr double STAR_SPEED = 0.95;

/// A ring around the planet. Each star is turned a little further than the one before.
constexpr std::array<Point, 11> STAR_POSITIONS{{
    {638, 194},
    {413, 980},
    {363, 188},
    {149, 544},
    {933, 552},
    {696, 976},
    {181, 290},
    {931, 736},
    {837, 206},
    {167, 762},
    {937, 338},
}};
constexpr double STAR_TURN_DEGREES = 6.5;

} // namespace

void Cosmos::init() {
    Page::init();
    const auto background = PartsManager::addImage(this, 0, 0, "HomeTopBackGround");
    background->set_width(GameConfig::stageWidth);
    background->set_height(GameConfig::stageHeight);

    buildStarField();
    buildScroller();
    // Above the scroller, so that a touch on a star drags nothing.
    buildBonusStars();
    reset();
}

void Cosmos::buildStarField() {
    const auto cosmos = PartsManager::addSprite(this, 0, 0);
    space = PartsManager::addSprite(cosmos, 0, 0);
    // The two star images alternate like a chessboard. Five columns and four rows of 512 cover
    // 2560 by 2048 points.
    for (int row = 0; row < TILE_ROWS; ++row) {
        for (int column = 0; column < TILE_COLUMNS; ++column) {
            PartsManager::addImage(space, column * TILE_SIZE, row * TILE_SIZE,
                                   (row + column) % 2 == 0 ? "HomeTopBackGroundStar01" : "HomeTopBackGroundStar02");
        }
    }
    PartsManager::addImage(space, 0, 0, "HomeTopBackGroundSun");
    earth = addCenteredImage(cosmos, 0, 0, "earth01");
}

void Cosmos::buildScroller() {
    scrollContainer = make<Sprite>();
    // Invisible, but it gives the content its extent of 1800 by 2000 and so the range of
    // scrolling.
    const auto extent = make<Quad>(1800, 2000);
    extent->set_alpha(0);
    scrollContainer->addChild(extent);

    zevudize = PageManager::zevudize;
    // At the first scroll position of 456 and 172 this point lies at the middle of the stage
    // across, and 232 - 172 = 60 points below the middle.
    PartsManager::place(scrollContainer, zevudize, START_POSITION_X + GameConfig::stageWidth / 2,
                        START_POSITION_Y + GameConfig::stageHeight / 2);

    scrollPanel = PartsManager::addCosmosScrollPanel(this, 0, 0, GameConfig::stageWidth, GameConfig::stageHeight);
    scrollPanel->addEventListener(ScrollContainer::SCROLL, bind(this, &Cosmos::onScroll));
}

void Cosmos::buildBonusStars() {
    starLayer = PartsManager::addSprite(this, 0, 0, true, true);
    const auto container = PartsManager::addSprite(starLayer, 250, 250, true, true);
    // The order of adding is the order of drawing: glows lie undermost, then labels, then images.
    // Only the images' layer is created with the same flags as its parents.
    const auto glows = PartsManager::addSprite(container, 0, 0);
    const auto labels = PartsManager::addSprite(container, 0, 0);
    const auto images = PartsManager::addSprite(container, 0, 0, true, true);
    double turn = 0;
    for (const Point& place : STAR_POSITIONS) {
        // The first star is turned by 0 degrees, the second by 6.5 and the eleventh by 65.
        stars.push_back(make<StarButton>(labels, images, glows, place.x, place.y, turn));
        turn += STAR_TURN_DEGREES;
    }
}

void Cosmos::reset() {
    moveTo(0, 0);
    // Must be cleared before the onScroll at the end, which does nothing while a launch is on.
    isAnimation = false;
    earth->set_scale(EARTH_SCALE);
    zevudize->set_scale(Zevudize::RESTING_SCALE);

    // Takes the content back from the view itself, where startAnimation has put it.
    scrollPanel->get_content()->addChild(scrollContainer);
    scrollPanel->set_horizontalScrollPosition(cosmosFirstPosition.x);
    scrollPanel->set_verticalScrollPosition(cosmosFirstPosition.y);
    scrollPanel->set_visible(true);
    scrollPanel->set_touchable(true);
    // The position may not have changed, but a launch has moved the layers.
    onScroll();
}

void Cosmos::set_isScrollerEnabled(bool value) {
    scrollPanel->set_isEnabled(value);
    // The stars lie outside the scroller, so disabling the panel alone would leave them open to
    // touches.
    starLayer->set_touchable(value);
}

void Cosmos::startAnimation() {
    isAnimation = true;
    // The negated start position puts the content where the scroller shows it at that position, so
    // the planet stands in its usual starting place however far the view had been dragged.
    PartsManager::place(this, scrollContainer, -cosmosFirstPosition.x, -cosmosFirstPosition.y);
    earth->set_scale(EARTH_SCALE);
    earth->moveTo(EARTH_POSITION.x + earth->get_width() / 2, -20);
    scrollPanel->set_visible(false);
    scrollPanel->set_touchable(false);
}

void Cosmos::setStar() {
    const auto& bonuses = GameConfig::userData->homeData.symbolBonus;
    for (size_t index = 0; index < stars.size(); ++index) {
        // A star beyond the end of the bonus list, or one whose bonus has isGet false, is reset to
        // empty. Bonuses beyond the last star are not shown.
        const bool isThere = index < bonuses.size() && bonuses[index].isGet;
        stars[index]->reset(isThere ? std::optional(bonuses[index]) : std::nullopt);
    }
}

void Cosmos::onScroll() {
    if (isAnimation) {
        return;
    }
    // At the start position of 456 across, the star field stands at -91.2, the Earth at 1000 -
    // 182.4 = 817.6 and the star layer at -433.2. Pulled to -100, the field would come to 20 and
    // is held at 0.
    const double across = scrollPanel->get_horizontalScrollPosition();
    const double down = scrollPanel->get_verticalScrollPosition();
    // Pulled beyond its edge, the star field stays, lest it leave a bare strip.
    space->moveTo(std::min(0.0, -SPACE_SPEED * across), std::min(0.0, -SPACE_SPEED * down));
    earth->moveTo(EARTH_POSITION.x - EARTH_SPEED * across, EARTH_POSITION.y - EARTH_SPEED * down);
    starLayer->moveTo(-STAR_SPEED * across, -STAR_SPEED * down);
}

} // namespace game
