/*
 * Builds a scrolling grid with one tile for each piece brought home, five to a row. The
 * constructor keeps only the title image's name; init builds the panel and its three layers, and
 * setData fills them. Each tile's parts are spread over those shared layers, so replacing the list
 * means emptying the layers as well as disposing of the tiles.
 */
#include "game/view/ui/earth/EarthReturnCompleteList.h"

#include "game/component/PartsManager.h"
#include "game/component/button/SimpleButton.h"
#include "game/model/datas/BaseData.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/earth/EarthReturnComplete.h"
#include "game/view/ui/earth/EarthReturnCompleteCard.h"
#include "game/view/ui/earth/EarthReturnCompleteItem.h"
#include "game/view/ui/earth/rucksack/EarthRucksackItem.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Image.h"

namespace game {

namespace {

constexpr int COLUMNS = 5;
constexpr double PITCH_X = 138;
constexpr double PITCH_Y = 198;
constexpr double PANEL_WIDTH = 690;
// Centres the grid: five columns span four pitches, 4 * 138 = 552, plus one tile width, and half
// of what remains of 690 is the left margin.
constexpr double TILES_X = (PANEL_WIDTH - ((COLUMNS - 1) * PITCH_X + EarthRucksackItem::WIDTH)) / 2;

} // namespace

EarthReturnCompleteList::EarthReturnCompleteList(std::string name, std::string titleImage)
    : PageSubBase(std::move(name)), title(std::move(titleImage)) {}

void EarthReturnCompleteList::init() {
    PageSubBase::init();
    const Ref<Image> back = PartsManager::addImage(this, 0, 180, "BarTopLabelBackGround");
    back->set_x((720 - back->get_width()) / 2);
    const Ref<Image> label = PartsManager::addImage(this, 0, 0, title);
    label->moveTo((720 - label->get_width()) / 2, back->get_y() + (back->get_height() - label->get_height()) / 2);
    PartsManager::addImage(this, 25, 256, "CommonPartitionLine");
    scrollPanel = PartsManager::addScrollPanel(this, 15, 275, PANEL_WIDTH, 800, 10);
    // One holder, so that the panel's layout stacks nothing: the three layers lie over each other.
    const Ref<Sprite> tiles = PartsManager::addSprite(scrollPanel->get_content(), 0, 0);
    imageLayer = PartsManager::addSprite(tiles, 0, 0);
    iconLayer = PartsManager::addSprite(tiles, 0, 0);
    textLayer = PartsManager::addSprite(tiles, 0, 0);
    make<SimpleButton>(this, 25, 1280 - 25 - 72, "CommonBtGoBack", "CommonBtBlue150x72",
                       bind(this, [] { changeSubPage(PageManager::earthReturnComplete); }));
}

int EarthReturnCompleteList::setData(const std::vector<Ref<BaseData>>& itemList) {
    // The layers exist only after init, and data may arrive before the page has been loaded.
    if (!initFlag) {
        init();
    }
    for (const Ref<Sprite>& layer : {imageLayer, iconLayer, textLayer}) {
        layer->removeChildren();
    }
    for (const auto& tile : rucksackItems) {
        tile->dispose();
    }
    rucksackItems.clear();
    for (const Ref<BaseData>& record : itemList) {
        // A record with a count of 3 gives three tiles; a count of zero gives none.
        for (int piece = 0; piece < record->num[BaseData::NORMAL]; ++piece) {
            // The number of tiles so far is the next free cell: index 7 is column 2, row 1, so x
            // is TILES_X + 276 and y is 198.
            const int index = static_cast<int>(rucksackItems.size());
            const double x = TILES_X + (index % COLUMNS) * PITCH_X;
            const int row = index / COLUMNS;
            const double y = row * PITCH_Y;
            const auto tile = make<EarthRucksackItem>();
            tile->frame = PartsManager::addImage(imageLayer, x, y, "CommonBtBlue120x180_n");
            tile->setData(record);
            PartsManager::place(imageLayer, tile->imageLayer, x, y);
            PartsManager::place(iconLayer, tile->iconLayer, x, y);
            PartsManager::place(textLayer, tile->textLayer, x, y);
            rucksackItems.push_back(tile);
        }
    }
    scrollPanel->set_verticalScrollPosition(0);
    return static_cast<int>(rucksackItems.size());
}

} // namespace game
