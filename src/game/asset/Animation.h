#pragma once

#include "game/Prelude.h"
#include "platform/base/Bytes.h"

namespace game {

class ZipConverter;

/// One vector animation: its archive, and from its first load on one clip that all its users share.
class Animation : public Object {
public:
    explicit Animation(Bytes archive) : data(std::move(archive)) {}

    /// Calls back once `mc` is there: at once if it already is. Only the latest load's callback is kept.
    void loadAnimation(const Callback<>& onLoaded = nullptr);
    /// A clip of the caller's own, which loops. A load must have completed.
    Ref<Clip> clone() const;
    /// Disposes the shared clip, so that the next load converts again. Clones live on.
    void dispose();

    /// The shared clip, which does not loop.
    Ref<Clip> mc;

private:
    void onConverted();

    Bytes data;
    Ref<ZipConverter> converter;
    Callback<> callBack;
};

} // namespace game
