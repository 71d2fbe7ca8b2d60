/*
 * Drives buttons, scrolling containers and sliders with simulated fingers and reads back their
 * positions and the events they send. Listeners write words to a shared log, so its order and its
 * gaps both count. Time moves only when a test steps or runs the host, which is how throws and
 * snapping come to rest before a position is read.
 */
#include "platform/StageFixture.h"
#include "platform/controls/Button.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/Slider.h"

namespace platform {
namespace {

using testing::ElementsAre;

class Controls : public StageFixture {
protected:
    Ref<Button> addButton(Sprite* parent, double width, double height) {
        auto button = place(parent, make<Button>());
        button->setSkin(ButtonLook::DEFAULT, make<Quad>(width, height));
        note(button, Event::TRIGGERED, "triggered");
        return button;
    }
};

TEST_F(Controls, AButtonTriggersOnlyWhenReleasedOverItAndShowsItsLooks) {
    note(place(root, make<Quad>(200, 200)), TouchEvent::TOUCH, "beneath");
    const auto button = addButton(root, 40, 20);
    const auto pressed = make<Quad>(40, 20);
    const auto icon = make<Quad>(10, 30);
    button->setSkin(ButtonLook::DOWN, pressed);
    button->setIcon(ButtonLook::DEFAULT, icon);
    // The icon is taller than the skin, so it sets the height of 30; centred across, it starts at
    // (40 - 10) / 2 = 15.
    EXPECT_EQ(button->getBounds(root), Rectangle(0, 0, 40, 30));
    EXPECT_EQ(icon->get_x(), 15);

    host.beginTouch(0, {5, 5});
    EXPECT_TRUE(button->contains(pressed));
    // The touch stays with the button it began on, so the quad beneath logs nothing although the
    // finger is now over it.
    host.moveTouch(0, {100, 100});
    EXPECT_FALSE(button->contains(pressed));
    host.endTouch(0, {100, 100});
    tap({5, 5});
    button->set_isEnabled(false);
    // A disabled button lets the touch through to what lies under it.
    host.beginTouch(0, {5, 5});
    EXPECT_THAT(log, ElementsAre("triggered", "beneath"));
}

TEST_F(Controls, ADragCancelsThePressAndAThrowEndsInsideTheContent) {
    const auto scroller = place(root, make<ScrollContainer>(200, 200));
    addButton(scroller->get_content(), 200, 500);
    host.step();
    drag({100, 150}, {100, 100});
    run(1);
    EXPECT_DOUBLE_EQ(scroller->get_verticalScrollPosition(), 50);
    EXPECT_EQ(scroller->get_horizontalScrollPosition(), 0);

    // The finger alone would reach 50 + 180 = 230; the throw carries on to the end of the content,
    // 500 - 200 = 300.
    drag({100, 190}, {100, 10}, false);
    run(2);
    EXPECT_EQ(scroller->get_verticalScrollPosition(), 300);
    EXPECT_TRUE(log.empty());
    // A move of 5 units, 3 across and 4 down, is still a tap and not a drag.
    drag({100, 100}, {103, 104});
    EXPECT_THAT(log, ElementsAre("triggered"));
}

TEST_F(Controls, AScrollerKeepsItsPositionWhileEmptyAndClampsToNewContent) {
    const auto scroller = place(root, make<ScrollContainer>(200, 200));
    scroller->set_layout({.paddingBottom = 30});
    place(scroller->get_content(), make<Quad>(10, 1000));
    scroller->set_verticalScrollPosition(500);
    scroller->get_content()->removeChildren();
    run(0.1);
    EXPECT_EQ(scroller->get_verticalScrollPosition(), 500);
    place(scroller->get_content(), make<Quad>(10, 300));
    scroller->set_verticalScrollPosition(500);
    // The content of 300 and the padding of 30, less the view of 200, leave 130.
    EXPECT_EQ(scroller->get_verticalScrollPosition(), 130);
}

TEST_F(Controls, APagedScrollerReportsItsLayoutAndRestsOnPages) {
    const auto scroller = place(root, make<ScrollContainer>(200, 200));
    // The content is 60 + 3 * 80 + 2 * 20 + 60 = 400 wide, so it scrolls by up to 200, and each
    // page centres one quad.
    scroller->set_layout({.horizontal = true, .gap = 20, .paddingLeft = 60, .paddingRight = 60});
    scroller->snapToPages(100, 0.5);
    note(scroller, ScrollContainer::SCROLL, "scroll");
    for (int i = 0; i < 3; ++i) {
        place(scroller->get_content(), make<Quad>(80, 80));
    }
    run(0.1);
    EXPECT_THAT(log, ElementsAre("scroll"));

    // Each drag starts from the page before: 40 falls back to 0, 60 goes on to 100, 100 + 180 is
    // held at 200, and 200 - 70 = 130 settles on 100.
    for (const auto& [distance, page] : {std::pair(40, 0), {60, 100}, {180, 200}, {-70, 100}}) {
        drag({190, 150}, Point(190 - distance, 150));
        run(1);
        EXPECT_EQ(scroller->get_horizontalScrollPosition(), page) << distance;
    }
}

TEST_F(Controls, ASliderFollowsItsThumbAndItsTrack) {
    const auto slider = place(root, make<Slider>(make<Quad>(120, 10), make<Quad>(20, 20), 0, 100), 0, 50);
    note(slider, Slider::END_INTERACTION, "end");
    // The thumb travels 120 - 20 = 100 units for 100 values, so a drag of 30 gives 30.
    drag({5, 55}, {35, 55});
    EXPECT_DOUBLE_EQ(slider->get_value(), 30);
    note(slider, Event::CHANGE, "change");
    tap({119, 55});
    // Clamped to 100, which is already the value, so no further change is logged.
    slider->set_value(250);
    EXPECT_EQ(slider->get_value(), 100);
    EXPECT_THAT(log, ElementsAre("end", "change", "end"));
}

} // namespace
} // namespace platform
