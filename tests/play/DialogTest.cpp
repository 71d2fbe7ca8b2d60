/*
 * Checks the windows that lie over the game and keep touches from it: dialogs, the alert panel and
 * the busy indicator. DialogPage gives two dialogs one dimming quad, and the first dialog's OK
 * opens the second from within its callback, which makes the order of closing and calling back
 * visible. The other tests drive the game's own windows through PageManager, looking at the
 * screen, at what can be tapped and, for the spinner, at the pixels.
 */
#include "game/component/PartsManager.h"
#include "game/component/button/SimpleButton.h"
#include "game/component/text/TextBox.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/basic/BasicTop.h"
#include "game/view/ui/common/AlertWindow.h"
#include "game/view/ui/common/DialogBase.h"
#include "game/view/ui/page/PageSubBase.h"
#include "platform/display/Quad.h"
#include "support/Driver.h"
#include "support/Pixels.h"

#include <set>

namespace game {
namespace {

/// A sub page with two dialogs that share its dimming quad, as the Earth page's do.
class DialogPage : public PageSubBase {
public:
    DialogPage() : PageSubBase("DialogPage") {}

    void init() override {
        PageSubBase::init();
        // Covers the whole stage. It has to exist before the dialogs, which take it in their
        // constructors, and it is added first so that they lie above it.
        board = make<Quad>(GameConfig::stageWidth, GameConfig::stageHeight, 0);
        board->set_alpha(0.5);
        board->set_visible(false);
        addChild(board);
        first = make<DialogBase>(this, 60, 448, bind(this, &DialogPage::onFirstOk), board);
        PartsManager::addTextBox(first->container, 50, 20, 500, 60, 34, GameConfig::COLOR_DEFAULT, "ひとつめのおしらせ",
                                 true);
        // No callback: OK on this dialog has nothing to call and just closes it.
        second = make<DialogBase>(this, 60, 448, nullptr, board);
        PartsManager::addTextBox(second->container, 50, 20, 500, 60, 34, GameConfig::COLOR_DEFAULT,
                                 "ふたつめのおしらせ", true);
    }
    // Builds the page only while initFlag is unset, so a reload does not add a second quad and
    // another pair of dialogs.
    void loadPage(bool /*relord*/) override {
        if (!initFlag) {
            init();
        }
    }

    /// The callback may open the next dialog at once.
    void onFirstOk() {
        ++firstOks;
        // Shows the shared quad again while the first dialog's OK is still being handled. If that
        // dialog hid the quad after its callback instead of before, the second would stand without
        // dimming.
        second->open();
    }

    Ref<Quad> board;
    Ref<DialogBase> first;
    Ref<DialogBase> second;
    int firstOks = 0;
};

using DialogTest = support::PlayTest;

TEST_F(DialogTest, OkClosesCallsBackAndTheNextDialogMayOpenAtOnce) {
    play(accounts.finishedTutorial());
    const auto page = make<DialogPage>();
    MainView::instance->changeSubPage(page);
    wait(200);
    EXPECT_FALSE(page->first->get_visible()) << "a dialog starts closed";

    page->first->open();
    wait(100);
    screenshot("dialog");
    EXPECT_TRUE(page->board->get_visible());
    // The quad dims the home page and also keeps its buttons from being touched.
    EXPECT_FALSE(canTap("BasicBtMail"));
    tap("CommonBtOk");
    EXPECT_EQ(page->firstOks, 1);
    EXPECT_FALSE(page->first->isOpen);
    EXPECT_TRUE(page->second->isOpen);
    EXPECT_TRUE(page->board->get_visible()) << "the second dialog put the quad up again";
    EXPECT_TRUE(sees("ふたつめのおしらせ"));
    EXPECT_FALSE(sees("ひとつめのおしらせ"));

    tap("CommonBtOk");
    // Still 1: this OK belonged to the second dialog, so the first one's callback did not run
    // again.
    EXPECT_EQ(page->firstOks, 1);
    EXPECT_FALSE(page->second->get_visible());
    EXPECT_FALSE(page->board->get_visible()) << "OK without a callback only closes";

    // Closing alone, as a cancel button does, leaves the quad to its page.
    page->first->open();
    // close() bypasses the OK handling, which is what takes the quad away.
    page->first->close();
    EXPECT_TRUE(page->board->get_visible());
}

TEST_F(DialogTest, TheInGameAlertPanelShowsItsTextUntilConfirmed) {
    play(accounts.finishedTutorial());
    PageManager::alertWindow->draw("つうしんが とぎれました", Value(12));
    wait(100);
    screenshot("alert-panel");
    // draw() puts the value on a line of its own below the text.
    EXPECT_TRUE(sees("つうしんが とぎれました\n12"));
    EXPECT_FALSE(canTap("BasicBtMail"));
    tap("EarthBtConfirm");
    EXPECT_FALSE(PageManager::alertWindow->get_visible());
    EXPECT_TRUE(canTap("BasicBtMail"));
}

TEST_F(DialogTest, TheBusyIndicatorSwallowsTouchesAndDoesNotCount) {
    play(accounts.finishedTutorial());
    WaitWindow& busy = *PageManager::waitWindow;
    busy.wait(true);
    // Two requests against the single wait(false) below: were they counted, the indicator would
    // still be up at the end.
    busy.wait(true);
    wait(450);
    screenshot("busy");
    EXPECT_FALSE(canTap("BasicBtMail"));
    EXPECT_FALSE(canTap(PageManager::basic->itemBt));
    const auto spokes = std::ranges::count_if(
        screen().pictures(), [](const std::string& name) { return name.starts_with("CommonCirclerCircle"); });
    EXPECT_EQ(spokes, 1) << "one spoke of the spinner at a time";
    busy.wait(false);
    EXPECT_FALSE(busy.get_visible());
    EXPECT_TRUE(canTap("BasicBtMail"));
}

TEST_F(DialogTest, EveryTurnOfTheSpinnerStandsOutFromThePlanet) {
    play(accounts.finishedTutorial());
    // 96 by 96, centred on the stage.
    WaitWindow& busy = *PageManager::waitWindow;
    // The spinner's square in the middle of the stage, where the home page has its fountain.
    const Rectangle square(GameConfig::stageWidth / 2 - 48, GameConfig::stageHeight / 2 - 48, 96, 96);
    busy.wait(true);
    std::set<std::string> turnsSeen;
    for (int turn = 0; turn < 8; ++turn) {
        wait(100);
        for (const std::string& picture : screen().pictures()) {
            if (picture.starts_with("CommonCirclerCircle")) {
                // A set keeps each name once, so its size tells how many different pictures were
                // shown.
                turnsSeen.insert(picture);
            }
        }
        const Picture shown = host().screenshot();
        // Both shots are taken with no wait between them, so they should differ just by the
        // indicator. It is shown again before the next turn.
        busy.set_visible(false);
        const Picture ground = host().screenshot();
        busy.set_visible(true);
        // A faint spinner leaves most of the planet as it was.
        EXPECT_GE(support::changedShare(ground, shown, square, 0.15), 0.45) << "turn " << turn;
    }
    // Eight looks, 100 apart, must find eight different pictures; a spinner that stuck or skipped
    // would repeat one and leave fewer.
    EXPECT_EQ(turnsSeen.size(), 8);
    screenshot("spinner-over-planet");
    busy.wait(false);
}

} // namespace
} // namespace game
