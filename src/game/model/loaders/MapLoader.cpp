/*
 * Loads a stage: it reads six files, hands them to `GameConfig::fieldMap`, and starts the field
 * once that reports completion. A `StageFileError`, whether from reading or from the field, ends
 * in one alert with the field cleared.
 */
#include "game/model/loaders/MapLoader.h"

#include "game/common/Enumeration.h"
#include "game/core/GameConfig.h"
#include "game/mapEditor/data/ClassAliasList.h"
#include "game/model/loaders/StageAsset.h"
#include "game/view/fieldMap/FieldMap.h"
#include "game/view/systemui/SystemAlert.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "platform/base/Text.h"

namespace game {

void MapLoader::loadMap(int mapId) {
    if (mapAsset) {
        // The former stage's bytes go before the next are read, so that both sets need not fit in
        // memory.
        mapAsset->release();
    }
    try {
        // A stage that does not exist has no files, and is reported like any other missing one.
        mapAsset = getStage(getAsset(static_cast<AssetOrder>(std::max(mapId, 0) - 1)));
        ClassAliasList::setDataAlias();
        // The listener must be in place before `setData`, which completes before it returns.
        GameConfig::fieldMap->addEventListener(Event::COMPLETE, bind(this, &MapLoader::onLoadComplete));
        GameConfig::fieldMap->setData(mapAsset);
    } catch (const StageFileError& error) {
        GameConfig::fieldMap->clearData();
        PageManager::waitWindow->wait(false);
        GameConfig::systemAlert->setAlert(error.what(), false);
    }
}

void MapLoader::onLoadComplete() {
    GameConfig::fieldMap->loadChip();
    GameConfig::fieldMap->start();
    // Sent last, so that listeners meet a field that has already started.
    dispatchEvent(Event::COMPLETE);
}

AssetFormat MapLoader::getAsset(AssetOrder order) {
    const std::string stage = "Stage" + text::zeroPad(indexOf(order) + 1, 2);
    return createStageAssetFromEmbed(stage + "Map.amf", stage + "Node.csv", stage + "Enemy.csv",
                                     stage + "BackImage.astc");
}

Ref<StageAsset> MapLoader::createStageAssetFromEmbed(const std::string& map, const std::string& nodeMap,
                                                     const std::string& enemyMap, const std::string& backImage) {
    const auto asset = make<StageAsset>();
    asset->library = StageFile::read("ChipLib.amf");
    asset->image = StageFile::read("ChipImage.png");
    asset->map = StageFile::read(map);
    asset->nodeMap = StageFile::read(nodeMap);
    asset->enemyMap = StageFile::read(enemyMap);
    asset->backImage = StageFile::read(backImage);
    return asset;
}

Ref<StageAsset> MapLoader::getStage(const AssetFormat& asset) {
    if (const auto* stage = std::get_if<Ref<StageAsset>>(&asset)) {
        return *stage;
    }
    // This is no `StageFileError`, so `loadMap` would not catch it; `getAsset` always gives a
    // stage, which keeps it from arising there.
    throw std::invalid_argument("アセットの形式は Stageでなければなりません");
}

Ref<Texture> MapLoader::getImage(const AssetFormat& asset) {
    if (const auto* image = std::get_if<Ref<Texture>>(&asset)) {
        return *image;
    }
    throw std::invalid_argument("アセットの形式は Imageでなければなりません");
}

} // namespace game
