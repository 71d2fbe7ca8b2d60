#pragma once

#include "game/Prelude.h"
#include "platform/display/QuadBatch.h"

namespace game {

class ChipClipData;
class IsoBlockParts;
class MappingChipData;

/// One frame of a block's look: a stack of chip images.
class IsoBlockClip : public QuadBatch {
public:
    explicit IsoBlockClip(const ChipClipData& data);

    /// The images, bottom to top, placed about a cell's top corner. The first block to ask gets its box widened.
    std::span<const Ref<Image>> getChips(IsoBlockParts& block);

    using QuadBatch::draw;
    /// Shows the images on top of each other at the origin, as a preview.
    void draw();
    void dispose() override;

private:
    std::vector<Ref<MappingChipData>> chips;
    std::vector<Ref<Image>> images;
};

} // namespace game
