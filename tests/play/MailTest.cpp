#include "game/model/datas/UserData.h"
#include "support/Driver.h"

namespace game {
namespace {

using support::containing;
using support::Target;

class MailTest : public support::PlayTest {
protected:
    void SetUp() override { account = accounts.finishedTutorial(); }

    std::string account;
};

TEST_F(MailTest, Tour) {
    accounts.giveMail(account, "ラボがひらいたぞ", "ほんぶん", 2);
    accounts.giveMail(account, "とてもながいタイトルのメールがとどきましたよ", "ながいほんぶん\nにぎょうめ", 1);
    play(account);
    tap("BasicBtMail");
    waitFor("ラボがひらいたぞ");
    screenshot("mail-list");
    tap("ラボがひらいたぞ");
    waitFor("ほんぶん");
    screenshot("mail-detail");
    tap("CommonBtOk");
    tap("HomeMailBtReceiveAll");
    waitFor(containing("受け取りました"));
    screenshot("mail-summary");
}

} // namespace
} // namespace game
