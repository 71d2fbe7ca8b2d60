/*
 * Plays the friend features through the real screens and checks them against the recorded server
 * calls and the stored accounts. A test prepares accounts first, then plays one of them. The
 * helpers go from the planet to the player's own home and from there to the friend page. What the
 * client shows is compared with what the server answered, and stored friendships are read from the
 * accounts rather than from the screen. The screens under test are reached through PageManager,
 * whose pages outlive a visit, so a test can also check what a page still shows when it is opened
 * again.
 */
#include "game/component/button/SimpleButton.h"
#include "game/model/datas/FriendData.h"
#include "game/model/datas/UserData.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/home/Zevudize.h"
#include "game/view/ui/myhome/AnimationButton.h"
#include "game/view/ui/myhome/MyHomeTop.h"
#include "platform/clip/Clip.h"
#include "support/Driver.h"

namespace game {
namespace {

using support::Target;

class FriendTest : public support::PlayTest {
protected:
    // The page counts as open once the god's mc exists, which happens some time after the tap.
    // Settling before that could end too early and leave the next tap without a target.
    void openMyHome() {
        tap(PageManager::zevudize->myhomeBt);
        waitUntil("the home", [] { return PageManager::myHome->god->mc != nullptr; });
        settle();
    }

    void openFriends() {
        openMyHome();
        tap("MyHomeTopBtFriend");
        settle();
    }

    void backToPlanet() {
        tap("CommonBtGoBack");
        settle();
        if (canTap("CommonBtGoBack")) {
            tap("CommonBtGoBack");
            settle();
        }
    }

    // Loads the account anew at each call, so the result is what is stored at that moment and not
    // what the running client believes.
    int playerId(const std::string& account) { return accounts.load(account).id; }
    // Looks in one direction only: whether the other's id is among this account's friends. A
    // mutual friendship needs two calls with the names swapped.
    bool isFriend(const std::string& account, const std::string& other) {
        return accounts.load(account).friends.contains(playerId(other));
    }
};

TEST_F(FriendTest, TwoPlayersFindEachOtherAndBecomeFriends) {
    const std::string alice = accounts.finishedTutorial("アリス");
    const std::string bob = accounts.finishedTutorial("ボブ");
    const std::string chad = accounts.finishedTutorial("チャド");
    // Stored directly, so that Bob later has two requests to answer, one to reject and one to
    // approve.
    accounts.sendRequest(chad, bob);

    play(alice);
    openFriends();
    screenshot("friend-list");
    // With the search open, two buttons carry this picture: index 0 opens the search, index 1
    // sends it.
    tap(Target("FriendSearchBtSearch").nth(0));
    screenshot("friend-search-input");
    tap("OptionReNameFrame");
    // Six characters are typed, and the recorded call below must carry the first four.
    type("ボブボブボブ");
    tap(Target("FriendSearchBtSearch").nth(1));
    settle();
    EXPECT_EQ(link.last("searchFriend").parameters[0].toText(), "ボブボブ") << "a name is cut to four units";
    link.forgetCalls();
    tap("FriendSearchBtReSearch");
    tap("OptionReNameFrame");
    clearText();
    type("ボブ");
    tap(Target("FriendSearchBtSearch").nth(1));
    // The bracket belongs to the text of a result, so the bare name typed into the input cannot
    // satisfy this wait.
    waitFor("ボブ（");
    screenshot("friend-search");
    tap(Target("FriendTopListBtRequest").beside("ボブ（"));
    settle();
    EXPECT_EQ(link.count("sendFriendRequest"), 1);
    EXPECT_FALSE(canTap(Target("FriendTopListBtRequest").beside("ボブ（"))) << "one request a filling";

    // Opened again, the page starts on the list, and the search on its input with the last name.
    tap("CommonBtGoBack");
    settle();
    tap("MyHomeTopBtFriend");
    settle();
    EXPECT_TRUE(canTap("FriendTopListBtVisit"));
    tap(Target("FriendSearchBtSearch").nth(0));
    EXPECT_TRUE(sees("FriendSearchLabelMessage"));
    EXPECT_TRUE(sees("ボブ"));
    EXPECT_FALSE(sees("FriendTopListBtRequest"));

    // Starts the count for Bob's part. The 3 loads expected at the end are one for opening the
    // page, one after the rejection and one after the approval.
    link.forgetCalls();
    play(bob);
    openFriends();
    tap("FriendTopTabBtApproval");
    waitFor("アリス（");
    waitFor("チャド（");
    screenshot("friend-requests");
    tap(Target("FriendTopListBtReject").beside("チャド（"));
    settle();
    EXPECT_FALSE(sees("チャド（"));
    tap(Target("FriendTopListBtApproval").beside("アリス（"));
    settle();
    EXPECT_FALSE(sees("アリス（"));
    EXPECT_TRUE(sees("FriendTopTabBtApproval")) << "the request tab stays";
    EXPECT_EQ(link.count("getFriendData"), 3) << "each answer fetches the requests again";
    EXPECT_TRUE(isFriend(bob, alice));
    EXPECT_TRUE(isFriend(alice, bob));
    EXPECT_FALSE(isFriend(bob, chad));
}

TEST_F(FriendTest, AVisitCollectsTheBonusAndPartingKeepsTheFriendGone) {
    const std::string alice = accounts.finishedTutorial("アリス");
    const std::string bob = accounts.finishedTutorial("ボブ");
    accounts.giveSymbols(alice, 3);
    accounts.makeFriends(bob, alice);

    play(bob);
    openFriends();
    waitFor("アリス（");
    tap(Target("FriendTopListBtVisit").beside("アリス（"));
    settle();
    waitFor("アリス のホーム");
    screenshot("friend-home");
    // Both balances are kept, because the bonus may pay coins or gems and the one not paid must
    // stay as it was.
    const int coins = GameConfig::userData->status->money;
    const int gems = GameConfig::userData->status->spica;
    EXPECT_EQ(PageManager::myHome->god->nowSequence, "SleepBonus");

    tap(PageManager::myHome->god->mc);
    waitForCall("touchFriendHomeBonus");
    tap(PageManager::myHome->god->mc);
    // Leaves time for a second call to show up before the calls are counted; checked at once, the
    // count could be 1 merely because the second tap had not been handled.
    wait(1000);
    EXPECT_EQ(link.count("touchFriendHomeBonus"), 1) << "a bonus is collected once";
    EXPECT_EQ(PageManager::myHome->god->nowSequence, "Wake");
    // The answer carries new balances, not gains: with type 1 the coins must equal its "money",
    // otherwise the gems must equal its "kakinStone".
    const auto answer = link.last("touchFriendHomeBonus").answer;
    const bool coinsCame = answer["type"].toInt() == 1;
    wait(1500);
    screenshot("friend-bonus");
    wait(2000);
    EXPECT_EQ(PageManager::myHome->god->nowSequence, "Sleep");
    EXPECT_EQ(GameConfig::userData->status->money, coinsCame ? answer["money"].toInt() : coins);
    EXPECT_EQ(GameConfig::userData->status->spica, coinsCame ? gems : answer["kakinStone"].toInt());
    expectClientEqualsServer(false);

    // The computer friends have their bonus waiting too. Leaving while the god wakes and the number flies shows the
    // balance at once, and the next god keeps showing its bonus after the wake would have ended.
    const auto& friends = PageManager::myHome->friendDatas;
    // Her bonus is already taken, so two neighbours that still have theirs need a list of at least
    // three.
    ASSERT_GE(friends.size(), 3U);
    const auto hasBonus = [&](int offset) {
        // The friend's id serves as a position in the list and wraps at the end: with 3 friends
        // and id 2, offset 1 gives (2 + 1) % 3 = 0, the first friend.
        const int index = (PageManager::myHome->nowFriendData->id + offset) % static_cast<int>(friends.size());
        return friends[index]->homeBonus == 1;
    };
    // Stops at a friend with a bonus whose successor has one too, since the step below leaves the
    // first in mid-wake and then looks at the second. It ends only if such a pair exists.
    while (!hasBonus(0) || !hasBonus(1)) {
        tap("MyHomeTopBtArrow");
    }
    link.forgetCalls();
    tap(PageManager::myHome->god->mc);
    waitForCall("touchFriendHomeBonus");
    wait(500);
    tap("MyHomeTopBtArrow");
    EXPECT_EQ(GameConfig::userData->status->money, link.last("touchFriendHomeBonus").answer["money"].toInt());
    expectClientEqualsServer(false);
    // With the 500 before, this makes 4500, the same time after which the first visit (1000 + 1500
    // + 2000) found the god asleep again. A wake still running from the god left behind would show
    // by now.
    wait(4000);
    EXPECT_EQ(PageManager::myHome->god->nowSequence, "SleepBonus");

    // Stepping through the friends comes back to her, without the bonus.
    while (!sees("アリス のホーム")) {
        tap("MyHomeTopBtArrow");
    }
    EXPECT_EQ(PageManager::myHome->god->nowSequence, "Sleep");

    // From a row, back leads to the own home.
    tap("CommonBtGoBack");
    settle();
    EXPECT_TRUE(canTap("MyHomeTopBtFriend"));

    tap("MyHomeTopBtFriend");
    settle();
    tap(Target("FriendTopListBtRelease").beside("アリス（"));
    waitFor("アリスさんをフレンドから外しますか？");
    screenshot("friend-remove");
    tap("CommonBtCancel");
    settle();
    // Calls were last forgotten before the second bonus, so 0 shows that cancelling sent nothing.
    EXPECT_EQ(link.count("deleteFriend"), 0);
    tap(Target("FriendTopListBtRelease").beside("アリス（"));
    tap("CommonBtOk");
    settle();
    EXPECT_EQ(link.count("deleteFriend"), 1);
    EXPECT_FALSE(sees("アリス（"));
    EXPECT_FALSE(isFriend(bob, alice));

    // Filled again before the home has loaded anew, the list still leaves her out.
    tap("CommonBtGoBack");
    settle();
    tap("MyHomeTopBtFriend");
    settle();
    EXPECT_FALSE(sees("アリス（"));
}

TEST_F(FriendTest, AFriendsPlateOnTheRankingLeadsBackToThePlanet) {
    const std::string alice = accounts.finishedTutorial("アリス");
    const std::string bob = accounts.finishedTutorial("ボブ");
    accounts.makeFriends(bob, alice);
    play(bob);
    // Names the player whose home opens next, so the button below leads to Alice's home instead of
    // Bob's own.
    PageManager::myHome->setRanking(playerId(alice), true);
    tap(PageManager::zevudize->myhomeBt);
    waitFor("アリス のホーム");
    settle();
    // Moves on to another home first, so that going back is tried from a home other than the one
    // the ranking opened.
    tap("MyHomeTopBtArrow");
    settle();
    EXPECT_FALSE(sees("アリス のホーム"));
    tap("CommonBtGoBack");
    settle();
    EXPECT_TRUE(canTap(PageManager::zevudize->myhomeBt));
    // The same field that openMyHome waits for is empty again once the planet is back.
    EXPECT_EQ(PageManager::myHome->god->mc, nullptr);
}

} // namespace
} // namespace game
