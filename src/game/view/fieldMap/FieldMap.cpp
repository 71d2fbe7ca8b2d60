/*
 * Builds the stage's map and takes it down again. `setData` clears the old stage, starts on the
 * background and announces the new one; `loadChip` then decodes the map, the chips and the graph
 * of nodes, and frame listeners place the blocks in short slices. When the blocks are placed and
 * the standing figures drawn, `loadChipComplet` lines up the layers, works out the view's limits
 * and reports the arrival. `clearData` also breaks off a load that is still under way.
 */
#include "game/view/fieldMap/FieldMap.h"

#include "game/common/Enumeration.h"
#include "game/component/PartsManager.h"
#include "game/core/GameLogic.h"
#include "game/isoFieldLibrary/IsoField.h"
#include "game/isoFieldLibrary/block/IsoBlockManager.h"
#include "game/isoFieldLibrary/block/IsoBlockParts.h"
#include "game/isoFieldLibrary/block/Parts.h"
#include "game/isoFieldLibrary/utility/LocalTimer.h"
#include "game/mapEditor/data/RecordReader.h"
#include "game/mapEditor/data/chip/BlockChipData.h"
#include "game/mapEditor/data/field/FieldBlockData.h"
#include "game/mapEditor/data/field/FieldMapData.h"
#include "game/mapEditor/data/field/FieldMapLibrarySaveData.h"
#include "game/mapEditor/data/field/FieldMapSaveData.h"
#include "game/model/datas/InitializeData.h"
#include "game/model/loaders/BitmapLoader.h"
#include "game/model/loaders/StageAsset.h"
#include "game/view/character/CharacterManager.h"
#include "game/view/character/PlayerUnit.h"
#include "game/view/character/SequenceName.h"
#include "game/view/fieldMap/ClickGrid.h"
#include "game/view/fieldMap/node/EnemyMap.h"
#include "game/view/fieldMap/node/Node.h"
#include "game/view/fieldMap/node/NodeMap.h"
#include "platform/clip/Clip.h"
#include "platform/display/Texture.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace game {

namespace {

constexpr Rectangle SCREEN{0, 0, GameConfig::stageWidth, GameConfig::stageHeight};
/// How long a frame may spend on placing blocks.
constexpr double SLICE_MS = 5;
/// What the player, the other players and the enemies show while they stand or walk.
constexpr SequenceName STANDING_LOOKS[] = {SequenceName::ComFrontNomal_01, SequenceName::ComRearNomal_01,
                                           SequenceName::ComFrontOter_01, SequenceName::CatFrontNomal_01,
                                           SequenceName::CatRearNomal_01};
/// How far the view may go beyond the outermost blocks.
constexpr Point ROOM_BEFORE{352, 620};
constexpr Point ROOM_AFTER{440, 616};
/// Far more than any stage has; a damaged size must not be allowed to ask for all the memory.
constexpr double MOST_CELLS = 1024;

void require(bool condition, const char* complaint) {
    if (!condition) {
        throw std::runtime_error(complaint);
    }
}

// Checks here what later steps read without a test: the size and margin in `decodeMap`, and the
// cell of each block in `setBlock`.
Ref<FieldMapSaveData> readMap(const Bytes& bytes) {
    const auto root = RecordReader::decode<FieldMapSaveData>(bytes);
    require(root && root->fieldMapData, "It holds no map.");
    const FieldMapData& map = *root->fieldMapData;
    require(map.size && map.margin && Rectangle(0, 0, MOST_CELLS, MOST_CELLS).contains(*map.size),
            "The map has no usable size.");
    for (const auto& [key, block] : map.fieldSaveMap) {
        require(block->isoPosition.has_value(), "A block has no cell.");
    }
    return root;
}

Ref<FieldMapLibrarySaveData> readLibrary(const Bytes& bytes) {
    const auto root = RecordReader::decode<FieldMapLibrarySaveData>(bytes);
    require(root != nullptr, "It holds no chip library.");
    return root;
}

std::string_view readText(const Bytes& bytes) {
    // Control bytes other than those from tab to carriage return mark the data as something else
    // than text.
    require(std::ranges::none_of(bytes, [](auto byte) { return byte < '\t' || (byte > '\r' && byte < ' '); }),
            "It is not text.");
    return asText(bytes);
}

} // namespace

FieldMap::FieldMap()
    : imageLoader(make<BitmapLoader>()), viewRect(SCREEN), dummy(make<Sprite>()),
      characterManager(make<CharacterManager>()) {
    buildLayers();
    // Listens before the loading starts, so that an early completion is not missed.
    characterManager->addEventListener(Event::COMPLETE, bind(this, &FieldMap::onLoadCharacterComplete));
    characterManager->loadResource();
}

void FieldMap::buildLayers() {
    const Point middle = SCREEN.center();
    // The two offsets cancel out, so the contents still begin at the screen's corner, while a
    // scale or turn of the outer container works about the middle of the screen.
    const auto positionContainer = PartsManager::addSprite(this, middle.x, middle.y, true, true);
    const auto rotationContainer = PartsManager::addSprite(positionContainer, -middle.x, -middle.y, true, true);
    container = PartsManager::addSprite(rotationContainer, 0, 0, true, true);
    contents = PartsManager::addSprite(container, 0, 0, true, true);
    backGround = PartsManager::addSprite(contents, 0, 0, true, true);

    field = make<IsoField>();
    // Touches are left to `clickLayer`, which holds an area for each block that can be touched.
    field->set_touchable(false);
    field->set_visibleGrid(false);
    field->setSize(0, 0, SCREEN.width, SCREEN.height);
    contents->addChild(field);

    clickLayer = PartsManager::addSprite(contents, 0, 0, true, true);
    blackMaskSp = PartsManager::addSprite(contents, 0, 0, false, true);
    const auto shade = make<Quad>(SCREEN.width, SCREEN.height, 0x0A232D);
    shade->set_alpha(0.8);
    PartsManager::place(blackMaskSp, shade, -360, -740);

    // The order of the list is the order of the layers, from the route at the bottom to the
    // animations on top. They all lie above the black mask, so it darkens the field but not the
    // figures.
    for (Ref<Sprite>* layer : {&route, &character, &locketLayer, &characterName, &animationLayer}) {
        *layer = PartsManager::addSprite(contents, 0, 0);
    }
    const auto filter = PartsManager::addImage(this, 0, 0, "EarthMapFilter");
    filter->set_width(SCREEN.width);
    filter->set_touchable(false);
}

void FieldMap::setData(const Ref<StageAsset>& stageAsset) {
    // Comes first, because it empties the background and the loader that the new image is about to
    // use.
    clearData();
    LocalTimer::check("clearData完了");
    asset = stageAsset;
    asset->backImage.decode([this](const Bytes& bytes) {
        imageLoader->addEventListener(Event::COMPLETE, bind(this, &FieldMap::onImageComplete));
        // The set holds the background's bytes already; a lost context reads the file again.
        imageLoader->setData(bytes, [name = asset->backImage.name] { return StageFile::read(name).bytes; });
    });
    // Told only now, so that what goes wrong in the listeners is not blamed on the background's file.
    dispatchEvent(Event::COMPLETE);
}

void FieldMap::onImageComplete() {
    LocalTimer::check("imageComplete");
    // `setData` adds this listener for each stage, so it is taken off again here.
    imageLoader->removeEventListener(Event::COMPLETE, bind(this, &FieldMap::onImageComplete));
    if (imageLoader->image) {
        backGround->addChild(imageLoader->image);
    }
}

void FieldMap::loadChip() {
    LocalTimer::check("loadChip開始");
    // The limits start inside out, so that the first block sets all four: with x at 300, `minX`
    // falls from 2048 to 300 and `maxX` rises from -2048 to 300.
    minX = 2048;
    minY = 2048;
    maxX = -2048;
    maxY = -2048;
    // The graph must also be ready before the first block is placed, as `setBlock` looks up the
    // node at each block's cell.
    decodeMap();
    decodeGraph();
    // Scaled before it is measured, since the two sizes limit the view in `loadChipComplet`.
    backGround->set_scale(nowMapData->backImageScale);
    mapMaxW = backGround->get_width();
    mapMaxH = backGround->get_height();
    Loop::frames().addEventListener(Event::ENTER_FRAME, bind(this, &FieldMap::onLoadNext));
}

void FieldMap::decodeMap() {
    const auto mapRoot = asset->map.decode(readMap);
    nowMapData = mapRoot->fieldMapData;
    libraryData = asset->library.decode(readLibrary);
    const auto sheet = asset->image.decode([](const Bytes& bytes) { return Texture::fromPng(bytes); });
    // `Parts` needs the sheet together with the map and the library, so all three are decoded
    // first.
    Parts::instance->setTexture(sheet, *mapRoot, *libraryData);
    fieldSize = field->changeFieldSize(Size(nowMapData->size->x, nowMapData->size->y));
    field->changeMarginSize(Size(nowMapData->margin->x, nowMapData->margin->y));
}

void FieldMap::decodeGraph() {
    route->removeChildren();
    nowNodeMap = asset->nodeMap.decode([](const Bytes& bytes) { return make<NodeMap>(readText(bytes)); });
    // The enemy map refers to the nodes, so it is built on the node map just decoded and must be
    // replaced along with it.
    nowEnemyMap = make<EnemyMap>(asset->enemyMap.decode(readText), nowNodeMap);
    route->addChild(nowNodeMap);
    route->addChild(nowEnemyMap);
}

/// The frame of the load was a long one; this one is left free.
void FieldMap::onLoadNext() {
    LocalTimer::check("LoadNext");
    // Starts the placing and the drawing ahead from the beginning, even if the last load was
    // broken off halfway.
    fieldBlockCounter = 0;
    lookDrawer = nullptr;
    looksToDraw.clear();
    Loop::frames().removeEventListener(Event::ENTER_FRAME, bind(this, &FieldMap::onLoadNext));
    Loop::frames().addEventListener(Event::ENTER_FRAME, bind(this, &FieldMap::onLoadFrame));
}

void FieldMap::onLoadFrame() {
    LocalTimer::check("LoadEnterFrame " + std::to_string(fieldBlockCounter));
    const auto& fieldBlockDatas = nowMapData->fieldSaveMap;
    const double fieldBlockStartTime = Loop::uptime();
    while (fieldBlockCounter < fieldBlockDatas.size()) {
        // The time is looked at after a block is placed, so each frame places at least one and a
        // slow block can't stall the load.
        addBlock(fieldBlockDatas[fieldBlockCounter++].second);
        if (Loop::uptime() - fieldBlockStartTime > SLICE_MS) {
            break;
        }
    }
    // A map that is ready before the figures' animations waits for them.
    if (fieldBlockCounter == fieldBlockDatas.size() && player && drawLooksAhead(fieldBlockStartTime)) {
        // Taken off before the finish, so that `loadChipComplet` runs once for a stage.
        Loop::frames().removeEventListener(Event::ENTER_FRAME, bind(this, &FieldMap::onLoadFrame));
        loadChipComplet();
    }
}

// Draws the frames of the standing looks before the stage opens, so that the work is not left for
// the first steps on it. It uses what the blocks have left of the frame's 5 ms and returns false
// while frames remain; the next call goes on with the list.
bool FieldMap::drawLooksAhead(double sliceStartTime) {
    if (!lookDrawer) {
        lookDrawer = characterManager->getCharacter();
        for (const SequenceName look : STANDING_LOOKS) {
            const ClipSequence frames = lookDrawer->setSequence(tagOf(look), false);
            // The last frame belongs to the look: a sequence from 10 to 14 adds 5 entries.
            for (int frame = frames.startFrame; frame <= frames.endFrame; ++frame) {
                looksToDraw.emplace_back(static_cast<int>(look), frame);
            }
        }
    }
    while (!looksToDraw.empty() && Loop::uptime() - sliceStartTime <= SLICE_MS) {
        const auto [look, frame] = looksToDraw.back();
        looksToDraw.pop_back();
        // Set again for each entry, because the list is emptied from its back and passes from one
        // look to another.
        lookDrawer->setSequence(tagOf(static_cast<SequenceName>(look)), false);
        lookDrawer->gotoAndStop(frame);
        // A clip is as large as its present frame, which is drawn to be measured.
        lookDrawer->get_width();
    }
    if (!looksToDraw.empty()) {
        return false;
    }
    lookDrawer = nullptr;
    return true;
}

void FieldMap::addBlock(const Ref<FieldBlockData>& record) {
    const auto chip = libraryData->blockMap.get(record->blockId);
    // A block whose chip is not in the library is left out, and the rest of the map still loads.
    if (!chip) {
        return;
    }
    const auto block = make<IsoBlockParts>(record->instanceCount, chip);
    block->setData(record);
    // The kind is a property of the chip. It must be filled in before `ClickGrid::suits` looks for
    // it in the block's data.
    record->blockType = chip->blockType;
    record->blockTypeString = chip->blockTypeString;
    if (ClickGrid::suits(*block)) {
        clickLayer->addChild(make<ClickGrid>(block));
    }
    blockInstanceMap[record->instanceName] = block;
    setBlock(block);
}

// Puts the block on the field, widens the limits of the map by its position and ties it to the
// node at its cell, if there is one.
void FieldMap::setBlock(const Ref<IsoBlockParts>& block) {
    const Point position = block->data->position;
    block->moveTo(position.x, position.y);
    field->addBlockAt(block);
    roads.add(block);
    minX = std::min(minX, position.x);
    minY = std::min(minY, position.y);
    maxX = std::max(maxX, position.x);
    maxY = std::max(maxY, position.y);
    // A block without a node is only scenery.
    if (const auto node = nowNodeMap->nodeAt(*block->data->isoPosition)) {
        // The link goes both ways: the node refers to the block, which `changeStarTown` uses, and
        // the block keeps the node's number.
        node->block = block;
        block->node = node->id;
    }
}

void FieldMap::loadChipComplet() {
    // The blocks are placed in the field's coordinates. Moving the other layers to the field's own
    // position lets them use the same ones, so a figure at a node's position stands on its block.
    fieldX = field->get_position().x;
    fieldY = field->get_position().y;
    for (const auto& layer : {clickLayer, route, character, locketLayer, characterName, animationLayer}) {
        layer->moveTo(fieldX, fieldY);
    }
    const Point first = Point(fieldX + minX, fieldY + minY) - ROOM_BEFORE;
    const Point last = Point(fieldX + maxX, fieldY + maxY) + ROOM_AFTER;
    // The view gets its margin but may not leave the background. With the field at 1000 and `minX`
    // at 200 it begins at 848; with a sum of 300 it would begin at -52 and is held at 0.
    viewRect.x = std::max(first.x, 0.0);
    viewRect.y = std::max(first.y, 0.0);
    // Measured from the limited `x`, not from `first.x`, so that the right edge stays within the
    // background.
    viewRect.width = std::min(last.x, mapMaxW) - viewRect.x;
    viewRect.height = std::min(last.y, mapMaxH) - viewRect.y;

    placeCharactersAtStart();
    // Waits until the last block has been added, so that the check covers the whole road network.
    roads.allCheckRoad();
    if (const auto& stage = GameConfig::gameLogic->initializeData) {
        for (const int town : stage->completeRecipeNodes) {
            changeStarTown(town);
        }
    }
    draw();
    GameConfig::gameLogic->arriveEarth();
}

// Does nothing when there is no map, no such node or no block at the node, so it can also be
// called between stages.
void FieldMap::changeStarTown(int nodeId) {
    if (const Ref<Node> node = nowNodeMap ? nowNodeMap->nodeById(nodeId) : nullptr; node && node->block) {
        node->block->set_state("star");
        draw();
    }
}

void FieldMap::draw() {
    field->draw();
}

void FieldMap::clearData() {
    LocalTimer::start("clearStart");
    // Without these two lines, a load that was broken off would go on placing blocks of the old
    // map in the field being cleared.
    Loop::frames().removeEventListener(Event::ENTER_FRAME, bind(this, &FieldMap::onLoadNext));
    Loop::frames().removeEventListener(Event::ENTER_FRAME, bind(this, &FieldMap::onLoadFrame));
    Tween::stop(startTween);
    isStart = false;
    selectNode = nullptr;
    blackMaskSp->set_visible(false);
    // There is no node map before the first stage.
    if (nowNodeMap) {
        nowNodeMap->routeClear();
        for (const auto& node : nowNodeMap->nodes) {
            // The nodes let go of their blocks before these are disposed of below.
            node->block = nullptr;
        }
    }

    field->clearBlocks();
    clickLayer->removeChildren();
    roads.clear();
    // The map is emptied before the first block is disposed of, so whatever looks into it
    // meanwhile finds no block that is half gone.
    for (const auto& [name, block] : std::exchange(blockInstanceMap, {})) {
        block->dispose();
    }
    IsoBlockManager::dispose();
    Parts::instance->dispose();
    backGround->removeChildren();
    imageLoader->dispose();

    // The next stage begins unscaled and at the origin, whatever zoom and scroll the last one was
    // left with.
    set_scale(1);
    scrollPosition({0, 0});
}

} // namespace game
