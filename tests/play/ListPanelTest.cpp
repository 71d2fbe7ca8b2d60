/*
 * Drives a scrolling list through opening, closing, refilling and clearing, and checks how many
 * times it reports each finished transition. A small sub page builds the list, fills it with
 * numbered rows and counts the two completion events. Most scenarios are rows of a table: the test
 * body fills the list, runs the case's action, waits, then compares the counters and the remaining
 * rows with the expected values. A separate play-through looks at row positions during the slide,
 * then at taps, selection, tutorial locking and scrolling.
 */
#include "game/component/PartsManager.h"
#include "game/component/text/TextBox.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/common/ListItemBase.h"
#include "game/view/ui/common/ListScrollPanel.h"
#include "game/view/ui/page/PageSubBase.h"
#include "platform/controls/ScrollContainer.h"
#include "support/Driver.h"

namespace game {
namespace {

/// A row with its place in the list on it, and a count of its taps.
class NumberedRow : public ListItemBase {
public:
    // The text carries the row's zero-based index, so the first row reads ぎょう0 and a test can tap
    // or scroll to a row by its text.
    explicit NumberedRow(int number) : ListItemBase(630, 128) {
        PartsManager::addTextBox(textSp, 60, 55, 300, 40, 34, GameConfig::COLOR_DEFAULT,
                                 "ぎょう" + std::to_string(number));
    }
    void onSelect() override { ++taps; }

    int taps = 0;
};

/// A sub page that holds one list and counts what the list reports.
class ListPage : public PageSubBase {
public:
    ListPage() : PageSubBase("ListPage") {}

    // The list is null until this has run, so fill must not be called before the page is loaded.
    // Both listeners are attached before any transition can start, which lets the counters catch
    // an event sent from inside the starting call.
    void init() override {
        PageSubBase::init();
        list = make<ListScrollPanel>(this, 20, 275, 680, 886);
        list->addEventListener(MainView::OPEN_TRANSITION_COMPLETE, bind(this, &ListPage::onListOpened));
        list->addEventListener(MainView::CLOSE_TRANSITION_COMPLETE, bind(this, &ListPage::onListClosed));
    }
    void loadPage(bool /*relord*/) override {
        // A second init would replace the list and lose its rows, so a repeated load leaves an
        // initialised page alone.
        if (!initFlag) {
            init();
        }
    }

    void fill(int count) {
        // The factory hands back the row already standing at an index and makes a new one only
        // where there is none, so a refill can keep existing rows and their tap counts.
        list->fill(count, [this](int index) -> Ref<ListItemBase> {
            if (auto row = list->plateAt(index)) {
                return row;
            }
            return make<NumberedRow>(index);
        });
    }

    void onListOpened() { ++opened; }
    void onListClosed() { ++closed; }

    Ref<ListScrollPanel> list;
    int opened = 0;
    int closed = 0;
};

// One scenario: the number of rows to start with, the action, and the totals expected after
// everything has come to rest. The totals include events sent during the action itself, so
// fastOpen counts as an opening too.
struct ListCase {
    std::string name;
    int rows;
    std::function<void(ListPage&, support::Driver&)> act;
    int opened;
    int closed;
    /// Rows left in the list at the end.
    int rowsLeft;
};

void PrintTo(const ListCase& listCase, std::ostream* out) {
    *out << listCase.name;
}

constexpr double FRAME_MS = platform::HeadlessHost::FRAME_MS;

// One table of cases, each short; its length is not one procedure's.
// NOLINTNEXTLINE(readability-function-size)
const std::vector<ListCase>& listCases() {
    // The list is handed out by reference, so it has to be static to outlive the call.
    static const std::vector<ListCase> cases = {
        {"EmptyOpensAndClosesAtOnce", 0,
         [](ListPage& page, support::Driver&) {
             // With no rows there is nothing to slide, and no wait stands between call and check:
             // the event must arrive before startOpenTransition returns.
             page.list->startOpenTransition();
             EXPECT_EQ(page.opened, 1);
             page.list->startCloseTransition();
             EXPECT_EQ(page.closed, 1);
         },
         1, 1, 0},
        {"ThreeRowsSlideInAndOut", 3,
         [](ListPage& page, support::Driver& driver) {
             page.list->startOpenTransition();
             driver.wait(1000);
             EXPECT_EQ(page.opened, 1);
             page.list->startCloseTransition();
         },
         1, 1, 0},
        {"ClosedWhileOpening", 20,
         [](ListPage& page, support::Driver& driver) {
             // Ten frames are too few for the opening to finish. The close replaces it, so the
             // opening is never reported and only the close counts.
             page.list->startOpenTransition();
             driver.wait(10 * FRAME_MS);
             page.list->startCloseTransition();
         },
         0, 1, 0},
        {"OpenedWhileClosing", 20,
         [](ListPage& page, support::Driver& driver) {
             // Unlike an interrupted opening, an interrupted close is still reported. The two
             // openings are fastOpen and the later transition, and all twenty rows must survive.
             page.list->fastOpen();
             page.list->startCloseTransition();
             driver.wait(10 * FRAME_MS);
             page.list->startOpenTransition();
         },
         2, 1, 20},
        {"RefilledWhileRowsSlideOut", 20,
         [](ListPage& page, support::Driver& driver) {
             // Filling in the middle of a close does not bring the list back: the close is still
             // reported once, and none of the five rows remain at the end.
             page.list->fastOpen();
             page.list->startCloseTransition();
             driver.wait(10 * FRAME_MS);
             page.fill(5);
         },
         1, 1, 0},
        {"FreedWhileRowsSlideOut", 20,
         [](ListPage& page, support::Driver& driver) {
             page.list->fastOpen();
             page.list->startCloseTransition();
             driver.wait(3 * FRAME_MS);
             page.list->clearItems();
         },
         1, 1, 0},
        {"FreedWhileRowsSlideIn", 20,
         [](ListPage& page, support::Driver& driver) {
             // Clearing the rows takes away what was sliding, yet the opening must still be
             // reported, or a page waiting for that event would wait forever.
             page.list->startOpenTransition();
             driver.wait(3 * FRAME_MS);
             page.list->clearItems();
         },
         1, 0, 0},
        {"FewerRowsThanTheWindow", 2,
         [](ListPage& page, support::Driver& driver) {
             page.list->startOpenTransition();
             driver.wait(1000);
             page.list->startCloseTransition();
         },
         1, 1, 0},
        {"OffsetLeftOverFromALongerList", 20,
         [](ListPage& page, support::Driver& driver) {
             page.list->fastOpen();
             // Three rows of 128 take up only 384, so an offset of 2000 kept from the longer list
             // would leave them out of view. The second opening must still finish with all three
             // in place.
             page.list->set_position(2000);
             page.list->startCloseTransition();
             driver.wait(1000);
             page.fill(3);
             page.list->startOpenTransition();
         },
         2, 1, 3},
        {"ClosedTwice", 20,
         [](ListPage& page, support::Driver&) {
             page.list->fastOpen();
             page.list->startCloseTransition();
             // The second call must neither start another close nor report the first one twice.
             page.list->startCloseTransition();
         },
         1, 1, 0},
    };
    return cases;
}

class ListPanelTest : public support::PlayTest, public testing::WithParamInterface<ListCase> {
protected:
    void SetUp() override {
        play(accounts.finishedTutorial());
        page = make<ListPage>();
        // Showing the page is what loads it and creates its list, so the tests may call fill only
        // after this.
        MainView::instance->changeSubPage(page);
        wait(200);
    }

    Ref<ListPage> page;
};

TEST_P(ListPanelTest, EveryTransitionReportsOnce) {
    const ListCase& listCase = GetParam();
    page->fill(listCase.rows);
    listCase.act(*page, *this);
    // Long enough for a running transition to end, and for a surplus event to show up in the
    // counters.
    wait(2000);
    EXPECT_EQ(page->opened, listCase.opened);
    EXPECT_EQ(page->closed, listCase.closed);
    EXPECT_EQ(std::ssize(page->list->plates), listCase.rowsLeft);
    // Has work to do only in the cases that end with an open list, since a finished close leaves
    // no rows.
    for (const auto& row : page->list->plates) {
        EXPECT_DOUBLE_EQ(row->imageSp->get_x(), 0) << "an open list's rows rest in place";
    }
}

// The case name becomes part of the test name, so each must be unique and consist of characters
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Lists, ListPanelTest, testing::ValuesIn(listCases()),
                         [](const testing::TestParamInfo<ListCase>& info) { return info.param.name; });

using ListPanelPlayTest = ListPanelTest;

// Shares the fixture but has no parameter, so GetParam must not be called here.
TEST_F(ListPanelPlayTest, RowsSlideInOneAfterAnotherAndOnlyTheVisibleOnes) {
    page->fill(20);
    page->list->startOpenTransition();
    wait(6 * FRAME_MS);
    screenshot("list-sliding-in");
    const auto& rows = page->list->plates;
    // After six frames row 0 is on its way, somewhere to the right of its resting place at 0,
    // while rows whose turn has not come are parked at -720.
    EXPECT_GT(rows[0]->imageSp->get_x(), 0) << "row 0 slides in";
    EXPECT_LT(rows[0]->imageSp->get_x(), 720);
    EXPECT_DOUBLE_EQ(rows[1]->imageSp->get_x(), -720) << "row 1 waits for its turn";
    // Row 12 would start at 12 * 128 = 1536, far below the 886 high window.
    EXPECT_DOUBLE_EQ(rows[12]->imageSp->get_x(), -720);
    wait(1500);
    EXPECT_EQ(page->opened, 1);
    EXPECT_DOUBLE_EQ(rows[12]->imageSp->get_x(), 0) << "rows out of view jump into place";
    screenshot("list-open");

    tap("ぎょう2");
    tap("ぎょう2");
    EXPECT_EQ(static_cast<NumberedRow&>(*rows[2]).taps, 2);
    // Selection is separate from tapping: the list marks the row it is given, and null clears the
    // mark.
    page->list->onSelect(rows[2].get());
    EXPECT_TRUE(rows[2]->isSelected);
    page->list->onSelect(nullptr);
    EXPECT_FALSE(rows[2]->isSelected);

    rows[1]->set_isTutorial(true);
    EXPECT_FALSE(canTap("ぎょう1"));
    rows[1]->set_isTutorial(false);
    EXPECT_TRUE(canTap("ぎょう1"));

    scrollTo("ぎょう19");
    screenshot("list-scrolled-to-the-end");
    // Twenty rows of 128 make 2560; less the window's 886, the end lies near 1674.
    EXPECT_GT(page->list->get_position(), 1500);
}

} // namespace
} // namespace game
