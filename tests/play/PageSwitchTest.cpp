/*
 * Checks how the root view switches main pages, sub pages and overlays when requests come in quick
 * succession, from inside page callbacks or during a fade. Probe pages count their loads, starts
 * and ends, and a table of cases supplies the requests together with the pages expected at the
 * end. One parameterised test runs a case, waits for the fades, and then compares the layers, the
 * boards, the counts and the touches. The tests after it cover real pages, the order of closing,
 * the first fade and the departure to the earth page, which the table does not describe.
 */
#include "game/component/PartsManager.h"
#include "game/component/button/SimpleButton.h"
#include "game/component/text/TextBox.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/blank/SubBlank.h"
#include "game/view/ui/earth/EarthTop.h"
#include "game/view/ui/home/Cosmos.h"
#include "game/view/ui/home/HomeTop.h"
#include "game/view/ui/home/Zevudize.h"
#include "game/view/ui/item/ItemList.h"
#include "game/view/ui/mail/MailList.h"
#include "game/view/ui/myhome/OptionTop.h"
#include "game/view/ui/page/DimBoard.h"
#include "game/view/ui/page/PageLayer.h"
#include "game/view/ui/page/PageSubBase.h"
#include "game/view/ui/ship/ShipTop.h"
#include "platform/display/Touch.h"
#include "support/Driver.h"

namespace game {
namespace {

/// Counts what the root view tells it, and can switch from inside each of those calls once.
template <class Base>
class Probe : public Base {
public:
    // The name becomes the page's label, which is drawn on the pad and printed when a check fails.
    explicit Probe(std::string name) : Base(std::move(name)) {}

    // Runs on the first load, not on construction, so `pad` stays null on a page that was never
    // loaded. expectTouches() relies on that.
    void init() override {
        Base::init();
        // Something to touch, with the page's name on it.
        pad = make<Quad>(320, 60, 0x1C4A78);
        pad->moveTo(200, 640);
        this->addChild(pad);
        pad->addEventListener(TouchEvent::TOUCH, bind(this, &Probe::onTouch));
        PartsManager::addTextBox(this, 200, 640, 320, 60, 40, GameConfig::COLOR_DEFAULT, this->label);
    }
    void loadPage(bool relord) override {
        if (!this->initFlag) {
            init();
        }
        // The flag and the counts are set before the hook runs, because the hook may start another
        // switch that comes back to this page.
        this->isRelord = relord;
        ++loads;
        isLoaded = true;
        // The hook is taken out before it is called, so a nested call of loadPage() finds none and
        // cannot recurse without end.
        if (auto hook = std::exchange(onLoad, nullptr)) {
            hook();
        }
    }
    /// The main page is started again when a sub page over it closes; `starts` counts one a visit.
    void pageStart() override {
        // The first start after a load counts as a visit and uses up `isLoaded`; a further one
        // counts as a restart. Load, start, start gives `starts` 1 and `restarts` 1.
        ++(std::exchange(isLoaded, false) ? starts : restarts);
        if (auto hook = std::exchange(onStart, nullptr)) {
            hook();
        }
    }
    void pageEnd() override {
        ++ends;
        if (auto hook = std::exchange(onEnd, nullptr)) {
            hook();
        }
    }

    // Left empty because the tests ask whether the pad can be tapped, not what a tap on it does.
    void onTouch(TouchEvent& /*event*/) {}

    Ref<Quad> pad;
    int loads = 0;
    int starts = 0;
    int ends = 0;
    int restarts = 0;
    // Set by loadPage() and cleared by the next pageStart(); pageEnd() leaves it as it is.
    bool isLoaded = false;
    std::function<void()> onLoad;
    std::function<void()> onStart;
    std::function<void()> onEnd;
};

using MainProbe = Probe<PageBase>;
using SubProbe = Probe<PageSubBase>;

// Dereferences the instance unchecked, so the view must exist: call it after play(), or after
// waiting for the view as the first-fade test does.
MainView& view() {
    return *MainView::instance;
}

/// The pages of one case: main pages A and B, sub pages S and T, overlays O and P.
struct Pages {
    // Made afresh for each case, so the counts start at zero.
    Ref<MainProbe> a = make<MainProbe>("ぺーじあ");
    Ref<MainProbe> b = make<MainProbe>("ぺーじい");
    Ref<SubProbe> s = make<SubProbe>("さぶう");
    Ref<SubProbe> t = make<SubProbe>("さぶえ");
    Ref<SubProbe> o = make<SubProbe>("うえお");
    Ref<SubProbe> p = make<SubProbe>("うえか");

    std::vector<Ref<MainProbe>> mains() const { return {a, b}; }
    // Overlays are sub pages by type and differ only in the layer they are opened in, so they are
    // checked together with S and T.
    std::vector<Ref<SubProbe>> subs() const { return {s, t, o, p}; }
};

struct SwitchCase {
    // Also serves as the name of the generated test, so it must be unique and consist of letters
    // and digits.
    std::string name;
    // Calls made without a wait between them run in the same frame, as they would inside one event
    // handler.
    std::function<void(Pages&, support::Driver&)> act;
    /// What ends up shown; null for the home page, resp. for none.
    std::function<Ref<PageBase>(Pages&)> main;
    // This and `overlay` may be left empty, which means that none is expected. `main` is called
    // without a test and must be set.
    std::function<Ref<PageSubBase>(Pages&)> sub;
    std::function<Ref<PageSubBase>(Pages&)> overlay;
    /// Further checks of the counts.
    std::function<void(Pages&)> check;
};

// GoogleTest finds this by argument lookup; without it a failing case would be printed as raw
// bytes.
void PrintTo(const SwitchCase& switchCase, std::ostream* out) {
    *out << switchCase.name;
}

/// The one page of the layer that shows, or null.
DisplayObject* shownIn(const Ref<PageLayer>& layer) {
    DisplayObject* shown = nullptr;
    for (const Ref<DisplayObject>& child : layer->get_children()) {
        if (child->get_visible()) {
            // A second visible page is reported as a failure but does not stop the search, and the
            // last one found is returned.
            EXPECT_EQ(shown, nullptr) << "two pages show in one layer";
            shown = &*child;
        }
    }
    return shown;
}

// Long enough for a main page change to finish. After 700 the new page is still fading in, as the
// first case asserts.
void onceShown(support::Driver& driver) {
    driver.wait(1200);
}

// One table of cases, each short; its length is not one procedure's.
// NOLINTNEXTLINE(readability-function-size)
const std::vector<SwitchCase>& switchCases() {
    // Built on the first call, while the tests are being registered and no game runs yet. The
    // lambdas therefore look up pages such as PageManager::home when they run, not when the table
    // is made.
    static const std::vector<SwitchCase> cases = {
        {"WhileTheNewPageOpens",
         [](Pages& pages, support::Driver& driver) {
             view().changePage(pages.a);
             driver.wait(700); // home has faded out; A is fading in
             ASSERT_EQ(pages.a->starts, 0);
             // A's opening is finished at once and A is then closed like a page that had been
             // shown, which gives one start and one end.
             view().changePage(pages.b);
         },
         [](Pages& pages) { return pages.b; },
         {},
         {},
         [](Pages& pages) {
             EXPECT_EQ(pages.a->starts, 1) << "an opening that is cut short still ends with pageStart";
             EXPECT_EQ(pages.a->ends, 1);
         }},
        {"WhileTheOldPageCloses",
         [](Pages& pages, support::Driver& driver) {
             view().changePage(pages.a);
             // At this point home is still fading out, so A has been loaded but its own opening
             // has not begun.
             driver.wait(200);
             view().changePage(pages.b);
         },
         [](Pages& pages) { return pages.b; },
         {},
         {},
         [](Pages& pages) {
             EXPECT_EQ(pages.a->loads, 1);
             EXPECT_EQ(pages.a->starts, 0) << "a superseded target is never started";
         }},
        {"TwoInOneHandler",
         [](Pages& pages, support::Driver&) {
             view().changePage(pages.a);
             view().changePage(pages.b);
         },
         [](Pages& pages) { return pages.b; }},
        {"ToTheShownMainPage",
         [](Pages& pages, support::Driver& driver) {
             view().changePage(pages.a);
             onceShown(driver);
             // Asking for the shown main page loads it again in place, without ending or starting
             // it.
             view().changePage(pages.a);
         },
         [](Pages& pages) { return pages.a; },
         {},
         {},
         [](Pages& pages) {
             EXPECT_EQ(pages.a->loads, 2);
             EXPECT_EQ(pages.a->starts, 1);
             EXPECT_EQ(pages.a->ends, 0);
         }},
        {"BackToTheOldPageWhileItCloses",
         [](Pages& pages, support::Driver& driver) {
             view().changePage(pages.a);
             onceShown(driver);
             view().changePage(pages.b);
             driver.wait(200);
             // A is already on its way out, so it is ended and visited anew: two loads and two
             // starts against one end. B must come out with as many ends as starts.
             view().changePage(pages.a);
         },
         [](Pages& pages) { return pages.a; },
         {},
         {},
         [](Pages& pages) {
             EXPECT_EQ(pages.a->loads, 2) << "loaded again after its pageEnd";
             EXPECT_EQ(pages.a->starts, 2);
             EXPECT_EQ(pages.a->ends, 1);
         }},
        {"FromInsideLoadPage",
         [](Pages& pages, support::Driver&) {
             // The inner request arrives while the outer changePage() is still on the stack, and
             // the later target must win. Capturing `pages` by reference is fine because the
             // test's local variable outlives the switches.
             pages.a->onLoad = [&pages] { view().changePage(pages.b); };
             view().changePage(pages.a);
         },
         [](Pages& pages) { return pages.b; }},
        {"FromInsidePageStart",
         [](Pages& pages, support::Driver&) {
             // Here A has been started before it asks for B, so it must also be ended, which
             // expectVisitsEnded() checks.
             pages.a->onStart = [&pages] { view().changePage(pages.b); };
             view().changePage(pages.a);
         },
         [](Pages& pages) { return pages.b; }},
        {"FromInsidePageEnd",
         [](Pages& pages, support::Driver& driver) {
             view().changePage(pages.a);
             onceShown(driver);
             // The hook runs while A is being left for B, so home replaces a target that is
             // already pending.
             pages.a->onEnd = [] { view().changePage(PageManager::home); };
             view().changePage(pages.b);
         },
         [](Pages&) { return nullptr; }},
        {"BackHome",
         [](Pages& pages, support::Driver& driver) {
             view().changePage(pages.a);
             onceShown(driver);
             view().changePage(PageManager::home);
         },
         [](Pages&) { return nullptr; }},

        {"TwoSubPagesInOneHandler",
         [](Pages& pages, support::Driver&) {
             view().changeSubPage(pages.s);
             view().changeSubPage(pages.t);
         },
         [](Pages&) { return nullptr; }, [](Pages& pages) { return pages.t; }},
        {"ToTheOpenSubPage",
         [](Pages& pages, support::Driver& driver) {
             view().changeSubPage(pages.s);
             driver.wait(100);
             // Unlike a main page, an open sub page that is asked for again is closed and
             // reopened, so it counts a second start and one end.
             view().changeSubPage(pages.s);
         },
         [](Pages&) { return nullptr; },
         [](Pages& pages) { return pages.s; },
         {},
         [](Pages& pages) {
             EXPECT_EQ(pages.s->loads, 2) << "closed and opened again";
             EXPECT_EQ(pages.s->starts, 2);
             EXPECT_EQ(pages.s->ends, 1);
         }},
        {"SubPageOpenedAndClosedInOneHandler",
         [](Pages& pages, support::Driver&) {
             view().changeSubPage(pages.s);
             // The blank page stands for no sub page, so asking for it is how a sub page is
             // closed.
             view().changeSubPage(PageManager::subBlank);
         },
         [](Pages&) { return nullptr; }},
        {"SubPageFromInsideLoadPage",
         [](Pages& pages, support::Driver&) {
             pages.s->onLoad = [&pages] { view().changeSubPage(pages.t); };
             view().changeSubPage(pages.s);
         },
         [](Pages&) { return nullptr; }, [](Pages& pages) { return pages.t; }},
        {"SubPageClosedOverAMainPage",
         [](Pages& pages, support::Driver& driver) {
             view().changePage(pages.a);
             onceShown(driver);
             // The sub page opens over a page that is already started. Closing it calls A's
             // pageStart() again without a load, which the probe counts as a restart.
             view().changeSubPage(pages.s);
             driver.wait(100);
             view().changeSubPage(PageManager::subBlank);
         },
         [](Pages& pages) { return pages.a; },
         {},
         {},
         [](Pages& pages) { EXPECT_EQ(pages.a->restarts, 1) << "started again when the sub page has closed"; }},
        {"MainPageChangedUnderASubPage",
         [](Pages& pages, support::Driver& driver) {
             view().changeSubPage(pages.s);
             driver.wait(100);
             // The layers switch independently: the sub page stays open while the main page
             // beneath it changes.
             view().changePage(pages.a);
         },
         [](Pages& pages) { return pages.a; }, [](Pages& pages) { return pages.s; }},

        {"TwoOverlaysInOneHandler",
         [](Pages& pages, support::Driver&) {
             view().overlaySubPage(pages.o);
             view().overlaySubPage(pages.p);
         },
         [](Pages&) { return nullptr; },
         {},
         [](Pages& pages) { return pages.p; }},
        {"OverlayReplacedWhenOpen",
         [](Pages& pages, support::Driver& driver) {
             view().overlaySubPage(pages.o);
             driver.wait(100);
             view().overlaySubPage(pages.p);
         },
         [](Pages&) { return nullptr; },
         {},
         [](Pages& pages) { return pages.p; }},
        {"OverlayClosedToAnother",
         [](Pages& pages, support::Driver& driver) {
             view().overlaySubPage(pages.o);
             driver.wait(100);
             // With an overlay open, the argument names the one to open in its place. With none
             // open it is ignored, as a later case checks.
             view().closeSubPage(pages.p);
         },
         [](Pages&) { return nullptr; },
         {},
         [](Pages& pages) { return pages.p; }},
        {"OverlayOpenedAndClosedInOneHandler",
         [](Pages& pages, support::Driver&) {
             view().overlaySubPage(pages.o);
             view().closeSubPage();
         },
         [](Pages&) { return nullptr; }},
        {"CloseWithNoOverlayOpensNothing",
         [](Pages& pages, support::Driver&) { view().closeSubPage(pages.o); },
         [](Pages&) { return nullptr; },
         {},
         {},
         [](Pages& pages) { EXPECT_EQ(pages.o->loads, 0); }},
        {"OverlayAndSubPageTogether",
         [](Pages& pages, support::Driver&) {
             view().changeSubPage(pages.s);
             // The overlay is requested between two sub pages, so replacing S by T must not
             // disturb the overlay's own pending request.
             view().overlaySubPage(pages.o);
             view().changeSubPage(pages.t);
         },
         [](Pages&) { return nullptr; }, [](Pages& pages) { return pages.t; }, [](Pages& pages) { return pages.o; }},
    };
    return cases;
}

class PageSwitchTest : public support::PlayTest, public testing::WithParamInterface<SwitchCase> {
protected:
    // Null stands for the home page in the first argument, and for nothing shown in the other two.
    void expectShown(const Ref<PageBase>& mainPage, const Ref<PageSubBase>& subPage, const Ref<PageSubBase>& overlay) {
        const Ref<PageBase> expectedMain = mainPage ? mainPage : Ref<PageBase>(PageManager::home);
        EXPECT_EQ(view().nowPage, expectedMain);
        EXPECT_EQ(shownIn(view().pageContainer), &*expectedMain);
        EXPECT_DOUBLE_EQ(expectedMain->get_alpha(), 1);
        EXPECT_EQ(view().pageContainer->get_phase(), PageLayer::Phase::SHOWN);
        // Home is seen against the cosmos with no board behind it, while another main page of the
        // table lies on a black board at 0.7.
        const bool clearBehind = !mainPage;
        EXPECT_EQ(view().blackBoard->get_visible(), !clearBehind);
        if (!clearBehind) {
            EXPECT_NEAR(view().blackBoard->get_alpha(), 0.7, 1e-9);
        }
        if (clearBehind) {
            EXPECT_TRUE(PageManager::cosmos->get_visible());
        }

        DisplayObject* shownSub = shownIn(view().subPageContainer);
        if (subPage) {
            EXPECT_EQ(view().nowSubPage, subPage);
            EXPECT_EQ(shownSub, &*subPage);
            EXPECT_DOUBLE_EQ(subPage->get_alpha(), 1);
            EXPECT_NEAR(view().subBlackBoard->get_alpha(), 0.7, 1e-9);
        } else {
            // An empty layer and a visible blank page both count as no sub page, depending on
            // whether one had been opened before.
            EXPECT_TRUE(shownSub == nullptr || shownSub == &*PageManager::subBlank);
        }
        EXPECT_EQ(view().subBlackBoard->get_visible(), subPage != nullptr);

        if (overlay) {
            EXPECT_EQ(view().nowOverlaySubPage, overlay);
            EXPECT_EQ(shownIn(view().overlaySubPageContainer), &*overlay);
            EXPECT_NEAR(view().overlayBlackBoard->get_alpha(), 0.5, 1e-9);
        } else {
            // Overlays have no blank page, so here none means null and an empty layer.
            EXPECT_EQ(view().nowOverlaySubPage, nullptr);
            EXPECT_EQ(shownIn(view().overlaySubPageContainer), nullptr);
        }
        EXPECT_EQ(view().overlayBlackBoard->get_visible(), overlay != nullptr);
    }

    /// Each visit that began has ended, but for the page that shows; a page that was only loaded was not started.
    template <class ProbePage>
    static void expectVisitsEnded(const ProbePage& page, bool isShown) {
        // In the first case A gives 1 - 1 = 0 and the shown B gives 1 - 0 = 1. Restarts are left
        // out, since no end belongs to them.
        EXPECT_EQ(page.starts - page.ends, isShown ? 1 : 0) << page.label;
        // Loads may exceed starts, for a page loaded twice in place or superseded before it
        // opened, but not the other way round.
        EXPECT_LE(page.starts, page.loads) << page.label;
    }

    /// The page on top takes the touches, and what lies under a board takes none.
    void expectTouches(Pages& pages, const Ref<PageBase>& mainPage, const Ref<PageSubBase>& subPage,
                       const Ref<PageSubBase>& overlay) {
        // An overlay lies above a sub page, and that above a main page. With home alone `top` is
        // null, because home is passed as null. The common base type lets main and sub probes be
        // compared with it.
        const Ref<SwitchedPage> top = overlay   ? Ref<SwitchedPage>(overlay)
                                      : subPage ? Ref<SwitchedPage>(subPage)
                                                : Ref<SwitchedPage>(mainPage);
        for (const Ref<MainProbe>& page : pages.mains()) {
            // A page without a pad was never loaded, so it counts as untouchable.
            EXPECT_EQ(page->pad && canTap(page->pad), page == top) << page->label;
        }
        for (const Ref<SubProbe>& page : pages.subs()) {
            EXPECT_EQ(page->pad && canTap(page->pad), page == top) << page->label;
        }
        // The planet's button belongs to home and must be reachable exactly when no probe page
        // lies over it.
        EXPECT_EQ(canTap(PageManager::zevudize->shipBt), !top) << "the planet";
    }
};

TEST_P(PageSwitchTest, TheLastTargetShowsAndEveryPageLeftIsEnded) {
    play(accounts.finishedTutorial());
    Pages pages;
    const SwitchCase& switchCase = GetParam();
    switchCase.act(pages, *this);
    // Lets the fades started by the last request run out before anything is compared.
    wait(2000);

    const Ref<PageBase> mainPage = switchCase.main(pages);
    // Calling an empty std::function throws, so an omitted expectation has to be turned into null
    // here.
    const Ref<PageSubBase> subPage = switchCase.sub ? switchCase.sub(pages) : nullptr;
    const Ref<PageSubBase> overlay = switchCase.overlay ? switchCase.overlay(pages) : nullptr;
    expectShown(mainPage, subPage, overlay);
    for (const Ref<MainProbe>& page : pages.mains()) {
        expectVisitsEnded(*page, page == mainPage);
    }
    for (const Ref<SubProbe>& page : pages.subs()) {
        expectVisitsEnded(*page, page == subPage || page == overlay);
    }
    if (switchCase.check) {
        switchCase.check(pages);
    }
    expectTouches(pages, mainPage, subPage, overlay);
}

INSTANTIATE_TEST_SUITE_P(Sequences, PageSwitchTest, testing::ValuesIn(switchCases()),
                         [](const testing::TestParamInfo<SwitchCase>& info) { return info.param.name; });

using PageSwitchStartTest = support::PlayTest;

TEST_F(PageSwitchStartTest, RealSubPagesAskedForInOneHandlerLeaveTheLastOneShown) {
    play(accounts.finishedTutorial());
    // The pairs form a ring, so each of the three pages is superseded once and shown once.
    const std::vector<std::pair<Ref<PageSubBase>, Ref<PageSubBase>>> pairs = {
        {PageManager::mailList, PageManager::itemList},
        {PageManager::itemList, PageManager::option},
        {PageManager::option, PageManager::mailList},
    };
    for (const auto& [first, last] : pairs) {
        view().changeSubPage(first);
        view().changeSubPage(last);
        settle();
        EXPECT_EQ(view().nowSubPage, last) << last->label;
        EXPECT_EQ(shownIn(view().subPageContainer), &*last) << last->label;
        // Returns to the blank page, so that the next pair starts with no sub page open.
        view().changeSubPage(PageManager::subBlank);
        settle();
        EXPECT_EQ(shownIn(view().subPageContainer), &*PageManager::subBlank);
        EXPECT_FALSE(view().subBlackBoard->get_visible());
    }
    // After the last closing, the menu must take touches again.
    EXPECT_TRUE(canTap("BasicBtMail"));
}

TEST_F(PageSwitchStartTest, ASubPageClosedToTheBlankClearsTheBoardThenStartsTheMainPageThenEndsAndGoes) {
    play(accounts.finishedTutorial());
    const auto page = make<MainProbe>("ぺーじあ");
    const auto sub = make<SubProbe>("さぶう");
    view().changePage(page);
    wait(1200);
    view().changeSubPage(sub);
    wait(100);
    ASSERT_TRUE(view().subBlackBoard->get_visible());

    std::vector<std::string> order;
    // Set once the page has had its first start, so it records the restart caused by closing the
    // sub page.
    page->onStart = [&] {
        // A board still visible at this moment puts a different text in the list, so the order
        // check below fails with the reason.
        order.emplace_back(view().subBlackBoard->get_visible() ? "main page started over the board" : "main page");
        EXPECT_DOUBLE_EQ(view().subBlackBoard->get_alpha(), 0);
    };
    sub->onEnd = [&] {
        order.emplace_back("sub page ended");
        EXPECT_EQ(sub->get_parent(), view().subPageContainer.get()) << "removed only after its end";
    };
    view().changeSubPage(PageManager::subBlank);
    wait(100);
    EXPECT_THAT(order, testing::ElementsAre("main page", "sub page ended"));
    // The parent was still the container inside pageEnd(), so the removal comes after that call.
    EXPECT_EQ(sub->get_parent(), nullptr);
    EXPECT_EQ(page->restarts, 1);
}

TEST_F(PageSwitchStartTest, ASwitchDuringTheFirstFadeFinishesTheHomePageFirst) {
    // Uses launch() instead of play(), because the switch has to be asked for before the start
    // button is pressed.
    launch(accounts.finishedTutorial());
    waitUntil("the view", [] { return MainView::instance && MainView::instance->get_parent(); });
    ASSERT_EQ(view().nowPage, nullptr) << "the home page is still fading in";
    const auto page = make<MainProbe>("ぺーじあ");
    view().changePage(page);
    // Checked with no wait, so the change from null to home must happen inside changePage()
    // itself.
    EXPECT_EQ(view().nowPage, PageManager::home) << "its opening was finished at once";
    waitForStartButton();
    tap("StartBt");
    wait(2000);
    EXPECT_EQ(view().nowPage, page);
    EXPECT_EQ(shownIn(view().pageContainer), &*page);
    EXPECT_EQ(page->starts, 1);
    EXPECT_TRUE(canTap(page->pad));
}

TEST_F(PageSwitchStartTest, TheEarthPageAskedForTwiceInADepartureOpensOnceAtTheClouds) {
    play(accounts.finishedTutorial());
    view().changePage(PageManager::ship);
    wait(1200);
    // Begins the departure first, so that the request for the earth page falls into the flight
    // instead of fading the page in as usual.
    view().startAnimation();
    view().changePage(PageManager::earth);
    wait(300);
    // A repeated request must neither open the page early nor load the flight with a second
    // opening.
    view().changePage(PageManager::earth); // the stage has been built
    wait(1500);
    EXPECT_EQ(view().nowPage, PageManager::ship) << "the old page is named until the new one has opened";
    EXPECT_EQ(shownIn(view().pageContainer), nullptr) << "no main page shows during the flight";
    EXPECT_TRUE(PageManager::cosmos->get_visible());

    // Parting the clouds lets the pending earth page open; until then `nowPage` still names the
    // ship.
    view().cloudOut();
    wait(2500);
    EXPECT_EQ(view().nowPage, PageManager::earth);
    EXPECT_EQ(shownIn(view().pageContainer), &*PageManager::earth);
    EXPECT_DOUBLE_EQ(PageManager::earth->get_alpha(), 1);
    EXPECT_FALSE(PageManager::cosmos->get_visible());
    EXPECT_FALSE(view().whiteBoard->get_visible());
    // The earth page shows its own scene, so unlike the probe pages it has neither the cosmos nor
    // a black board behind it.
    EXPECT_FALSE(view().blackBoard->get_visible());
}

} // namespace
} // namespace game
