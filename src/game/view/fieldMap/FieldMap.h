#pragma once

#include "game/Prelude.h"
#include "game/isoFieldLibrary/input/KeyboardObject.h"
#include "game/isoFieldLibrary/input/MouseAction.h"
#include "game/isoFieldLibrary/utility/Size.h"
#include "game/view/fieldMap/RoadShapes.h"
#include "platform/display/Sprite.h"

namespace platform {
struct Touch;
} // namespace platform

namespace game {

class BitmapLoader;
class CharacterManager;
class CharacterUnit;
class EnemyMap;
class EnemyUnit;
class FieldBlockData;
class FieldMapData;
class FieldMapLibrarySaveData;
class FriendInformation;
class FriendUnit;
class InitializeData;
class IsoField;
class Node;
class NodeMap;
class PlayerUnit;
class StageAsset;
struct EnemyInformation;

/// The Earth field: the map of the present stage with its routes and figures, its touches and its camera. There is
/// one for the whole run. The map is built in FieldMap.cpp; the other files are named after what they hold.
class FieldMap : public Sprite {
public:
    using Friends = std::vector<Ref<FriendInformation>>;

    FieldMap();

    // The map.

    /// Clears the last stage, shows the new one's background and sends `Event::COMPLETE`.
    void setData(const Ref<StageAsset>& stageAsset);
    /// Reads the map; its blocks are placed over the following frames, and then the game logic is told.
    void loadChip();
    void clearData();
    /// Marks a town that has nothing left to buy.
    void changeStarTown(int nodeId);
    using Sprite::draw;
    /// Shows what has changed in the blocks.
    void draw();

    // Touches.

    void start();
    void stop();
    /// A stop has been touched while a destination is being chosen, or tapped at another time.
    void moveCheck(const IsoBlockParts& block);
    void blockCheck(const IsoBlockParts* block);

    // The camera. An offset is where the scaled map's corner lies on the screen; it is kept within the map.

    Point get_offset() const;
    void scrollPosition(Point offset);
    void scrollCol(double distance);
    void scrollRow(double distance);
    double get_scale() const { return scale; }
    /// Gives the zoom as it was held within its limits.
    double set_scale(double value);
    /// Zooms about the middle of the view.
    void scaleMap(double newScale);
    void normalSize();
    void smallSize() { normalSize(); }
    /// These look at a cell or a field pixel, except in the opening tutorial, whose view is fixed.
    void setGridToCenter(Point cell);
    void setPositionToCenter(Point position);
    void setPositionToCorner(Point position, int /*corner*/) { setPositionToCenter(position); }
    /// Flies over the map and back, then starts the Earth page; a tap cuts it short.
    void startEffect();

    // The figures.

    void placeCharactersFromServer(const Ref<InitializeData>& initializeData);
    void setEnemyNodes(const std::vector<EnemyInformation>& ai_nodes);
    /// One entry a slot; an empty one takes that figure off the field.
    void setFriendNodes(const Friends& datas);
    /// Arranges the other players on their nodes, leaving room on the one given.
    void changeFormation(int playerNode);
    void setCharacterGrid(CharacterUnit& unit, Point cell);

    /// Each frame, in this order; both take the milliseconds of a hop.
    void enemyUpdate(int hopLength);
    void playerUpdate(int hopLength);
    void characterSort();

    /// The enemies stay paused while the player searches or chooses a route.
    void enemyPause(bool value);
    void enemyRestart();
    void playerPause(bool value);

    void searchWait();
    void searchStart(int searchTime);
    /// The search was not allowed.
    void searchCancel();
    void enemyCatchStart();
    void enemyCatchSkip();
    void enemyCatchNext();
    void barrierOn();
    void barrierOff();
    void setExclamation(int exclamation);
    void setLocket(const Ref<Node>& node);
    void openingAnimation();
    void set_isIdling(bool value);
    void setPlayerData();
    void setPlayerNode(int nodeId);
    void set_tutorial(int step) { tutorial = step; }

    // Choosing a move.

    void searchRoute(int stamina);
    /// Offers the routes to the stop that was touched.
    void checkRoute();
    void changeLeftRoute();
    void changeRightRoute();
    /// Hands the chosen route to the player's unit and gives it; empty when none is on offer.
    std::vector<int> moveRouteSet();
    /// The stops of a route, without the one that it starts from.
    std::vector<int> getKeyNode(const std::vector<int>& nodeIds) const;
    void moveRouteStart();
    void nowRouteClear();
    /// Darkens the map under the routes, and keeps touches from the stops.
    const Ref<Sprite>& get_blackMaskSp() const { return blackMaskSp; }

    Ref<NodeMap> nowNodeMap;
    /// The units are made when their animations are ready; until then these are empty.
    Ref<PlayerUnit> player;
    std::vector<Ref<EnemyUnit>> enemys;
    std::vector<Ref<FriendUnit>> friends;
    /// The layers of the figures. A unit is on the field while it is a child of `character`.
    Ref<Sprite> character;
    Ref<Sprite> locketLayer;
    Ref<Sprite> characterName;
    Ref<Sprite> animationLayer;
    /// The player's clash, exclamation and search clips, kept above everything else of `animationLayer`.
    Ref<Sprite> fightUnit;

private:
    static constexpr int enemyMax = 10;
    static constexpr int friendMax = 5;

    void buildLayers();
    void onImageComplete();
    void decodeMap();
    void decodeGraph();
    void onLoadNext();
    void onLoadFrame();
    /// Draws the looks that figures always show ahead, as far as the slice allows; true when all are drawn.
    bool drawLooksAhead(double sliceStartTime);
    void addBlock(const Ref<FieldBlockData>& record);
    void setBlock(const Ref<IsoBlockParts>& block);
    void loadChipComplet();

    void touchHandler(TouchEvent& event);
    void onFinger(const Touch& nowTouch);
    void onFingerMoved(const Touch& nowTouch);
    void onFingers(const Touch& first, const Touch& second);
    void endGesture();
    /// Null unless the block stands on a stop.
    Ref<Node> stopOf(const IsoBlockParts* block) const;

    /// Keeps the offset within the map, and brings the renderer and the mask up to date.
    void checkPos();
    /// These only keep one axis of the offset within the map.
    void checkPosX();
    void checkPosY();
    void setPositionToOpening(Point position);
    void fly(const Ref<Tween>& flight);
    void startCancel();
    void rotationUpdata();
    void locketOpeningAnimation();

    void onLoadCharacterComplete();
    void placeCharactersAtStart();
    void setEnemyNode(EnemyUnit& enemy, const EnemyInformation& ai);
    static void scriptEnemy(EnemyUnit& enemy);
    bool isOnField(const CharacterUnit& unit) const;
    void putOnField(CharacterUnit& unit);

    Ref<Sprite> container;
    Ref<Sprite> contents;
    Ref<Sprite> backGround;
    Ref<IsoField> field;
    Ref<Sprite> clickLayer;
    Ref<Sprite> blackMaskSp;
    Ref<Sprite> route;

    Ref<StageAsset> asset;
    Ref<BitmapLoader> imageLoader;
    Ref<FieldMapData> nowMapData;
    Ref<FieldMapLibrarySaveData> libraryData;
    Ref<EnemyMap> nowEnemyMap;
    /// The next of the map's blocks to place.
    size_t fieldBlockCounter = 0;
    /// Each frame of the figures' animation is drawn when it is first shown, at about a millisecond each: ten enemies
    /// coming onto the field at once would take a whole frame. So the standing and walking looks are drawn while the
    /// map is built, through this clip of their own.
    Ref<Clip> lookDrawer;
    std::vector<std::pair<int, int>> looksToDraw;
    std::map<std::string, Ref<IsoBlockParts>> blockInstanceMap;
    RoadShapes roads;
    Size fieldSize;
    /// Where field pixel (0, 0) lies on the background.
    double fieldX = 0;
    double fieldY = 0;
    /// The box around the placed blocks' positions.
    double minX = 2048;
    double minY = 2048;
    double maxX = -2048;
    double maxY = -2048;
    /// The size of the background as it is shown.
    double mapMaxW = 0;
    double mapMaxH = 0;
    /// What can be scrolled into view, in pixels of the background.
    Rectangle viewRect;

    double scale = 1;
    /// The pixel of the background in the middle of the view.
    Point startPos;
    MouseAction mouseAction = MouseAction::NONE;
    /// The editor's held keys; the game never presses any.
    KeyboardObject keyboardObject;
    /// The offset when the finger came down.
    double movePosX = 0;
    double movePosY = 0;
    /// Two fingers on the map: whether they have begun to zoom it, where they were then, and the zoom and the width of
    /// `contents` at that moment.
    bool multiTouchBegan = false;
    Point previousPosA;
    Point previousPosB;
    double startScale = 1;
    double startWidth = 0;
    /// What `startPos` was when the fingers began; it stays in the middle of the view, as far as the edges of the map
    /// allow.
    Point pinchMiddle;
    Ref<Node> selectNode;

    /// The fly-over: whether it can still be skipped, the point that the camera follows, and where it ends.
    bool isStart = false;
    Ref<Sprite> dummy;
    Ref<Tween> startTween;
    Point lastPosition;

    Ref<CharacterManager> characterManager;
    /// The other players by node.
    std::map<int, Friends> friendMap;
    std::vector<CharacterUnit*> sortMap;
    int tutorial = 0;
};

} // namespace game
