#include "game/view/ui/earth/EarthTop.h"
#include "game/core/GameLogic.h"
#include "game/isoFieldLibrary/block/IsoBlockParts.h"
#include "game/model/datas/InitializeData.h"
#include "game/model/datas/UserData.h"
#include "game/view/fieldMap/ClickGrid.h"
#include "game/view/fieldMap/FieldMap.h"
#include "game/view/fieldMap/node/Node.h"
#include "game/view/fieldMap/node/NodeMap.h"
#include "game/view/ui/PageManager.h"
#include "support/Driver.h"

namespace game {
namespace {

class EarthTopTest : public support::PlayTest {
protected:
    /// From the planet to the stage, through the ship page, until the stage's controls can be used.
    void flyTo(int stage) {
        tap("HomeTopBtShip01");
        waitFor("MapSelecterTopLabelTitle");
        for (int page = 1; page < stage; ++page) {
            drag({500, 1000}, {144, 1000});
        }
        tap(Target("MapSelecterTopSliderBt0" + std::to_string(stage)));
        waitUntil(
            "the stage to begin", [] { return GameConfig::gameLogic->nowMode == ModeType::EARTH; }, 60000);
        settle();
    }

    /// The touch area of a stop, found in the field's tree.
    static DisplayObject* nodeArea(const DisplayObject& object, const IsoBlockParts* block) {
        if (const auto* grid = dynamic_cast<const ClickGrid*>(&object); grid && grid->block.lock().get() == block) {
            return const_cast<ClickGrid*>(grid);
        }
        if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
            for (const auto& child : sprite->get_children()) {
                if (auto* found = nodeArea(*child, block)) {
                    return found;
                }
            }
        }
        return nullptr;
    }

    void tapNode(int id) {
        const Ref<Node> node = GameConfig::fieldMap->nowNodeMap->nodeById(id);
        DisplayObject* area = nodeArea(*GameConfig::fieldMap, node->block.lock().get());
        ASSERT_NE(area, nullptr) << "node " << id;
        tap(Target(area));
    }

    void moveTo(int id) {
        tap("EarthTopBtMove");
        tapNode(id);
        tap(Target("CommonBtOk"));
        waitUntil("the walk", [&] {
            return GameConfig::gameLogic->playerNowNode && GameConfig::gameLogic->playerNowNode->id == id &&
                   GameConfig::gameLogic->nowState == StateType::EarthMoveEnd;
        });
        settle();
    }

    using Target = support::Target;
};

TEST_F(EarthTopTest, AFlightToEarthWalksAndSearches) {
    const std::string account = accounts.finishedTutorial();
    play(account);
    flyTo(1);
    screenshot("earth-arrived");
    EXPECT_EQ(link.count("selectStage"), 1);
    moveTo(12);
    screenshot("earth-on-item-node");
    tap("EarthTopBtSearch");
    waitFor("EarthInfoLabelGetItem");
    wait(2500);
    screenshot("earth-found-items");
    tap("CommonBtOk");
    settle();
    expectClientEqualsServer();
}

} // namespace
} // namespace game
