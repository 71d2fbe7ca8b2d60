/*
 * Checks how the story's progress drives the server: mails, the scripted first trip, the
 * laboratory lesson, levels and hidden recipes. The tests put an account at a chosen progress, act
 * as the client would, and compare the answers or the stored player. Several repeat a step or log
 * in again, since a client may resume at a point that it has already passed.
 */
#include "server/ServerTest.h"

namespace server {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class StoryTest : public ServerTest {
protected:
    static int progress(support::ServerClient& of) {
        return of.call("Tutorial.nowTutorialProgress")["progress"].toInt();
    }
};

TEST_F(StoryTest, TheTutorialSendsEachMailOnceAndOnTop) {
    support::ServerClient novice = logIn("");
    const auto mails = [&] { return column(novice.call("Home.openMessageBox")["mailList"], "rewardId"); };
    novice.playTutorial(704);
    EXPECT_THAT(mails(), ElementsAre(1));
    novice.playTutorial(801);
    EXPECT_THAT(mails(), ElementsAre(2, 1));
    novice.playTutorial(1201);
    // Saving steps again, even earlier ones, must not send their mails a second time; the list
    // stays at three, newest first.
    for (const int repeated : {1101, 704, 1201}) {
        novice.call("Tutorial.updateTutorial", {repeated});
    }
    EXPECT_THAT(mails(), ElementsAre(3, 2, 1));

    // The last lesson's arrow reaches the first four rows of the laboratory.
    const Value listed = novice.call("Labo.getSynthesisList")["recipeList"];
    EXPECT_EQ(listed.size(), 4);
    EXPECT_THAT(listed.items(), Contains(accounts.recipeId("ボンジュールの塔")));
    EXPECT_THAT(accounts.load(novice.guid).found, Contains(id("うっとりオイル")));
}

TEST_F(StoryTest, DeedsAdvanceTheProgressThatTheClientHasNotSavedYet) {
    support::ServerClient novice = logIn(accounts.atProgress(203));
    novice.call("Home.selectStage", {1});
    // No step was saved by the client here: choosing the stage alone moves the progress from 203
    // to 301.
    EXPECT_EQ(progress(novice), 301);
    novice.playTutorial(502);
    novice.call("Stage.stageReturn");
    EXPECT_EQ(progress(novice), 601);
    const Value quests = novice.call("Quest.getEventQuest")["eventQuest"];
    ASSERT_EQ(quests.size(), 1);
    novice.call("Quest.eventQuestClear", {quests[0]["eventQuestId"], quests[0]["deliveryNum"], 0});
    EXPECT_EQ(progress(novice), 603);
}

TEST_F(StoryTest, TheFirstTripResumesWhereTheScriptDoes) {
    // Pairs of saved progress and the node where the trip must resume: 305 and 501 continue at
    // node 12, 304 and 502 at node 1.
    for (const auto& [saved, node] : {std::pair{304, 1}, {305, 12}, {501, 12}, {502, 1}}) {
        support::ServerClient novice = logIn(accounts.atProgress(saved));
        // A day passes before the stage is opened, and the scripted nodes must still be there with
        // nothing removed.
        now += DAY;
        const Value stage = novice.call("Stage.init");
        EXPECT_EQ(stage["my_node"].toInt(), node) << saved;
        EXPECT_EQ(stage["ai_nodes"].size(), 2);
        EXPECT_EQ(stage["removeItem"].size(), 0);

        // Even with no stamina, the scripted search has to succeed, or the lesson could not go on.
        accounts.edit(novice.guid, [](Player& tired) { tired.stamina = 0; });
        novice.call("Stage.moveEnd", {12});
        EXPECT_THAT(column(novice.search(12)["successItemData"], "item_id"), Contains(id("モチャの実")));
        novice.walk(1, 12, 1);
    }
}

TEST_F(StoryTest, NothingForTheFirstSymbolCanBeHadDuringTheTutorial) {
    support::ServerClient novice = logIn(accounts.atProgress(704));
    accounts.putOnStage(novice.guid, 1, 60);
    // Repeated because one search could miss a rare find; ElementsAre also fails on any item
    // beyond the expected one.
    for (int i = 0; i < 10; ++i) {
        EXPECT_THAT(column(novice.search(60)["successItemData"], "item_id"), ElementsAre(id("ころころ石")));
    }
    EXPECT_THAT(column(novice.walk(1, 60, 65)["shop_list"]["recipeList"], "status"), testing::Each(1));
}

TEST_F(StoryTest, TheLessonCanBeDoneAgainAfterARestart) {
    support::ServerClient novice = logIn(accounts.atProgress(902));
    const Value::Items recipe{master.tutorial.recipe};
    // Takes away whatever the lesson uses, so it can pass only if the server provides for it.
    accounts.edit(novice.guid, [](Player& spendthrift) {
        spendthrift.items.clear();
        spendthrift.cards.clear();
        spendthrift.coins = 0;
    });
    // The second launch comes after the card was already used, and the panels must show a 0 again
    // until it is used once more.
    for (int launch = 0; launch < 2; ++launch) {
        novice.login();
        EXPECT_THAT(novice.call("Labo.getRoulette", recipe)["areaPanel"].items(), Contains(0));
        EXPECT_THAT(novice.call("Labo.useCard", {recipe[0], master.tutorial.card})["areaPanel"].items(),
                    Not(Contains(0)));
    }
    novice.call("Tutorial.updateTutorial", {1004});
    EXPECT_THAT(novice.call("Labo.executeSynthesis", {recipe[0], 1})["addItems"].items(), Not(IsEmpty()));
}

TEST_F(StoryTest, LevelsRiseWithTheStoryOrAtTheNextLoginAndNeverFall) {
    // Area level first, planet level second.
    const auto levels = [&] { return std::pair(player().areaLevel, player().planetLevel); };
    client.call("Tutorial.updateTutorial", {10202});
    EXPECT_EQ(levels(), std::pair(1, 1)) << "without the symbol";

    // With the symbols given, the words themselves raise the levels: 10402 the planet to 2, then
    // 10406 the area to 3.
    accounts.giveSymbols(client.guid, 6, false);
    client.call("Tutorial.updateTutorial", {10402});
    EXPECT_EQ(levels(), std::pair(1, 2));
    client.call("Tutorial.updateTutorial", {10406});
    // Saving an earlier step sets the progress back to 10202 but leaves the levels as they are.
    client.call("Tutorial.updateTutorial", {10202});
    EXPECT_EQ(levels(), std::pair(3, 2));
    EXPECT_EQ(progress(client), 10202);
    // The login raises the area to 4 without any further words being saved.
    client.login();
    EXPECT_EQ(levels(), std::pair(4, 2));
}

TEST_F(StoryTest, HiddenRecipesOpenByTheCountsThatTheNoticesPrint) {
    const auto opened = [&] { return client.call("Home.checkHome")["openRecipe"].items(); };
    // The successes stand one short of the 600 set below. At first nothing opens at all, because
    // the symbols are missing.
    edit([](Player& veteran) { veteran.successes = 599, veteran.bigSuccesses = 200, veteran.searches = 333; });
    EXPECT_THAT(opened(), IsEmpty());
    accounts.giveSymbols(client.guid, 9);
    EXPECT_THAT(opened(), ElementsAre(20020, 20022, 21911, 21913));
    // The new counts and the two items add five recipes to the list, and the four opened before
    // stay in it.
    edit([](Player& veteran) { veteran.successes = 600, veteran.searches = 444; });
    accounts.giveItem(client.guid, id("王冠の霊廟"), 1);
    accounts.giveItem(client.guid, id("冒険の記憶"), 1);
    EXPECT_THAT(opened(), ElementsAre(20020, 20022, 20064, 20081, 20084, 21911, 21912, 21913, 21914));
}

} // namespace
} // namespace server
