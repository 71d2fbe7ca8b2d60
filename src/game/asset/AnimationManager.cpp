/*
 * Holds one shared animation for each enumerator, found by its index. All archives are read when
 * the manager is built, but each is converted only when it is first loaded.
 */
#include "game/asset/AnimationManager.h"

#include "game/common/Enumeration.h"
#include "platform/host/Host.h"

namespace game {

namespace {

// Must keep the enumerators' order, since the assertion below checks only the count. Index 0 reads
// animation/FriendBonus.json and index 29, EFFECT06, reads animation/Effect06.json.
constexpr std::array ARCHIVES = {
    "FriendBonus", "LevelUp",    "SoraLevelUp", "Character", "Exclamation", "Raid",       "SearchA",    "SearchB",
    "SearchC",     "CardA",      "CardB",       "CardC",     "CardD",       "Barrier",    "Return",     "Departure",
    "Launch",      "EarthStart", "Tap",         "God",       "Roulette04",  "Roulette01", "Roulette02", "Roulette03",
    "Effect01",    "Effect02",   "Effect03",    "Effect04",  "Effect05",    "Effect06",
};
static_assert(ARCHIVES.size() == indexOf(AnimationName::EFFECT06) + 1);

} // namespace

AnimationManager::AnimationManager() {
    for (size_t index = 0; index < ARCHIVES.size(); ++index) {
        resourceMap.push_back(make<Animation>(readArchive(static_cast<AnimationName>(index))));
    }
}

Bytes AnimationManager::readArchive(AnimationName value) {
    return Host::current().readResource(std::string("animation/") + ARCHIVES.at(indexOf(value)) + ".json");
}

Ref<Animation> AnimationManager::loadAnimation(AnimationName value, const Callback<>& callBack) {
    const auto entry = getAnimation(value);
    entry->loadAnimation(callBack);
    // The entry may be returned before its clip exists; the callback tells when it does.
    return entry;
}

Ref<Animation> AnimationManager::getAnimation(AnimationName value) const {
    return resourceMap.at(indexOf(value));
}

void AnimationManager::disposeAnimation(AnimationName value) {
    getAnimation(value)->dispose();
}

} // namespace game
