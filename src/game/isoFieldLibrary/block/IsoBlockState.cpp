/*
 * Turns the frames of a look into clips and keeps an index to the current one. Asking for a
 * frame's chips also makes it current, and the preview draw then copies that clip into this batch.
 */
#include "game/isoFieldLibrary/block/IsoBlockState.h"

#include "game/isoFieldLibrary/block/IsoBlockClip.h"
#include "game/mapEditor/data/chip/state/ChipClipData.h"
#include "game/mapEditor/data/chip/state/ChipStateData.h"

namespace game {

IsoBlockState::IsoBlockState(const ChipStateData& data) {
    for (const auto& clipData : data.timeLine) {
        timeLine.push_back(make<IsoBlockClip>(*clipData));
    }
}

Ref<IsoBlockClip> IsoBlockState::nowClip() const {
    return nowTimeLine < timeLine.size() ? timeLine[nowTimeLine] : nullptr;
}

std::span<const Ref<Image>> IsoBlockState::getChips(IsoBlockParts& block, int frame) {
    // A negative frame becomes a huge index in the cast, so -1 fails the range check in nowClip
    // and gives no images, just as a frame past the end does.
    nowTimeLine = static_cast<size_t>(frame);
    const auto clip = nowClip();
    return clip ? clip->getChips(block) : std::span<const Ref<Image>>();
}

void IsoBlockState::draw() {
    reset();
    if (const auto clip = nowClip()) {
        clip->draw();
        addQuadBatch(*clip);
    }
}

void IsoBlockState::dispose() {
    for (const auto& clip : timeLine) {
        clip->dispose();
    }
    timeLine.clear();
    reset();
    QuadBatch::dispose();
}

} // namespace game
