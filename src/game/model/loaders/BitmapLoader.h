#pragma once

#include "game/Prelude.h"
#include "platform/base/Bytes.h"
#include "platform/base/EventDispatcher.h"

namespace game {

/// Makes an image of a stage's background, and sends `Event::COMPLETE` before the call returns.
class BitmapLoader : public EventDispatcher {
public:
    /// Takes a compressed texture; empty bytes complete without an image.
    void setData(const Bytes& value);
    /// Takes a PNG file instead; one that cannot be decoded does not complete.
    void setBitmap(const Bytes& value);
    void dispose();

    Ref<Image> image;

private:
    void complete();

    Ref<Texture> texture;
};

} // namespace game
