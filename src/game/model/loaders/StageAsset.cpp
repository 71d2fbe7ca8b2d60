/*
 * Reads files from the "map/" resources and frees their bytes on request. When reading fails, the
 * log gets the cause and the player's text only the file's name.
 */
#include "game/model/loaders/StageAsset.h"

#include "platform/base/Log.h"
#include "platform/host/Host.h"

namespace game {

StageFileError::StageFileError(const std::string& fileName, const std::exception& cause)
    : std::runtime_error("マップを読み込めませんでした。\n" + fileName) {
    Log::error(fileName + ": " + cause.what());
}

StageFile StageFile::read(const std::string& fileName) {
    try {
        return {fileName, Host::current().readResource("map/" + fileName)};
    } catch (const std::exception& cause) {
        throw StageFileError(fileName, cause);
    }
}

void StageAsset::release() {
    for (StageFile* file : {&library, &image, &map, &nodeMap, &enemyMap, &backImage}) {
        // Only the bytes go; the file keeps its name.
        file->bytes = Bytes();
    }
}

} // namespace game
