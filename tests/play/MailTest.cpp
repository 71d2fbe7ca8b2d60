/*
 * Plays through the mail box: mails are given to an account, the game is started, and the box is
 * opened to read one mail or receive all at once. The checks compare the texts on screen, the
 * number of server calls and the client's holdings with the server's. Mails are given before the
 * game starts, and each test opens the box afterwards. Call counts are running totals, so a wait
 * for a repeated call names the total to reach.
 */
#include "game/component/button/SimpleButton.h"
#include "game/component/text/TextItemName.h"
#include "game/component/text/TextItemNum.h"
#include "game/core/GameConfig.h"
#include "game/model/datas/UserData.h"
#include "game/model/masters/MasterManager.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/basic/BasicTop.h"
#include "game/view/ui/mail/MailDetail.h"
#include "game/view/ui/mail/MailList.h"
#include "game/view/ui/mail/MailListItem.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "support/Driver.h"

namespace game {
namespace {

using support::containing;

/// The first mail gives coins and gems; the second a recipe, a card, two items and coins.
constexpr int COINS_AND_GEMS = 1;
constexpr int FIVE_THINGS = 2;

class MailTest : public support::PlayTest {
protected:
    // Only prepares the account; each test starts the game itself, after handing out its mails.
    void SetUp() override { account = accounts.finishedTutorial(); }

    void openBox() {
        tap("BasicBtMail");
        waitForCall("openMessageBox");
        settle();
    }

    std::string account;
};

// Needs no running game. The eighteen kana take 54 bytes in UTF-8, so the limit must count
// characters and not bytes, and the three dots come on top of the eighteen.
TEST(MailTitleTest, ALongTitleIsCutAtEighteenCharacters) {
    const std::string eighteen = "あいうえおかきくけこさしすせそたちつ";
    EXPECT_EQ(MailListItem::shortTitle(eighteen), eighteen);
    EXPECT_EQ(MailListItem::shortTitle(eighteen + "て"), eighteen + "...");
    EXPECT_EQ(MailListItem::shortTitle(""), "");
}

TEST_F(MailTest, ReadingAMailPaysItsRewardsOnce) {
    accounts.giveMail(account, "おしらせ", "星からのおくりもの", COINS_AND_GEMS);
    play(account);
    openBox();
    EXPECT_TRUE(sees("HomeMailBtReceiveAll"));
    tap("おしらせ");
    waitFor("星からのおくりもの");
    waitForCall("readMessage");
    settle();
    screenshot("mail-detail-coins");
    EXPECT_TRUE(sees("300"));
    EXPECT_TRUE(sees("20"));
    // Coins and gems go into no item box.
    EXPECT_EQ(link.count("getPlayerItemBox"), 1);
    expectClientEqualsServer();
    tap("CommonBtOk");
    // The only mail has been read, so nothing is left to receive.
    EXPECT_FALSE(sees("HomeMailBtReceiveAll"));

    tap("おしらせ");
    waitFor("星からのおくりもの");
    settle();
    // Opening the mail again shows its text without a second readMessage, which is what keeps the
    // reward from being paid twice.
    EXPECT_EQ(link.count("readMessage"), 1);
    // The amount is hidden by its colour, so the field itself has to be asked.
    EXPECT_EQ(PageManager::mailDetail->moneyText->numField->get_color(), GameConfig::COLOR_HIDDEN);
    tap("CommonBtOk");
    // Taken just before leaving, so that only a checkHome caused by going back can satisfy the
    // wait.
    const int checks = link.count("checkHome");
    tap("CommonBtGoBack");
    waitForCall("checkHome", checks + 1);
}

TEST_F(MailTest, ThingsForTheItemBoxAreNamedAndFetched) {
    accounts.giveMail(account, "ラボのじゅんび", "どうぞ", FIVE_THINGS);
    play(account);
    openBox();
    tap("ラボのじゅんび");
    // Waits for the total to reach two, so the earlier call does not end the wait too soon.
    waitForCall("getPlayerStatus", 2);
    settle();
    screenshot("mail-detail-things");
    EXPECT_TRUE(sees("うっとりオイルのレシピ"));
    EXPECT_TRUE(sees("失敗→成功（強）のカード"));
    // Slots follow the rewards' places; the coins' line comes first.
    const MailDetail& detail = *PageManager::mailDetail;
    EXPECT_GT(detail.nameSlots[0]->get_y(), detail.moneyText->get_y());
    // The coins have a line of their own and take no name slot, so the fifth slot stays empty.
    EXPECT_FALSE(detail.nameSlots[4]->get_visible());
    // One more than for a mail of coins and gems, because these things do go into the item box.
    EXPECT_EQ(link.count("getPlayerItemBox"), 2);
    expectClientEqualsServer();
}

TEST_F(MailTest, AMailOfMoreThanFiveThingsStillFillsTheItemBox) {
    accounts.giveMail(account, "たくさん", "どうぞ", FIVE_THINGS);
    play(account);
    // Five coin rewards ahead of the set push all its things beyond the name slots.
    auto& rewards = GameConfig::master->mailMaster.map.get(FIVE_THINGS)->items;
    // The coins take indices 0 to 4, so a check for box items that looked only at the name slots
    // would miss the rest and skip the fetch. The change must come before the mail is opened.
    rewards.insert(rewards.begin(), 5, RewardData{.type = 1, .contentId = 0, .num = 1});
    openBox();
    tap("たくさん");
    waitForCall("getPlayerStatus", 2);
    EXPECT_EQ(link.count("getPlayerItemBox"), 2);
}

TEST_F(MailTest, ReceivingAllSumsUpWhatCame) {
    accounts.giveMail(account, "いちばん", "どうぞ", COINS_AND_GEMS);
    accounts.giveMail(account, "にばん", "どうぞ", FIVE_THINGS);
    play(account);
    openBox();
    tap("HomeMailBtReceiveAll");
    // The coins of both mails are added up: 300 from the first and 100 from the second.
    waitFor("マメー 400 受け取りました。");
    screenshot("mail-summary");
    EXPECT_TRUE(sees("スピカ20 受け取りました。"));
    EXPECT_TRUE(sees("カード2枚 受け取りました。"));
    EXPECT_TRUE(sees("レシピ1種 受け取りました。"));
    // A kind of which nothing came gets no line, not a line with zero.
    EXPECT_FALSE(sees(containing("ツール")));
    EXPECT_EQ(countOf("HomeMailListIconOpen"), 2);
    tap("CommonBtOk");
    waitForCall("getPlayerStatus", 2);
    settle();
    EXPECT_FALSE(sees("HomeMailBtReceiveAll"));
    expectClientEqualsServer();
}

TEST_F(MailTest, ReceivingAllOfNothingSaysSo) {
    accounts.giveMail(account, "あいさつ", "こんにちは");
    accounts.giveMail(account, "とてもながいタイトルのメールがとどきましたよ", "こんにちは");
    play(account);
    openBox();
    screenshot("mail-list");
    // The title is cut after its eighteenth character, き, before the dots are added.
    EXPECT_TRUE(sees("とてもながいタイトルのメールがとどき..."));
    tap("HomeMailBtReceiveAll");
    waitFor(containing("受け取れる"));
    screenshot("mail-summary-nothing");
    // Both mails count as opened even though they held nothing to receive.
    EXPECT_EQ(countOf("HomeMailListIconOpen"), 2);
}

TEST_F(MailTest, WhileTheTutorialRunsOnlyTheTopMailOpens) {
    // The last tutorial mail is due; the tutorial lifts the header's mail button, which opens the box.
    account = accounts.atProgress(1101);
    accounts.giveMail(account, "あとのおしらせ", "どうぞ");
    play(account);
    // The remaining steps only make sense at this tutorial step, so the test stops here if it is
    // not reached.
    ASSERT_EQ(GameConfig::tutorial->step, TutorialStep::TUTORIAL_COMPLETE);
    tap(PageManager::basic->mailBt);
    waitForCall("openMessageBox");
    settle();
    screenshot("mail-list-tutorial");
    // Neither receiving all nor going back may offer a way around the one mail that has to be
    // opened.
    EXPECT_FALSE(sees("HomeMailBtReceiveAll"));
    EXPECT_FALSE(canTap("CommonBtGoBack"));
    // This mail came with the account and lies below the newly given one, so it stays locked.
    EXPECT_FALSE(canTap("さいしょのシンボル"));
    tap("あとのおしらせ");
    waitFor("どうぞ");
    tap("CommonBtOk");
    // That mail ends the tutorial mails: the box closes and the star-symbol lesson begins.
    waitUntil("the star-symbol lesson", [] { return GameConfig::tutorial->step == TutorialStep::MAKE_SYMBOL; });
    settle();
    EXPECT_FALSE(sees("あとのおしらせ"));
}

} // namespace
} // namespace game
