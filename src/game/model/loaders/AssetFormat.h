#pragma once

#include "game/Prelude.h"
#include "platform/base/Bytes.h"

#include <variant>

namespace platform {
class Sound;
} // namespace platform

namespace game {

class StageAsset;

/// The five stages.
enum class AssetOrder { Stage1, Stage2, Stage3, Stage4, Stage5 };

/// A resource in one of its forms: an image, a sound, a text, plain bytes or a whole stage.
using AssetFormat = std::variant<Ref<Texture>, Ref<Sound>, std::string, Bytes, Ref<StageAsset>>;

} // namespace game
