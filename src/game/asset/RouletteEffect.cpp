/*
 * Reads the ten roulette archives up front, then converts the chosen ones in a chain in which each
 * completion starts the next.
 */
#include "game/asset/RouletteEffect.h"

#include "game/asset/AnimationManager.h"
#include "game/asset/RouletteAnimation.h"
#include "game/asset/ZipConverter.h"
#include "game/common/Enumeration.h"
#include "platform/clip/Clip.h"

namespace game {

RouletteEffect::RouletteEffect() {
    loadResource();
}

void RouletteEffect::loadResource() {
    // Relies on the enumeration's order: ROULETTE04 becomes number 0 and EFFECT01 number 4.
    for (int index = indexOf(AnimationName::ROULETTE04); index <= indexOf(AnimationName::EFFECT06); ++index) {
        resource.push_back(AnimationManager::readArchive(static_cast<AnimationName>(index)));
    }
}

void RouletteEffect::loadAnimation(std::vector<int> list) {
    mcs.clear();
    animations = std::move(list);
    convertCount = animations.size();
    convertCounter = 0;
    if (converter) {
        // Without this, a late result of the abandoned run would land in the new run's list.
        converter->removeEventListeners();
    }
    converter = make<ZipConverter>();
    converter->addEventListener(Event::COMPLETE, bind(this, &RouletteEffect::onConverted));
    convertNext();
}

void RouletteEffect::convertNext() {
    // Both lookups are checked: an empty list or a number above 9 throws std::out_of_range.
    converter->convert(resource.at(animations.at(convertCounter)));
}

void RouletteEffect::onConverted() {
    const auto clip = make<Clip>(converter->converter);
    clip->set_loop(false);
    mcs.push_back(make<RouletteAnimation>(clip));
    if (++convertCounter < convertCount) {
        convertNext();
        return;
    }
    converter->removeEventListeners();
    dispatchEvent(Event::COMPLETE);
}

void RouletteEffect::disposeAnimation() {
    // The list is emptied before the first animation is disposed.
    for (const auto& animation : std::exchange(mcs, {})) {
        animation->dispose();
    }
}

} // namespace game
