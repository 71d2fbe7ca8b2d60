/*
 * Plays the laboratory from the recipe list through the detail and the roulette to the results,
 * and also the purchase of cards and the lesson. SetUp makes an account with the tutorial
 * finished; tests give it recipes and cards before play and then follow the path with openLabo and
 * openRoulette, which must be called in that order. The wheel is set in the account, or changed in
 * the server's answer, before the roulette asks for it. The checks compare the legend, the cursor
 * and the balances with what the server answered. Late, refused and out-of-range answers are
 * covered too.
 */
#include "game/component/button/SimpleButton.h"
#include "game/component/text/TextBox.h"
#include "game/model/datas/RecipeData.h"
#include "game/model/datas/UserData.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/common/ListScrollPanel.h"
#include "game/view/ui/earth/EarthTop.h"
#include "game/view/ui/home/Zevudize.h"
#include "game/view/ui/labo/LaboCardBuy.h"
#include "game/view/ui/labo/LaboCardList.h"
#include "game/view/ui/labo/LaboList.h"
#include "game/view/ui/labo/LaboSynthesis.h"
#include "game/view/ui/labo/LaboTop.h"
#include "game/view/ui/labo/list/LaboListItem.h"
#include "game/view/ui/labo/roulette/LaboCardListItem.h"
#include "game/view/ui/labo/roulette/LaboProbability.h"
#include "game/view/ui/labo/roulette/LaboRoulette.h"
#include "platform/base/Value.h"
#include "support/Driver.h"

#include <numbers>

namespace game {
namespace {

using support::containing;
using support::Target;

constexpr std::string_view OIL = "うっとりオイル";
constexpr std::string_view LAMP = "まちのランプ";
constexpr std::string_view BOLT = "鉄のボルト";
// The card shown as 失敗→成功（強）. The tests use this id for the account, the calls and the card's row,
// so all three must mean the same card.
constexpr int STRONG_CARD = 30002;

class LaboTest : public support::PlayTest {
protected:
    std::string account;

    void SetUp() override { account = accounts.finishedTutorial(); }

    void openLabo() {
        tap(PageManager::zevudize->laboBt);
        // The page shows its back button only after the recipes have arrived, so this also waits
        // for the list. Tests that delay or refuse the list must not use this method.
        waitFor("CommonBtGoBack");
        settle();
    }

    /// Where the recipe's row stands in the list; -1 when it is not listed.
    static int rowOf(std::string_view name) {
        const auto& rows = PageManager::laboList->scrollPanel->plates;
        for (size_t index = 0; index < rows.size(); ++index) {
            // The panel holds its rows as a general type; the cast relies on this list being
            // filled with LaboListItem alone.
            if (rows[index].as<LaboListItem>()->data->name == name) {
                return static_cast<int>(index);
            }
        }
        return -1;
    }

    // Holds one number per degree, 360 in all: 0 fails, 1 succeeds, 2 is a big success and 3 a
    // miracle. It changes the stored account, so it has to run before openRoulette fetches the
    // wheel, but it may run while the game is on.
    void setWheel(const std::vector<int>& slots) {
        accounts.edit(account, [&](server::Player& player) { player.wheels[accounts.recipeId(OIL)] = slots; });
    }

    // Starts from the list, with the recipe's row visible and its materials at hand; otherwise the
    // button that leads to the wheel cannot be tapped.
    void openRoulette() {
        tap(Target(OIL).within(PageManager::laboList));
        waitFor("LaboTopBtEvolution");
        tap("LaboTopBtEvolution");
        waitForCall("getRoulette");
        settle();
    }

    // The figures come in the order success, big success, miracle, failure, so failure is last
    // although its number on the wheel is 0.
    std::vector<std::string> legend() {
        std::vector<std::string> figures;
        for (const auto& label : PageManager::laboSynthesis->probability->get_labels()) {
            figures.push_back(label->get_text());
        }
        return figures;
    }
};

TEST_F(LaboTest, TheListFiltersAndSortsAndEachChoiceSurvivesAVisit) {
    accounts.giveRecipe(account, accounts.recipeId(OIL), 1);
    play(account);
    openLabo();
    screenshot("labo-list");
    const std::vector<std::string> shown = texts();
    ASSERT_THAT(shown, testing::Contains(std::string(OIL)));
    // Remembered so that a change of order can be told from a loss of rows.
    const int rows = static_cast<int>(PageManager::laboList->scrollPanel->plates.size());
    EXPECT_GT(rows, 2);
    // Owned recipes lead in the first order.
    EXPECT_EQ(rowOf(OIL) < 3 && rowOf(BOLT) < 3, true);

    // Every filter off leaves nothing; one on brings back its own category only.
    for (const char* skin : {"LaboTopFilterLabelRed", "LaboTopFilterLabelBlue", "LaboTopFilterLabelGreen",
                             "LaboTopFilterLabelGlay", "LaboTopFilterLabelGold"}) {
        // Each tap switches one filter. The first round turns all five off, and the second, in the
        // same order, turns them on again.
        tap(skin);
    }
    EXPECT_FALSE(sees(Target(OIL).within(PageManager::laboList)));
    EXPECT_EQ(PageManager::laboList->scrollPanel->plates.size(), 0U);
    for (const char* skin : {"LaboTopFilterLabelRed", "LaboTopFilterLabelBlue", "LaboTopFilterLabelGreen",
                             "LaboTopFilterLabelGlay", "LaboTopFilterLabelGold"}) {
        tap(skin);
    }
    EXPECT_TRUE(sees(Target(OIL).within(PageManager::laboList)));

    // Have → number; ascending puts the smaller product first, descending the larger.
    tap("LaboTopFilterLabelHave");
    ASSERT_TRUE(sees("LaboTopFilterLabelId"));
    EXPECT_LT(rowOf(BOLT), rowOf(OIL));
    // A recipe that is not listed has the place -1, which would pass for an early one. The
    // unchanged number of rows shows that sorting dropped none.
    EXPECT_EQ(PageManager::laboList->scrollPanel->plates.size(), static_cast<size_t>(rows));
    tap("LaboTopBtAs");
    waitFor("LaboTopBtDs");
    EXPECT_GT(rowOf(BOLT), rowOf(OIL));
    // A change of order puts the rows in place; the page itself does not open again.
    EXPECT_EQ(PageManager::labo->backBt->get_alpha(), 1);
    screenshot("labo-list-descending");

    tap("CommonBtGoBack");
    // The planet must be back and at rest before the laboratory is opened for the second time.
    waitFor(PageManager::zevudize->laboBt);
    settle();
    openLabo();
    EXPECT_TRUE(sees("LaboTopFilterLabelId"));
    EXPECT_TRUE(sees("LaboTopBtDs"));
    // The remembered order must also have been applied to the rows, not just to the two buttons.
    EXPECT_GT(rowOf(BOLT), rowOf(OIL));
}

TEST_F(LaboTest, TheDetailDrillsIntoMaterialsAndClimbsBack) {
    accounts.giveRecipe(account, accounts.recipeId(OIL), 1);
    // The recipe is owned but not all of its materials are, so the detail opens while the button
    // to the wheel stays off.
    accounts.giveRecipe(account, accounts.recipeId(LAMP), 0);
    play(account);
    openLabo();
    tap(Target(LAMP).within(PageManager::laboList));
    waitFor("LaboTopLabelItemDetail");
    screenshot("labo-detail-lamp");
    // The first detail has nothing to climb back to, so it has no back button; one appears on
    // going into a material.
    EXPECT_FALSE(canTap("LaboTopBtBack"));
    // One oil is missing: the lamp cannot be made yet.
    EXPECT_FALSE(canTap("LaboTopBtEvolution"));

    tap(containing(OIL));
    waitFor("LaboTopBtBack");
    screenshot("labo-detail-oil");
    // Whether something can be made is judged anew for each detail: the oil can be, although the
    // lamp that led here cannot.
    EXPECT_TRUE(canTap("LaboTopBtEvolution"));
    tap(containing("モチャの実"));
    waitFor("合成アイテムではありません");
    screenshot("labo-detail-material");
    EXPECT_FALSE(canTap("LaboTopBtEvolution"));

    // Each tap climbs one step: from the fruit to the oil, known by its spring water, then to the
    // lamp, known by its clay. There the button disappears again.
    tap("LaboTopBtBack");
    waitFor(containing("わき水"));
    tap("LaboTopBtBack");
    waitFor(containing("こねこね粘土"));
    EXPECT_FALSE(sees("LaboTopBtBack"));
    tap("CommonBtClose");
    waitFor("LaboTopLabelTitle");
    EXPECT_TRUE(canTap(Target(OIL).within(PageManager::laboList)));
    // Browsing the details must not ask the server for a wheel.
    EXPECT_EQ(link.count("getRoulette"), 0);
}

TEST_F(LaboTest, ACardReshapesTheWheelAndTheCursorStopsWhereTheServerSaid) {
    accounts.giveRecipe(account, accounts.recipeId(OIL), 4);
    // Two are held, so after one is used the row still offers another, with the count 1.
    accounts.edit(account, [](server::Player& player) { player.cards[STRONG_CARD] = 2; });
    // A failure sector wider than half the wheel.
    std::vector<int> slots(360, 0);
    std::fill(slots.begin() + 300, slots.end(), 1);
    setWheel(slots);
    play(account);
    openLabo();
    openRoulette();
    screenshot("labo-roulette");
    // 60 of 360 slots succeed, which is 16.7 percent and shown as 17; the other 300 are 83.3
    // percent, shown as 83.
    EXPECT_EQ(legend(), (std::vector<std::string>{"17", "0", "0", "83"}));

    tap(Target("LaboTopListBtUse").beside("失敗→成功（強）"));
    waitForCall("useCard");
    settle();
    screenshot("labo-roulette-card");
    const Value& panel = link.last("useCard").answer["areaPanel"];
    // The server decides how the card changes the wheel, so the expected legend is computed from
    // its answer rather than written down here.
    std::vector<int> reshaped;
    for (const Value& slot : panel.items()) {
        reshaped.push_back(slot.toInt());
    }
    // The same function that makes the figures is used, so this checks that the legend follows the
    // new wheel, not how percentages are rounded.
    const auto figures = LaboProbability::percentages(reshaped);
    EXPECT_EQ(legend(), (std::vector<std::string>{std::to_string(figures[0]), std::to_string(figures[1]),
                                                  std::to_string(figures[2]), std::to_string(figures[3])}));
    EXPECT_EQ(GameConfig::userData->itemMap.get(STRONG_CARD)->num[0], 1);
    EXPECT_TRUE(sees(Target("1").beside("失敗→成功（強）")));

    // A card not held is bought in the shop's purchase overlay, without leaving the wheel.
    tap(Target("LaboTopListBtBuy").beside("失敗→成功（弱）"));
    waitFor("CommonBtCancel");
    screenshot("labo-roulette-shop");
    tap(Target("LaboTopBtBuy"));
    waitForCall("buyCard");
    settle();
    // One card was bought, and its id differs from the one used before.
    EXPECT_EQ(link.last("buyCard").parameters, Value::list({30001, 1}));
    EXPECT_TRUE(sees(Target("LaboTopListBtUse").beside("失敗→成功（弱）")));
    // The wheel was fetched once, on entering. Fetching it again after the purchase would be a
    // second call.
    EXPECT_EQ(link.count("getRoulette"), 1);

    tap("LaboTopBtStartEvolution");
    waitForCall("executeSynthesis");
    // This wait is there to picture the wheel in motion; the end of the spin is awaited by the
    // button below.
    wait(5000);
    screenshot("labo-roulette-spinning");
    waitFor("CommonBtOk");
    const int stop = link.last("executeSynthesis").answer["juddeAreaKey"].toInt();
    const double rotation = PageManager::laboSynthesis->probability->roulette->cursor->get_rotation();
    // The cursor makes ten full turns, 3600 degrees, before the server's stop, and its rotation is
    // not reduced to one turn. A stop at 90 means 3690 degrees, or about 64.4 radians.
    EXPECT_NEAR(rotation, (stop + 3600) * std::numbers::pi / 180, 1e-6);
    EXPECT_EQ(link.last("executeSynthesis").parameters, Value::list({accounts.recipeId(OIL), 1}));
    settle();
    expectClientEqualsServer();
}

TEST_F(LaboTest, EachOutcomeEndsOnTheResultsWithTheServersCounts) {
    // The four passes below each send a synthesis of this recipe, so it must be possible to make
    // it four times.
    accounts.giveRecipe(account, accounts.recipeId(OIL), 4);
    play(account);
    openLabo();
    // The value does several jobs: it fills the wheel, is the outcome expected from the server and
    // gives the number of calls made so far. The cases must therefore run in the order 0, 1, 2, 3.
    struct Case {
        int value;
        const char* shot;
        bool makesSomething;
    };
    for (const Case& outcome : {Case{0, "labo-result-failure", false}, Case{1, "labo-result-success", true},
                                Case{2, "labo-result-big-success", true}, Case{3, "labo-result-miracle", true}}) {
        SCOPED_TRACE(outcome.shot);
        // With all 360 slots alike, the outcome is certain wherever the cursor stops.
        setWheel(std::vector<int>(360, outcome.value));
        openRoulette();
        // Failure, 0, is the last figure of the legend, at index 3; the others stand one place
        // before their number, so a miracle, 3, is at index 2.
        EXPECT_EQ(legend()[outcome.value == 0 ? 3 : outcome.value - 1], "100");
        // Read just before the start in each pass, since every outcome, failure included, is
        // checked to take the cost.
        const int coins = GameConfig::userData->status->money;
        tap("LaboTopBtStartEvolution");
        // Calls add up over the passes: outcome 2 is the third pass and waits for call number 3.
        waitForCall("executeSynthesis", outcome.value + 1);
        const Value answer = link.last("executeSynthesis").answer;
        EXPECT_EQ(answer["juddeArea"].toInt(), outcome.value);
        if (outcome.value == 3) {
            // The wait is for the picture of the miracle's clip; the other outcomes go straight to
            // waiting for the results.
            wait(16'000);
            screenshot("labo-miracle-clip");
        }
        waitFor("CommonBtOk");
        settle();
        screenshot(outcome.shot);
        EXPECT_EQ(sees("失敗でアイテムたちがダメになりました。"), !outcome.makesSomething);
        EXPECT_EQ(GameConfig::userData->status->money, coins - answer["cost"].toInt());
        expectClientEqualsServer();
        // Closing the results leads back to the list, which is where the next pass has to begin.
        tap("CommonBtOk");
        waitFor("LaboTopLabelTitle");
        settle();
    }
    // Counted after all four passes, so the sound belongs to the miracle alone.
    EXPECT_EQ(timesPlayed("SE_MIRACLE"), 1);
}

TEST_F(LaboTest, FromAStageTheBackButtonReturnsToTheEarthPageWithItsMenus) {
    accounts.putOnStage(account, 1, server::SHIP_NODE, {});
    play(account);
    settle();
    tap("EarthTopBtMenu");
    wait(400);
    tap("EarthTopBtHomeLabo");
    waitFor("CommonBtGoBack");
    settle();
    screenshot("labo-over-earth");
    EXPECT_EQ(MainView::instance->nowPage, PageManager::labo);
    EXPECT_TRUE(sees(BOLT));
    // Taken while the laboratory covers the Earth page, so the one start more that is expected
    // below comes from the return.
    const int earthTunes = timesPlayed("bgm_earth");

    tap("CommonBtGoBack");
    waitUntil("the Earth page", [] { return MainView::instance->nowPage == PageManager::earth; });
    settle();
    EXPECT_EQ(timesPlayed("bgm_earth"), earthTunes + 1);
    // A menu was opened on the way here. Both side layers must stand at 0 again, or the buttons on
    // them would be out of place.
    EXPECT_EQ(PageManager::earth->leftLayer->get_x(), 0);
    EXPECT_EQ(PageManager::earth->rightLayer->get_x(), 0);
    EXPECT_TRUE(canTap("EarthTopBtMove"));
}

TEST_F(LaboTest, ALateListOpensWhenItArrives) {
    play(account);
    // The delay of 3000 outlasts the 1500 waited below, so the checks fall between the page's
    // opening and the arrival of its list.
    link.delayNext("getSynthesisList", 3000);
    tap(PageManager::zevudize->laboBt);
    wait(1500);
    // The page has faded in, but waits for its recipes.
    EXPECT_TRUE(PageManager::labo->isOpen);
    EXPECT_FALSE(sees("CommonBtGoBack"));
    EXPECT_FALSE(sees(BOLT));
    waitFor("CommonBtGoBack");
    EXPECT_TRUE(sees(BOLT));
}

TEST_F(LaboTest, ARefusedListLeavesThePageEmptyBehindTheRestartAlert) {
    play(account);
    link.refuseNext("getSynthesisList");
    // Tapped directly, because openLabo would wait for a back button that this test expects never
    // to appear.
    tap(PageManager::zevudize->laboBt);
    waitUntil("the alert", [&] { return !alertText().empty(); });
    // Gives the page time to come up behind the alert, so that what is missing below is missing
    // for good and not just late.
    wait(1000);
    EXPECT_THAT(alertText(), testing::HasSubstr("正しいデータを取得できませんでした。"));
    EXPECT_FALSE(sees(OIL));
    EXPECT_FALSE(sees("CommonBtGoBack"));
}

TEST_F(LaboTest, ValuesOutsideTheirRangesAreLeftOutAndTheResultsStillOpen) {
    accounts.giveRecipe(account, accounts.recipeId(OIL), 1);
    play(account);
    openLabo();
    // Changes the answer on its way to the client: 90 slots of success, 90 with the unknown number
    // 9 and 180 of failure.
    link.editNext("getRoulette", [](Value& answer) {
        Value slots = Value::list();
        for (int degree = 0; degree < 360; ++degree) {
            slots.push(degree < 90 ? 1 : (degree < 180 ? 9 : 0));
        }
        answer.set("areaPanel", slots);
    });
    openRoulette();
    screenshot("labo-roulette-unknown-slots");
    // Success has 90 of 360 slots, 25 percent. Failure has only 180, yet shows 75, so the unknown
    // quarter is counted into its figure.
    EXPECT_EQ(legend(), (std::vector<std::string>{"25", "0", "0", "75"}));
    // The unknown slots get no sector of their own: just success and failure are drawn.
    EXPECT_EQ(PageManager::laboSynthesis->probability->roulette->area.size(), 2U);

    link.editNext("executeSynthesis", [](Value& answer) {
        // The outcome lies outside 0 to 3. The results must still open, with the number of pieces
        // but with none of the three outcome sounds.
        answer.set("juddeArea", 7);
        answer.set("miracle", Value::record({{"id", 9}}));
        answer.set("addItems", Value::list({Value::record({{"itemId", 19999}, {"isStar", 0}, {"num", 2}})}));
    });
    tap("LaboTopBtStartEvolution");
    waitFor("CommonBtOk");
    settle();
    screenshot("labo-result-unknown-item");
    EXPECT_TRUE(sees(containing("個できました。")));
    EXPECT_EQ(timesPlayed("SE_FAILURE") + timesPlayed("SE_SUCCESS") + timesPlayed("SE_MIRACLE"), 0);
    tap("CommonBtOk");
    waitFor("LaboTopLabelTitle");
}

TEST_F(LaboTest, TheCardPurchasePageCountsWithinTheGemsAndBuysThroughTheRoulette) {
    accounts.giveRecipe(account, accounts.recipeId(OIL), 1);
    accounts.edit(account, [](server::Player& player) {
        player.gems = 12;
        player.cards[STRONG_CARD] = 5;
    });
    play(account);
    openLabo();
    openRoulette();
    // No screen offers this page; it is shown as the overlay that it is made for.
    const auto row = PageManager::laboSynthesis->laboCardList->scrollPanel->plateAt<LaboCardListItem>(1);
    // The purchase below works on this row, so the test stops here if the second row is another
    // card.
    ASSERT_EQ(row->data->id, STRONG_CARD);
    // The page must be given its row before it is shown; it takes from it which card is bought and
    // later updates the count there.
    PageManager::laboCardBuy->setData(row.get());
    MainView::instance->overlaySubPage(PageManager::laboCardBuy);
    waitFor("LaboBuyLabelCount");
    screenshot("labo-card-buy");
    EXPECT_TRUE(sees(containing("を購入しますか？")));

    // A card costs 5 gems: 12 cover two.
    for (int taps = 0; taps < 3; ++taps) {
        tap("LaboTopBtPlus");
    }
    // Three pieces would cost 15 gems, more than the 12 held, so the third press changes nothing.
    EXPECT_EQ(PageManager::laboCardBuy->buyNum, 2);
    EXPECT_TRUE(sees("10"));
    tap("LaboTopBtMinus");
    tap("LaboTopBtMinus");
    // The first minus goes from 2 to 1, and the second has no effect, as one card is the least
    // that can be bought.
    EXPECT_EQ(PageManager::laboCardBuy->buyNum, 1);
    tap("LaboTopBtPlus");
    tap("LaboTopBtBuy");
    waitForCall("buyCard");
    settle();
    EXPECT_EQ(link.last("buyCard").parameters, Value::list({STRONG_CARD, 2}));
    // The row that was handed over is itself updated, from 5 to 5 + 2 = 7, without the roulette
    // being opened again.
    EXPECT_EQ(row->cardNum, 7);
    EXPECT_TRUE(sees(Target("7").beside("失敗→成功（強）")));
    expectClientEqualsServer();

    // The call log is emptied, so that the last check covers the second opening and its cancelling
    // alone.
    link.forgetCalls();
    PageManager::laboCardBuy->setData(row.get());
    MainView::instance->overlaySubPage(PageManager::laboCardBuy);
    tap("CommonBtCancel");
    waitUntilGone("LaboBuyLabelCount");
    settle();
    EXPECT_TRUE(link.calls().empty());
}

TEST_F(LaboTest, InTheSynthesisLessonOnlyTheLessonsRecipeAndButtonsAreFree) {
    // Replaces the account from SetUp, which has the tutorial behind it and would get no lesson.
    account = accounts.atProgress(902);
    play(account);
    // The lesson takes the player into the laboratory itself.
    waitFor("CommonBtGoBack");
    settle();
    screenshot("labo-lesson-list");
    EXPECT_TRUE(canTap(Target(OIL).within(PageManager::laboList)));
    // The list is shown in full, but the lesson locks the rows other than its own, the filter
    // tried here and the way back.
    EXPECT_FALSE(canTap(Target(BOLT).within(PageManager::laboList)));
    EXPECT_FALSE(canTap("LaboTopFilterLabelRed"));
    EXPECT_FALSE(canTap("CommonBtGoBack"));

    tap(Target(OIL).within(PageManager::laboList));
    waitFor("LaboTopBtEvolution");
    settle();
    EXPECT_FALSE(canTap("CommonBtClose"));
    EXPECT_FALSE(canTap(containing("モチャの実")));
    // A tap in the middle of the screen moves the lesson's text on. Settling afterwards keeps the
    // next tap from falling into the change of text.
    const auto tapTheLessonOn = [this] {
        tapAt({360, 640});
        settle();
    };
    // The lesson's text has to be moved on before the button to the wheel is used.
    tapTheLessonOn();
    tap("LaboTopBtEvolution");
    waitForCall("getRoulette");
    settle();
    // Two texts about the wheel and the cards come first.
    tapTheLessonOn();
    tapTheLessonOn();
    screenshot("labo-lesson-roulette");
    EXPECT_FALSE(canTap("CommonBtGoBack"));
    // The lesson wants a card used first, so the start is locked while the strong card's button is
    // free, and buying the other card is locked as well.
    EXPECT_FALSE(canTap("LaboTopBtStartEvolution"));
    EXPECT_TRUE(canTap(Target("LaboTopListBtUse").beside("失敗→成功（強）")));
    EXPECT_FALSE(canTap(Target("LaboTopListBtBuy").beside("失敗→成功（弱）")));
}

} // namespace
} // namespace game
