#pragma once

#include "game/Prelude.h"
#include "platform/base/Bytes.h"
#include "platform/base/EventDispatcher.h"

#include <functional>

namespace game {

/// Makes an image of a stage's background, and sends `Event::COMPLETE` before the call returns.
class BitmapLoader : public EventDispatcher {
public:
    /// Takes a compressed texture; empty bytes complete without an image. With `reread`, which gives the same bytes
    /// again, the texture does not keep a copy of its own for a lost context.
    void setData(const Bytes& value, std::function<Bytes()> reread = {});
    /// Takes a PNG file instead; one that cannot be decoded does not complete.
    void setBitmap(const Bytes& value);
    void dispose();

    Ref<Image> image;

private:
    void complete();

    Ref<Texture> texture;
};

} // namespace game
