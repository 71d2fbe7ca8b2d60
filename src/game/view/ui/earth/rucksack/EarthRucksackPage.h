#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

#include <array>

namespace game {

class BaseData;
class EarthRucksackItem;

/// Ten slots of a rucksack grid, in two rows of five. The page takes no touches: the slot frames beneath it do.
class EarthRucksackPage : public Sprite {
public:
    static constexpr int SLOTS = 10;
    /// The slots' grid: five across, two down.
    static constexpr int COLUMNS = 5;
    static constexpr double PITCH_X = 128;
    static constexpr double PITCH_Y = 198;

    EarthRucksackPage(Sprite* grid, double x, double y, bool friendPage = false);

    void setData(int index, const Ref<BaseData>& entry);
    void reDraw();
    void onClick(int index);
    void clearData();
    void set_dumpMode(bool value);
    void set_deliveryMode(bool value);
    void set_coaxMode(bool value);
    void dispose() override;

    std::array<Ref<EarthRucksackItem>, SLOTS> rucksackItems;
    Ref<Sprite> iconLayer;
    Ref<Sprite> textLayer;
    Ref<Sprite> imageLayer;
    Ref<Sprite> numLayer;
    bool dumpMode = false;
    bool deliveryMode = false;
    bool coaxMode = false;
    bool friendFlag = false;
};

} // namespace game
