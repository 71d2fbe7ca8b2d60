#pragma once

#include "game/Prelude.h"
#include "platform/display/QuadBatch.h"

namespace game {

class BlockChipData;
class Chunk;
class FieldBlockData;
class IsoBlockBase;
class IsoBlockState;

/// One placed block. It holds the chip images of its present state and frame, about the top corner of its cell.
class IsoBlockParts : public QuadBatch {
public:
    /// An `instanceNum` of -1 takes the next free number. The block stays empty until it is first drawn.
    IsoBlockParts(int instanceNum, const Ref<BlockChipData>& chip);

    void setData(const Ref<FieldBlockData>& record) { data = record; }
    bool isImage() const;
    bool isRoad() const;

    /// Shows a frame (0 normal, 1 lit), of the selected look unless `state` is "default".
    void timeline(int frame, std::string_view state);
    int get_nowTimeline() const { return nowTimeline; }
    /// A label that the chip lacks leaves the block empty.
    void set_state(std::string_view label);
    const std::string& get_state() const { return nowStateLabel; }
    void set_selected(bool value);
    bool get_selected() const { return selected; }
    void changeBlockType(const Ref<BlockChipData>& chip);

    using QuadBatch::draw;
    void draw();
    /// What a selection must overlap, in the space that the block stands in.
    Rectangle hitRect() const;

    Ref<IsoBlockParts> clone() const;
    void checkClear() {
        roadCheck = {};
        connectBlocks = {};
    }
    void dispose() override;

    static inline int instanceCounter = -1;

    Ref<FieldBlockData> data;
    Weak<Chunk> chunk;
    /// The id of the node on its cell; 0 when there is none.
    int node = 0;
    /// Whether a road would reach to the lower right, upper right, upper left and lower left.
    std::array<bool, 4> roadCheck{};
    /// The neighbours in the same order; kept empty.
    std::array<Weak<IsoBlockParts>, 4> connectBlocks{};
    /// Where the editor last picked it, from its origin.
    Point mousePoint;

private:
    void takeKindOf(const Ref<BlockChipData>& chip);
    void show(bool selectedLook);

    Ref<BlockChipData> chipData;
    Ref<IsoBlockBase> blockBase;
    Ref<IsoBlockState> nowStatus;
    std::string nowStateLabel = "default";
    int nowTimeline = 0;
    bool selected = false;
};

} // namespace game
