/*
 * Compares what the game's client believes about its player with the record that the server has
 * stored. Both checks load that record once, so all their comparisons are made against the same
 * state. The client's item records are first brought into the server's form by `heldByClient`.
 * Differences are reported as expectations, so one run shows all of them, and the trace names the
 * place that called the check.
 */
#include "game/core/GameLogic.h"
#include "game/model/datas/InitializeData.h"
#include "game/model/datas/UserData.h"
#include "support/Driver.h"

namespace support {

using game::GameConfig;

namespace {

/// The client counts its own seconds, and shows a stamina point up to a second early.
constexpr int CLOCK_SLACK = 2;

// One point comes back for every full 60 seconds, up to `most`: 3 points after 150 seconds make 5,
// or 4 if `most` is 4. Stamina already above `most` is kept, so 12 of 10 stays 12. A moment before
// `staminaSince`, which the slack can produce, regains nothing.
int staminaAt(const server::Player& player, server::Time moment, int most) {
    const auto regained = std::max<server::Time>(0, moment - player.staminaSince) / 60;
    return static_cast<int>(std::min<server::Time>(player.stamina + regained, std::max(most, player.stamina)));
}

server::Counts heldByClient(game::ItemType type, int grade = game::BaseData::NORMAL) {
    server::Counts counts;
    for (const auto& [id, record] : GameConfig::userData->itemMap) {
        if (record->itemType == type) {
            counts[id] = record->num.at(grade);
        }
    }
    if (type == game::ItemType::Tool) {
        // The client's entry of drink B counts drink A in.
        counts[GameConfig::TOOL_KAIHUKUB] -= counts[GameConfig::TOOL_KAIHUKUA];
    }
    // The maps are compared key by key, so an entry of 0 would differ from a missing one. This
    // also clears entries that the subtraction has just created.
    std::erase_if(counts, [](const auto& entry) { return entry.second == 0; });
    return counts;
}

} // namespace

void Driver::expectHoldingsEqualServer(Where where) {
    const testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "holdings equal server");
    const server::Player stored = player();
    const game::PlayerStatus& status = *GameConfig::userData->status;
    EXPECT_EQ(status.money, stored.coins);
    EXPECT_EQ(status.spica, stored.gems);
    EXPECT_EQ(heldByClient(game::ItemType::Item), stored.items);
    EXPECT_EQ(heldByClient(game::ItemType::Item, game::BaseData::STAR), stored.starItems);
    EXPECT_EQ(heldByClient(game::ItemType::Card), stored.cards);
    EXPECT_EQ(heldByClient(game::ItemType::Tool), stored.tools);
}

void Driver::expectClientEqualsServer(bool withItemBox, Where where) {
    const testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "client equals server");
    const server::Player stored = player();
    const game::PlayerStatus& status = *GameConfig::userData->status;

    EXPECT_EQ(status.pname, stored.name);
    EXPECT_EQ(status.openStageStatusLevel, stored.areaLevel);
    EXPECT_EQ(status.money, stored.coins);
    EXPECT_EQ(status.spica, stored.gems);
    // The two bounds allow for a point that is just falling due. With 5 points stored 59 seconds
    // ago they are taken at 57 and 61 seconds, so both 5 and 6 pass.
    EXPECT_GE(status.staminaNow, staminaAt(stored, gameServer.now() - CLOCK_SLACK, status.staminaMax));
    EXPECT_LE(status.staminaNow, staminaAt(stored, gameServer.now() + CLOCK_SLACK, status.staminaMax));
    EXPECT_EQ(status.barrierNum, stored.barrierCharges);
    EXPECT_EQ(status.itemTrunkLimit, stored.itemSlots);
    EXPECT_EQ(status.cardTrunkLimit, stored.cardSlots);
    // The client's stage id is expected to be 0 when the player is on no trip.
    EXPECT_EQ(GameConfig::gameLogic->initializeData->sid, stored.trip ? stored.trip->stage : 0);
    if (withItemBox) {
        EXPECT_EQ(heldByClient(game::ItemType::Item), stored.items);
        EXPECT_EQ(heldByClient(game::ItemType::Item, game::BaseData::STAR), stored.starItems);
        EXPECT_EQ(heldByClient(game::ItemType::Card), stored.cards);
        EXPECT_EQ(heldByClient(game::ItemType::Tool), stored.tools);
    }
}

} // namespace support
