#include "game/component/CommonPage.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/home/HomeTop.h"
#include "game/view/ui/home/SymbolBalloon.h"
#include "game/view/ui/mail/MailList.h"
#include "platform/render/Picture.h"
#include "support/Driver.h"

namespace game {
namespace {

using platform::Rectangle;

/// A panel laid over a text must hide it: what shows through reads as the panel's own text, doubled or smudged.
class CoveringTest : public support::PlayTest {
protected:
    /// Counts the pixels of `area` that change when `beneath` is hidden.
    int shownThrough(platform::DisplayObject& beneath, const Rectangle& area) {
        const platform::Picture covered = host().paintWhole();
        beneath.set_visible(false);
        const platform::Picture alone = host().paintWhole();
        beneath.set_visible(true);
        int changed = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
                changed += covered.at(x, y) != alone.at(x, y) ? 1 : 0;
            }
        }
        return changed;
    }
};

// The title strips of the item box and the mail box lie on the home's goal banner, and a mail lies on the list's row
// that opened it. Their rounded corners are left out.
TEST_F(CoveringTest, TitlesAndPanelsHideWhatLiesUnderThem) {
    const std::string account = accounts.finishedTutorial();
    accounts.giveMail(account, "ようこそ星へ", "はじめまして", 1);
    play(account);
    SymbolBalloon& banner = *PageManager::home->symbolBalloon;
    ASSERT_TRUE(banner.get_visible()) << "the home shows no goal banner to cover";
    const Rectangle strip(CommonPage::LEFT + 40, CommonPage::STRIP_Y + 2, CommonPage::WIDTH - 80, 52);
    const Rectangle panel(CommonPage::LEFT + 12, CommonPage::FRAME_Y + 12, CommonPage::WIDTH - 24,
                          CommonPage::FRAME_HEIGHT - 24);

    tap("BasicBtItemBox");
    settle();
    EXPECT_EQ(shownThrough(banner, strip), 0) << "the item box's title";
    tap("CommonBtGoBack");
    settle();

    tap("BasicBtMail");
    waitForCall("openMessageBox");
    settle();
    EXPECT_EQ(shownThrough(banner, strip), 0) << "the mail box's title";
    tap("ようこそ星へ");
    waitFor("はじめまして");
    settle();
    EXPECT_EQ(shownThrough(*PageManager::mailList, panel), 0) << "the mail over its row";
}

} // namespace
} // namespace game
