/*
 * Requests a fixed set of animations and reports once when the last of them has its clip. After
 * that the getters hand out either a clone or the one clip that the animation manager holds, so
 * they are of use only once loading is complete.
 */
#include "game/view/character/CharacterManager.h"

#include "game/asset/AnimationManager.h"
#include "game/core/GameConfig.h"
#include "platform/clip/Clip.h"

#include <algorithm>

namespace game {

namespace {

using enum AnimationName;

constexpr AnimationName NEEDED[] = {CHARACTER, EXCLAMATION, RAID,   SEARCH_A, SEARCH_B, SEARCH_C,
                                    CARD_A,    CARD_B,      CARD_C, CARD_D,   BARRIER,  DEPARTURE};

Ref<Clip> shared(AnimationName name) {
    return GameConfig::animationManager->getAnimation(name)->mc;
}

// A clone has its own frame and position, so several figures can play the same animation
// independently.
Ref<Clip> copy(AnimationName name) {
    return GameConfig::animationManager->getAnimation(name)->clone();
}

} // namespace

void CharacterManager::loadResource() {
    for (const AnimationName name : NEEDED) {
        GameConfig::animationManager->loadAnimation(name, bind(this, &CharacterManager::checkLoad));
    }
}

void CharacterManager::checkLoad() {
    // Runs after each load and tests the whole list, so the order of arrival does not matter. The
    // counter is not reset, so calling loadResource again sends no second event.
    if (counter == 0 && std::ranges::all_of(NEEDED, [](AnimationName name) { return shared(name) != nullptr; })) {
        ++counter;
        dispatchEvent(Event::COMPLETE);
    }
}

Ref<Clip> CharacterManager::getCharacter() const {
    return copy(CHARACTER);
}

std::vector<Ref<Clip>> CharacterManager::getCardMc() const {
    return {copy(CARD_A), copy(CARD_B), copy(CARD_C), copy(CARD_D)};
}

std::vector<Ref<Clip>> CharacterManager::getSearchMc() const {
    return {shared(SEARCH_A), shared(SEARCH_B), shared(SEARCH_C)};
}

Ref<Clip> CharacterManager::getRaid() const {
    return shared(RAID);
}

Ref<Clip> CharacterManager::getExclamation() const {
    return shared(EXCLAMATION);
}

Ref<Clip> CharacterManager::getBarrier() const {
    return shared(BARRIER);
}

Ref<Clip> CharacterManager::getDeparture() const {
    return shared(DEPARTURE);
}

} // namespace game
