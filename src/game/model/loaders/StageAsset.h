#pragma once

#include "game/Prelude.h"
#include "platform/base/Bytes.h"

#include <stdexcept>

namespace game {

/// A stage's file could not be used. The text is for the player, and names the file.
class StageFileError : public std::runtime_error {
public:
    StageFileError(const std::string& fileName, const std::exception& cause);
};

/// One file of a stage, as it lies among the resources.
struct StageFile {
    /// Throws a `StageFileError` when it cannot be read.
    static StageFile read(const std::string& fileName);

    /// Gives what `decoder` makes of the bytes, and turns whatever it throws into a `StageFileError`.
    template <class Decoder>
    auto decode(Decoder decoder) const {
        try {
            return decoder(bytes);
        } catch (const std::exception& cause) {
            throw StageFileError(name, cause);
        }
    }

    std::string name;
    Bytes bytes;
};

/// Everything that the field needs to show a stage.
class StageAsset : public Object {
public:
    /// Frees the bytes, whoever still holds the set.
    void release();

    /// The chip library and the chip sheet, which all stages share.
    StageFile library;
    StageFile image;
    StageFile map;
    StageFile nodeMap;
    StageFile enemyMap;
    StageFile backImage;
};

} // namespace game
