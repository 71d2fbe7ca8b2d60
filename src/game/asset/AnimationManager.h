#pragma once

#include "game/asset/Animation.h"
#include "game/asset/AnimationName.h"

namespace game {

/// The vector animations by name. Nothing is converted until it is loaded.
class AnimationManager : public Object {
public:
    AnimationManager();

    /// The callback runs before this returns when the animation is ready.
    Ref<Animation> loadAnimation(AnimationName value, const Callback<>& callBack = nullptr);
    Ref<Animation> getAnimation(AnimationName value) const;
    void disposeAnimation(AnimationName value);

    static Bytes readArchive(AnimationName value);

private:
    /// In the order of `AnimationName`.
    std::vector<Ref<Animation>> resourceMap;
};

} // namespace game
