/*
 * Checks how a field of cells is cut into chunks, which chunks are shown, and which blocks they
 * take. Some tests drive a ChunkManager directly under a bare Sprite; the others go through
 * IsoField and set its size before they add blocks. The fixture sets up the field statics before
 * each test and resets them before it collects, once the test's own references are gone.
 */
#include "game/isoFieldLibrary/IsoField.h"
#include "game/isoFieldLibrary/IsoUtility.h"
#include "game/isoFieldLibrary/block/IsoBlockParts.h"
#include "game/isoFieldLibrary/chunk/Chunk.h"
#include "game/isoFieldLibrary/chunk/ChunkManager.h"
#include "game/mapEditor/data/chip/BlockChipData.h"
#include "game/mapEditor/data/field/FieldBlockData.h"
#include "game/view/fieldMap/FieldStatics.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class IsoFieldTest : public testing::Test {
protected:
    IsoFieldTest() { initializeFieldStatics(); }
    ~IsoFieldTest() override {
        resetFieldStatics();
        Object::collect();
    }

    static Ref<IsoBlockParts> blockOn(Point cell, const std::string& type = "Default") {
        const auto chip = make<BlockChipData>();
        chip->instanceName = type;
        chip->blockType = type;
        auto block = make<IsoBlockParts>(-1, chip);
        block->data->isoPosition = cell;
        return block;
    }

    static std::vector<std::string> shownKeys(const ChunkManager& manager) {
        std::vector<std::string> keys;
        for (const auto& child : manager.get_children()) {
            keys.push_back(child.as<Chunk>()->key);
        }
        return keys;
    }
};

TEST_F(IsoFieldTest, ChunksInViewAreShownTopRowsFirst) {
    const auto root = make<Sprite>();
    const auto manager = make<ChunkManager>(root.get());
    // 64 by 64 cells make 4 by 4 chunks of 16 by 16 cells. Four of the sixteen are not shown: 0:2,
    // 0:3, 1:3 and 3:3.
    manager->setSize(Size(64, 64));
    manager->setChunk(Rectangle(0, 0, 720, 1280));
    EXPECT_EQ(shownKeys(*manager), (std::vector<std::string>{"0:0", "0:1", "1:0", "1:1", "1:2", "2:0", "2:1", "3:0",
                                                             "2:2", "2:3", "3:1", "3:2"}));
    // A chunk stands where its first cell's top corner lies.
    const auto chunk = manager->getChunkAt({2 * 16, 1 * 16});
    ASSERT_TRUE(chunk);
    // The cell is 32, 16, so x = (32 - 16) * 44 and y = (32 + 16) * 22.
    EXPECT_EQ(Point(chunk->get_x(), chunk->get_y()), Point(704, 1056));
}

TEST_F(IsoFieldTest, ShrinkingTheFieldDropsTheChunksBeyondIt) {
    const auto root = make<Sprite>();
    const auto manager = make<ChunkManager>(root.get());
    manager->setSize(Size(40, 40));
    const auto kept = manager->getChunkAt({17, 17});
    // 40 cells need three chunks a side and 20 need two, so 9 - 4 = 5 chunks go. The cells below
    // lie one in each of them, while the chunk at 17, 17 must remain the same object.
    manager->setSize(Size(20, 20));
    EXPECT_EQ(manager->getChunkAt({17, 17}), kept);
    for (const Point cell : {Point(32, 0), Point(32, 16), Point(32, 32), Point(0, 32), Point(16, 32)}) {
        EXPECT_FALSE(manager->getChunkAt(cell)) << cell.x << ", " << cell.y;
    }
}

TEST_F(IsoFieldTest, BlocksGoToTheirChunkOrBesideTheChunks) {
    const auto field = make<IsoField>();
    const Size pixels = field->changeFieldSize(Size(17, 16));
    EXPECT_EQ(pixels.toString(), "(1452,726,0)");
    // Column 20 is beyond the 17 asked for, but the second chunk reaches to column 31 and takes
    // the block.
    EXPECT_TRUE(field->addBlockAt(blockOn({20, 3})));
    EXPECT_FALSE(field->addBlockAt(blockOn({32, 0})));
    // In C++ -1 / 16 is 0, so plain division would put this cell in the first chunk.
    EXPECT_FALSE(field->addBlockAt(blockOn({-1, 3})));
    // The cell has a chunk, but the block's type keeps it out, and the result is false.
    EXPECT_FALSE(field->addBlockAt(blockOn({2, 2}, "Image")));
}

TEST_F(IsoFieldTest, TheOriginMovesWithTheMargin) {
    const auto field = make<IsoField>();
    const Size pixels = field->changeFieldSize(Size(10, 5));
    EXPECT_EQ(pixels.toString(), "(660,330,0)");
    EXPECT_EQ(field->changeMarginSize(Size(1, 1)).toString(), "(44,22,0)");
    // The five rows reach 5 * 44 = 220 pixels to the left of the first cell's top corner, and the
    // margin adds 44 to that and 22 from the top.
    EXPECT_EQ(field->get_position(), Point(264, 22));
}

TEST_F(IsoFieldTest, TakingABlockOutOfItsCellLeavesAnotherCopyInPlace) {
    const auto field = make<IsoField>();
    field->changeFieldSize(Size(16, 16));
    const auto block = blockOn({3, 4});
    ASSERT_TRUE(field->addBlockAt(block));
    const Ref<Chunk> chunk = block->chunk.lock();
    ASSERT_TRUE(chunk);
    // Puts the same block in the cell a second time, so that one popBlock() has to leave one entry
    // behind.
    chunk->addBlock(block);
    chunk->popBlock(block);
    const Point top = IsoUtility::isoGridToScreen({3, 4});
    EXPECT_EQ(chunk->checkUnderChip(top + Point(0, 10)), block);
    chunk->popBlock(block);
    EXPECT_FALSE(chunk->checkUnderChip(top + Point(0, 10)));
}

} // namespace
} // namespace game
