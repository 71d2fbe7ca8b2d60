#pragma once

#include "game/model/loaders/AssetFormat.h"
#include "platform/base/EventDispatcher.h"

namespace game {

/// Reads a stage's files and hands them to the field.
class MapLoader : public EventDispatcher {
public:
    /// Sends `Event::COMPLETE` before it returns; the field places the blocks over the following frames.
    /// An unknown stage or a damaged file opens an alert instead.
    void loadMap(int mapId);

    static AssetFormat getAsset(AssetOrder order);
    /// These throw for an asset of another form.
    static Ref<StageAsset> getStage(const AssetFormat& asset);
    static Ref<Texture> getImage(const AssetFormat& asset);

private:
    static Ref<StageAsset> createStageAssetFromEmbed(const std::string& map, const std::string& nodeMap,
                                                     const std::string& enemyMap, const std::string& backImage);
    void onLoadComplete();

    Ref<StageAsset> mapAsset;
};

} // namespace game
