/*
 * Checks the display tree: measuring, moving and disposing of children, the routing of touches and
 * the two layers of the host. Most tests build a few nested sprites under the root, then send
 * touches or steps through the host and compare the log. The order of adding matters, since later
 * children lie on top.
 */
#include "platform/StageFixture.h"

namespace platform {
namespace {

using testing::ElementsAre;
using Tree = StageFixture;

TEST_F(Tree, AContainerMeasuresWhatIsVisibleAndScalesWhenSized) {
    const auto box = place(root, make<Sprite>());
    place(box, make<Quad>(10, 10), 10, 10)->set_alpha(0);
    // Turned by 90 degrees about (40, 10), it covers 20 to 40 across and 10 to 20 down. With the
    // transparent quad, which counts, the box spans 10 to 40; the hidden one does not count.
    place(box, make<Quad>(10, 20), 40, 10)->set_rotation(radians(90));
    place(box, make<Quad>(500, 500))->set_visible(false);
    EXPECT_NEAR(box->get_width(), 30, 1e-9);
    EXPECT_NEAR(box->get_height(), 10, 1e-9);

    box->set_width(60);
    EXPECT_NEAR(box->get_scaleX(), 2, 1e-9);
    EXPECT_EQ(box->get_scaleY(), 1);
}

TEST_F(Tree, AddingMovesAChildAndDisposingLeavesItsChildrenAlone) {
    const auto first = place(root, make<Sprite>());
    const auto second = place(root, make<Sprite>());
    const auto loaned = place(first, make<Quad>(1, 1), 5, 6);
    second->addChild(loaned);
    // Adding a child to the parent it already has moves it to the end, here from index 0 to 1.
    root->addChild(root->get_children().front());
    EXPECT_EQ(first->get_numChildren(), 0);
    EXPECT_EQ(root->getChildIndex(first), 1);
    // A parent may not go into its own descendant, as the tree would become a loop.
    EXPECT_THROW(second->addChild(root), std::logic_error);

    second->dispose();
    second->dispose();
    EXPECT_EQ(second->get_parent(), nullptr);
    EXPECT_EQ(loaned->get_parent(), second.get());
    EXPECT_EQ(loaned->get_x(), 5);
}

TEST_F(Tree, AConstructorThatThrowsLeavesTheParentClean) {
    struct Broken : Sprite {
        explicit Broken(Sprite* parent) {
            // The parent already lists the object when the constructor throws and the object is
            // destroyed, so an entry left behind would point at nothing alive.
            parent->addChild(this);
            throw std::runtime_error("no picture");
        }
    };
    EXPECT_THROW(make<Broken>(root), std::runtime_error);
    host.step();
    EXPECT_EQ(root->get_numChildren(), 0);
}

TEST_F(Tree, ATouchGoesToTheTopmostTouchableLeafAndBubbles) {
    const auto group = place(root, make<Sprite>());
    const auto clear = place(group, make<Quad>(50, 50));
    clear->set_alpha(0);
    const auto shield = place(root, make<Sprite>());
    place(shield, make<Quad>(200, 200));
    shield->set_touchable(false);
    // Topmost of all, but scaled to 0 it has no area to hit.
    place(root, make<Quad>(200, 200))->set_scale(0);
    note(clear, TouchEvent::TOUCH, "leaf");
    note(root, TouchEvent::TOUCH, "root");
    // The chain is fixed before the first listener runs.
    clear->addEventListener(TouchEvent::TOUCH, unowned([&] { group->dispose(); }));

    host.hover(Point(10, 10));
    tap({100, 100});
    EXPECT_TRUE(log.empty());
    host.beginTouch(0, {10, 10});
    // The touch stays with the leaf it began on, but the group has left the root by now, so the
    // root hears nothing.
    host.endTouch(0, {150, 150});
    EXPECT_THAT(log, ElementsAre("leaf", "root", "leaf"));
}

TEST_F(Tree, FingersAreListedInOrderOfBeginning) {
    place(root, make<Quad>(100, 200));
    place(root, make<Quad>(100, 200), 100, 0);
    std::vector<Touch> seen;
    root->addEventListener(TouchEvent::TOUCH,
                           unowned([&](Event& event) { seen = dynamic_cast<TouchEvent&>(event).getTouches(root); }));
    host.beginTouch(7, {150, 10});
    // The lower number begins second, so sorting by number would give the wrong order.
    host.beginTouch(3, {10, 10});
    host.moveTouch(3, {20, 15});
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0].phase, TouchPhase::STATIONARY);
    EXPECT_EQ(seen[1].phase, TouchPhase::MOVED);
    EXPECT_EQ(seen[1].getMovement(root), Point(10, 5));
}

TEST_F(Tree, TheNativeLayerIsTouchedFirstAndOutlastsAStoppedRenderer) {
    const auto game = place(root, make<Quad>(200, 200));
    const auto native = place(host.get_nativeStage(), make<Quad>(50, 50));
    note(game, TouchEvent::TOUCH, "game touch");
    note(native, TouchEvent::TOUCH, "native touch");
    note(game, Event::ENTER_FRAME, "game frame");
    note(native, Event::ENTER_FRAME, "native frame");
    host.beginTouch(0, {10, 10});
    host.step();
    renderer->stop();
    // This lands on the game alone, which hears nothing once its renderer is stopped.
    host.beginTouch(1, {100, 100});
    host.step();
    EXPECT_THAT(log, ElementsAre("native touch", "native frame", "game frame", "native frame"));
}

TEST_F(Tree, OnlyWebAddressesAreOpened) {
    for (const char* address : {"file:///etc/passwd", "--help", "", "HTTPS://example.com/a b;c"}) {
        host.openAddress(address);
    }
    // The scheme is matched in either case, and the space and semicolon are passed on unchanged.
    EXPECT_THAT(host.get_openedAddresses(), ElementsAre("HTTPS://example.com/a b;c"));
}

} // namespace
} // namespace platform
