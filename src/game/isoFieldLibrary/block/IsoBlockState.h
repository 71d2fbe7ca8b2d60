#pragma once

#include "game/Prelude.h"
#include "platform/display/QuadBatch.h"

namespace game {

class ChipStateData;
class IsoBlockClip;
class IsoBlockParts;

/// One look of a block, such as a road's corner, with its frames.
class IsoBlockState : public QuadBatch {
public:
    explicit IsoBlockState(const ChipStateData& data);

    /// The placed images of a frame; none when there is no such frame.
    std::span<const Ref<Image>> getChips(IsoBlockParts& block, int frame = 0);

    using QuadBatch::draw;
    /// Shows the frame last asked for, as a preview.
    void draw();
    void dispose() override;

private:
    Ref<IsoBlockClip> nowClip() const;

    std::vector<Ref<IsoBlockClip>> timeLine;
    size_t nowTimeLine = 0;
};

} // namespace game
