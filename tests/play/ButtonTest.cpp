/*
 * Puts buttons, text displays, tabs, a slider and card icons into the running game and checks what
 * they report to their owner and what they show. ButtonPage turns each callback into a counter or
 * a list entry, and the fixture builds a fresh page before every test, so counts start at zero.
 * The tests act through the driver's taps and drags or the widgets' setters, then compare those
 * records with the expected ones. Tab bar, slider and card icons are made inside their own tests;
 * the first two report to the same page.
 */
#include "game/component/PartsManager.h"
#include "game/component/button/IconButton.h"
#include "game/component/button/SimpleButton.h"
#include "game/component/button/TextLinkButton.h"
#include "game/component/button/ToggleButton.h"
#include "game/component/icon/IconCard.h"
#include "game/component/slider/OptionSlider.h"
#include "game/component/tab/TabBar.h"
#include "game/component/tab/TabObject.h"
#include "game/component/text/ChangeNumberTextBox.h"
#include "game/component/text/TextLimit.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/page/PageSubBase.h"
#include "platform/base/Event.h"
#include "platform/controls/SlicedImage.h"
#include "support/Driver.h"

namespace game {
namespace {

/// A sub page with one button of each kind, counting what they report.
class ButtonPage : public PageSubBase {
public:
    ButtonPage() : PageSubBase("ButtonPage") {}

    void init() override {
        PageSubBase::init();
        simple =
            make<SimpleButton>(this, 60, 300, "CommonBtOk", "CommonBtGreen150x72", bind(this, &ButtonPage::onSimple));
        // A second listener beside the constructor's callback, so a test can tell a muted callback
        // from a button that did not fire at all.
        simple->addEventListener(Event::TRIGGERED, bind(this, &ButtonPage::onAnyTrigger));
        toggle = make<ToggleButton>(this, 300, 300, "", "CommonBtBlue72x72", bind(this, &ButtonPage::onToggle));
        link = make<TextLinkButton>(this, 60, 450, "リンクのもじ", bind(this, &ButtonPage::onLink));
        changes = make<ChangeNumberTextBox>(this, this, 60, 560, 34, GameConfig::COLOR_DEFAULT, GameConfig::COLOR_GREEN,
                                            IconType::COIN);
        changes->setData(1000, -200);
        limit = make<TextLimit>(this, this, 660, 660);
        // 90000 seconds, one day and one hour, so the display has to choose days as its unit.
        limit->setTime(25 * 60 * 60);
    }
    // Builds the widgets only while initFlag is unset; a repeated build would lay a second set
    // over the first and replace the references the tests hold.
    void loadPage(bool /*relord*/) override {
        if (!initFlag) {
            init();
        }
    }

    void onSimple(Event& /*event*/) { ++simpleTaps; }
    void onAnyTrigger(Event& /*event*/) { ++triggers; }
    // Leaves the button's selection alone, so a test can see whether the toggle changes it by
    // itself.
    void onToggle(ToggleButton* /*button*/) { ++togglePresses; }
    void onLink(Event& /*event*/) { ++linkTaps; }
    void onTab(int id) { tabsReported.push_back(id); }
    void onSlide(double value) { slid.push_back(value); }

    Ref<SimpleButton> simple;
    Ref<ToggleButton> toggle;
    Ref<TextLinkButton> link;
    Ref<ChangeNumberTextBox> changes;
    Ref<TextLimit> limit;
    int simpleTaps = 0;
    int triggers = 0;
    int togglePresses = 0;
    int linkTaps = 0;
    // Ids in the order reported, which shows a double report as well as a wrong tab.
    std::vector<int> tabsReported;
    std::vector<double> slid;
};

class ButtonTest : public support::PlayTest {
protected:
    void SetUp() override {
        // The game has to be running first, because the page is handed to MainView::instance.
        play(accounts.finishedTutorial());
        page = make<ButtonPage>();
        MainView::instance->changeSubPage(page);
        wait(200);
    }

    Ref<ButtonPage> page;
};

TEST_F(ButtonTest, ASimpleButtonCallsBackUnlessMutedOrLocked) {
    screenshot("buttons");
    tap(page->simple);
    EXPECT_EQ(page->simpleTaps, 1);

    // True mutes the constructor's callback, the reverse of what the name suggests.
    page->simple->switchCallBack = true;
    tap(page->simple);
    EXPECT_EQ(page->simpleTaps, 1) << "muted";
    // One trigger from each of the two taps so far, the muted one included.
    EXPECT_EQ(page->triggers, 2) << "other listeners still hear it";
    page->simple->switchCallBack = false;

    page->simple->set_isTutorial(true);
    wait(100);
    screenshot("button-locked");
    EXPECT_FALSE(canTap(page->simple));
    page->simple->set_isTutorial(false);
    tap(page->simple);
    // Four steps, two counted taps: the muted tap and the locked state added nothing.
    EXPECT_EQ(page->simpleTaps, 2);
}

TEST_F(ButtonTest, AToggleCallsBackAsTheFingerGoesDownAndKeepsItsSelection) {
    const Point middle = areaOf(page->toggle).center();
    // The finger ends 300 below the button, so a toggle that acted on release would report nothing
    // here.
    drag(middle, {middle.x, middle.y + 300}, 200);
    EXPECT_EQ(page->togglePresses, 1) << "called back though the finger left the button";
    EXPECT_FALSE(page->toggle->get_isSelected()) << "its owner decides the selection";

    page->toggle->set_isSelected(true);
    tap(page->toggle);
    EXPECT_EQ(page->togglePresses, 2);
    EXPECT_TRUE(page->toggle->get_isSelected());

    page->toggle->set_isEnabled(false);
    EXPECT_FALSE(canTap(page->toggle));
    // Touches the bare position, so the disabled button is really pressed and has to ignore it.
    tapAt(middle);
    EXPECT_EQ(page->togglePresses, 2);
}

TEST_F(ButtonTest, ALinkAndTheChangeAndTimeDisplaysShowWhatTheyAreGiven) {
    tap("リンクのもじ");
    EXPECT_EQ(page->linkTaps, 1);
    EXPECT_TRUE(sees("1,000"));
    EXPECT_TRUE(sees("-200"));
    EXPECT_TRUE(sees("1")) << "25 hours are a day";
    EXPECT_TRUE(sees("BarTopLabelDays"));
    EXPECT_FALSE(sees("BarTopLabelHours"));
    page->limit->setInfinity();
    EXPECT_TRUE(sees("∞"));
    // Without a limit the unit label goes back from days to hours.
    EXPECT_TRUE(sees("BarTopLabelHours"));
    EXPECT_FALSE(sees("BarTopLabelDays"));
    screenshot("change-and-limit");
}

TEST_F(ButtonTest, ATabReportsOnceAsTheFingerGoesDownAndTheChosenOneLiesInFront) {
    const auto tabs = make<TabBar>(page, 25, 900, bind(&*page, &ButtonPage::onTab));
    // Ids follow the list order from 0: selected(2) chooses the third entry, and pressing the
    // first reports 0.
    tabs->setItem(
        {{0, 140, "FriendTopTabBtList"}, {140, 140, "FriendTopTabBtApproval"}, {280, 140, "FriendSearchBtSearch"}});
    tabs->selected(2);
    EXPECT_TRUE(tabs->buttons[2]->get_isSelected());
    // A higher child index is drawn later and so lies in front. The middle tab must be behind both
    // neighbours.
    EXPECT_GT(tabs->getChildIndex(tabs->buttons[2].get()), tabs->getChildIndex(tabs->buttons[1].get()));
    EXPECT_GT(tabs->getChildIndex(tabs->buttons[0].get()), tabs->getChildIndex(tabs->buttons[1].get()));
    tap(tabs->buttons[2]);
    // Also shows that selected() itself called nothing back.
    EXPECT_TRUE(page->tabsReported.empty()) << "the chosen tab reports nothing";

    const Point middle = areaOf(tabs->buttons[0]).center();
    drag(middle, {middle.x, middle.y + 200}, 200);
    // A further report on release would make this {0, 0}.
    EXPECT_EQ(page->tabsReported, std::vector<int>{0});
    EXPECT_TRUE(tabs->buttons[0]->get_isSelected());
    EXPECT_FALSE(tabs->buttons[2]->get_isSelected());
    wait(100);
    screenshot("tab-bar");
}

TEST_F(ButtonTest, ASliderFillsItsBarWithAStepAtTheMiddle) {
    const auto slider = make<OptionSlider>(page, 100, 1000, 384, bind(&*page, &ButtonPage::onSlide), 50);
    EXPECT_EQ(page->slid, std::vector<double>{50}) << "called back once while built";
    // Below 50 the width is 384 * value / 100 + 20, from 50 on it is 384 * value / 100 - 10. So 49
    // gives 188.16 + 20 = 208.16, while 50 gives 192 - 10 = 182: the bar gets shorter at the
    // middle.
    constexpr std::pair<double, double> widths[] = {{0, 20}, {49, 208.16}, {50, 182}, {100, 374}};
    for (const auto& [value, width] : widths) {
        slider->setValue(value);
        EXPECT_NEAR(slider->bar->get_width(), width, 1e-9) << value;
    }
    const size_t calls = page->slid.size();
    // The loop ended on 100, so this sets the value the slider already has.
    slider->setValue(100);
    EXPECT_EQ(page->slid.size(), calls) << "the same value changes nothing";
}

TEST_F(ButtonTest, AnIconOfARarityOrCardTypeWithoutPictureLeavesThatPartOut) {
    // The last two arguments are rarity and card type. Only the second icon has a rarity without
    // pictures, and only the third a type without one.
    make<IconCard>(page, 60, 800, 3, 1);
    make<IconCard>(page, 260, 800, 9, 1);
    make<IconCard>(page, 460, 800, 2, 999);
    wait(100);
    screenshot("card-icons");
    const auto pictures = screen().pictures();
    const auto count = [&](std::string_view prefix) {
        return std::ranges::count_if(pictures, [&](const std::string& name) { return name.starts_with(prefix); });
    };
    // Rarities 3 and 2 give one frame each; counting by prefix would also catch a frame drawn for
    // rarity 9.
    EXPECT_EQ(count("RareIconFrame0"), 2) << "rarity 9 has no frame";
    EXPECT_EQ(count("RareIconBackGround0"), 2);
    EXPECT_TRUE(sees("RareIconFrame03"));
    EXPECT_TRUE(sees("RareIconFrame02")) << "a card without its picture keeps its rarity";
}

} // namespace
} // namespace game
