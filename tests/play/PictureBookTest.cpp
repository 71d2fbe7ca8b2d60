/*
 * Plays through the picture book with one item given before the start and a second given while the
 * client runs. The first item's cell opens its detail; the second's is locked at first and opens
 * after the book is entered again. Cells are found through the position of an item's status in the
 * user data, so the plates and the statuses have to stay in step.
 */
#include "game/component/button/CardToggleButton.h"
#include "game/component/button/SimpleButton.h"
#include "game/component/mark/MarkCategory.h"
#include "game/model/datas/ItemStatus.h"
#include "game/model/datas/UserData.h"
#include "game/model/masters/MasterManager.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/common/ListItemBase.h"
#include "game/view/ui/home/Zevudize.h"
#include "game/view/ui/myhome/AnimationButton.h"
#include "game/view/ui/myhome/MyHomeTop.h"
#include "game/view/ui/myhome/PictureBookDetail.h"
#include "game/view/ui/myhome/PictureBookList.h"
#include "game/view/ui/myhome/PictureBookListItem.h"
#include "game/view/ui/myhome/PictureBookTop.h"
#include "platform/clip/Clip.h"
#include "support/Driver.h"

namespace game {
namespace {

using support::containing;

class PictureBookTest : public support::PlayTest {
protected:
    // Needs a screen that shows myhomeBt. The clip of the home has to exist before the book's
    // button can be looked for, hence the wait between the two taps.
    void openBook() {
        tap(PageManager::zevudize->myhomeBt);
        waitUntil("the home", [] { return PageManager::myHome->god->mc != nullptr; });
        settle();
        tap("MyHomeTopBtPictureBook");
        settle();
    }

    // Takes the index of the status as the index of the cell, which holds while there is one plate
    // per status in the same order. An id without a status fails the test and gives null.
    static Ref<PictureBookListItem> cellOf(int itemId) {
        const auto& statuses = GameConfig::userData->status->itemStatusList;
        for (size_t index = 0; index < statuses.size(); ++index) {
            if (statuses[index]->id == itemId) {
                return PageManager::pictureBook->list->plates.at(index);
            }
        }
        ADD_FAILURE() << "no status for " << itemId;
        return nullptr;
    }
};

TEST_F(PictureBookTest, FoundItemsOpenTheirDetailAndTheCountFollowsTheStatus) {
    const std::string account = accounts.finishedTutorial();
    const int oil = accounts.id("うっとりオイル");
    const int water = accounts.id("わき水");
    accounts.giveItem(account, oil, 1);
    play(account);
    openBook();
    screenshot("picture-book");

    const auto& status = *GameConfig::userData->status;
    const int total = static_cast<int>(GameConfig::master->itemMaster.list.size());
    EXPECT_EQ(PageManager::pictureBook->list->plates.size(), status.itemStatusList.size());
    waitFor(std::to_string(status.itemGetNum));
    waitFor(std::to_string(total));
    EXPECT_FALSE(cellOf(water)->frameBt->get_isEnabled()) << "an item not found is a secret";
    EXPECT_EQ(cellOf(water)->category, nullptr);

    scrollTo(cellOf(oil)->frameBt);
    tap(cellOf(oil)->frameBt);
    settle();
    waitFor("図鑑詳細");
    waitFor(containing("うっとりオイル"));
    screenshot("picture-book-detail");
    EXPECT_TRUE(sees("合成必要素材")) << "the recipe is held, so its materials show";
    const auto& materials = PageManager::pictureBookDetail->itemPlates;
    ASSERT_FALSE(materials.empty());
    EXPECT_FALSE(canTap(materials.front()->frameBt)) << "the book's materials cannot be chosen";
    tap("CommonBtClose");
    settle();
    EXPECT_TRUE(sees("PictureBookTopLabelTitle"));

    // What is found meanwhile shows at the next opening, in the same cells.
    const auto cell = cellOf(water);
    // The first step back leaves the book and the second leaves the home. The item is given
    // between them, so the next openBook has to show a status that changed after the first visit.
    tap("CommonBtGoBack");
    settle();
    EXPECT_TRUE(canTap("MyHomeTopBtPictureBook"));
    accounts.giveItem(account, water, 1);
    tap("CommonBtGoBack");
    settle();
    openBook();
    // The same object as before: opening the book again refills its cells and does not replace
    // them.
    EXPECT_EQ(cellOf(water), cell);
    EXPECT_TRUE(cellOf(water)->frameBt->get_isEnabled());
    scrollTo(cellOf(water)->frameBt);
    tap(cellOf(water)->frameBt);
    waitFor("合成アイテムではありません");
    screenshot("picture-book-plain-item");
}

} // namespace
} // namespace game
