#pragma once

#include "game/Prelude.h"
#include "platform/base/Bytes.h"
#include "platform/base/EventDispatcher.h"

namespace game {

class RouletteAnimation;
class ZipConverter;

/// Converts a choice of the roulette's ten animations, one at a time, and then sends `Event::COMPLETE`.
class RouletteEffect : public EventDispatcher {
public:
    RouletteEffect();

    /// Takes at least one number from 0 to 9. A run that is still under way is given up.
    void loadAnimation(std::vector<int> list);
    void disposeAnimation();

    /// The latest run's animations, in the order of its list.
    std::vector<Ref<RouletteAnimation>> mcs;

private:
    void loadResource();
    void convertNext();
    void onConverted();

    std::vector<Bytes> resource;
    Ref<ZipConverter> converter;
    std::vector<int> animations;
    size_t convertCount = 0;
    size_t convertCounter = 0;
};

} // namespace game
