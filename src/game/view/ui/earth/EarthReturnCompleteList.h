#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

class BaseData;
class EarthRucksackItem;

/// A list of what a trip brought home, one tile for each piece. The item and card lists differ only in their title.
class EarthReturnCompleteList : public PageSubBase {
public:
    EarthReturnCompleteList(std::string name, std::string titleImage);

    void init() override;
    /// Replaces the tiles and gives how many there are now.
    int setData(const std::vector<Ref<BaseData>>& itemList);

    std::vector<Ref<EarthRucksackItem>> rucksackItems;

private:
    const std::string title;
    Ref<ScrollContainer> scrollPanel;
    Ref<Sprite> imageLayer;
    Ref<Sprite> iconLayer;
    Ref<Sprite> textLayer;
};

} // namespace game
