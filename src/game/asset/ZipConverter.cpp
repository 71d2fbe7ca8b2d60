/*
 * Turns the conversion callback into an event, storing the result first so that listeners can read
 * it from `converter`.
 */
#include "game/asset/ZipConverter.h"

#include "platform/clip/ClipData.h"

namespace game {

void ZipConverter::convert(const Bytes& zip) {
    converter = nullptr;
    ClipData::convert(zip, bind(this, &ZipConverter::onConverted));
}

void ZipConverter::onConverted(const Ref<ClipData>& converted) {
    converter = converted;
    dispatchEvent(Event::COMPLETE);
}

} // namespace game
