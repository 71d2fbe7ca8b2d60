/*
 * Turns the chip records of one frame into placed images. getChips builds them once and hands the
 * same images to every block that asks, while draw makes fresh, unplaced ones for a preview.
 */
#include "game/isoFieldLibrary/block/IsoBlockClip.h"

#include "game/isoFieldLibrary/IsoField.h"
#include "game/isoFieldLibrary/block/IsoBlockParts.h"
#include "game/isoFieldLibrary/block/Parts.h"
#include "game/mapEditor/data/chip/state/ChipClipData.h"
#include "game/mapEditor/data/chip/state/MappingChipData.h"
#include "game/mapEditor/data/field/FieldBlockData.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"

#include <algorithm>

namespace game {

namespace {

/// An image of its own, since two frames may place one chip differently. Null when the atlas lacks the chip.
Ref<Image> imageOf(const MappingChipData& chip) {
    const Ref<Image> cached = chip.instanceName.empty() ? nullptr : Parts::instance->image(chip.instanceName);
    return cached ? make<Image>(cached->get_texture()) : nullptr;
}

} // namespace

IsoBlockClip::IsoBlockClip(const ChipClipData& data) : chips(data.mappingDatas) {}

std::span<const Ref<Image>> IsoBlockClip::getChips(IsoBlockParts& block) {
    // If no chip was found in the atlas, the list stays empty and the next call tries again.
    if (!images.empty()) {
        return images;
    }
    // The bottom of a tile lies 44 + 8 = 52 pixels below the cell's top corner. An image of 88 by
    // 60 gets its corner at (-44, -8), before the chip's own offset is added.
    constexpr double FOOT = IsoField::chipSize.get_height() + IsoField::chipMargin.y;
    for (const auto& chip : chips) {
        if (const auto image = imageOf(*chip)) {
            const double width = image->get_width();
            const double height = image->get_height();
            const Point corner = Point(-width / 2, FOOT - height) + chip->position.value_or(Point());
            image->moveTo(corner.x, corner.y);
            images.push_back(image);

            Rectangle& box = block.data->rect;
            // Width and height become the largest of any single image, not the extent of all of
            // them together.
            box = {std::min(box.x, corner.x), std::min(box.y, corner.y), std::max(box.width, width),
                   std::max(box.height, height)};
        }
    }
    return images;
}

void IsoBlockClip::draw() {
    reset();
    for (const auto& chip : chips) {
        if (const auto image = imageOf(*chip)) {
            addQuad(*image);
        }
    }
}

void IsoBlockClip::dispose() {
    // Without its chips, the clip gives no images from here on.
    chips.clear();
    images.clear();
    reset();
    QuadBatch::dispose();
}

} // namespace game
