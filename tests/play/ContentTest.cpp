/*
 * Opens the five stages and loads the animations through the game's own loaders, so that content
 * the game cannot read fails here. Each stage is played with an account of its own and its nodes
 * are counted by kind. The animations are requested together and then awaited.
 */
#include "game/asset/Animation.h"
#include "game/asset/AnimationManager.h"
#include "game/asset/AnimationName.h"
#include "game/core/GameConfig.h"
#include "game/view/fieldMap/FieldMap.h"
#include "game/view/fieldMap/node/BlockType.h"
#include "game/view/fieldMap/node/Node.h"
#include "game/view/fieldMap/node/NodeMap.h"
#include "platform/clip/Clip.h"
#include "support/Driver.h"

#include <map>

namespace game {
namespace {

class ContentTest : public support::PlayTest {};

// The game reads each stage's map, nodes, enemies and background itself, and refuses a damaged one with an alert.
TEST_F(ContentTest, EveryStageOpensWithItsShipItemsCardsAndTowns) {
    // In stage order: stage 1 is entry 0.
    constexpr const char* NAMES[] = {"ヨーロッパ", "南アメリカ", "北アメリカ", "アフリカ", "アジア"};
    for (int stage = 1; stage <= 5; ++stage) {
        SCOPED_TRACE(NAMES[stage - 1]);
        const std::string account = accounts.finishedTutorial();
        // The account is placed before play starts, so the game opens directly on that stage.
        accounts.putOnStage(account, stage);
        play(account);
        settle();
        EXPECT_EQ(alertText(), "");
        waitFor(NAMES[stage - 1]);
        screenshot("stage-" + std::to_string(stage));

        const NodeMap& nodes = *GameConfig::fieldMap->nowNodeMap;
        std::map<BlockType, int> kinds;
        for (const auto& node : nodes.nodes) {
            // The list may hold empty entries, which are skipped.
            if (node) {
                ++kinds[node->type];
            }
        }
        EXPECT_EQ(nodes.nodeById(1)->type, BlockType::ShipGrid);
        EXPECT_EQ(kinds[BlockType::ShipGrid], 1);
        // Lower bounds, so a stage may have more. A kind that never occurred reads as 0 from the
        // map and fails.
        EXPECT_GE(kinds[BlockType::MaterialGrid], 8);
        EXPECT_GE(kinds[BlockType::CardGrid], 2);
        EXPECT_GE(kinds[BlockType::TownGrid], 2);
        // Ends this game before the next round starts one with another account.
        quit();
    }
}

TEST_F(ContentTest, EveryAnimationIsConvertedByTheGame) {
    load(accounts.finishedTutorial());
    std::vector<Ref<Animation>> entries;
    // Relies on the names being numbered without gaps from 0 to EFFECT06; a name added after that
    // one is not covered until this bound moves.
    for (int name = 0; name <= static_cast<int>(AnimationName::EFFECT06); ++name) {
        entries.push_back(GameConfig::animationManager->loadAnimation(static_cast<AnimationName>(name)));
    }
    // loadAnimation returns its entry before the clip is there; mc is filled in later.
    waitUntil("every animation converted", [&] {
        return std::ranges::all_of(entries, [](const Ref<Animation>& entry) { return bool(entry->mc); });
    });
    for (size_t name = 0; name < entries.size(); ++name) {
        // A single frame would be a still picture, not an animation.
        EXPECT_GE(entries[name]->mc->get_totalFrames(), 2) << "animation " << name;
    }
}

} // namespace
} // namespace game
