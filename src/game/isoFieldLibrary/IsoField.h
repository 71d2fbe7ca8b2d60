#pragma once

#include "game/Prelude.h"
#include "game/isoFieldLibrary/input/MouseAction.h"
#include "game/isoFieldLibrary/utility/Size.h"
#include "platform/display/Sprite.h"

namespace platform {
struct Touch;
} // namespace platform

namespace game {

class ChunkManager;
class IsoBlockParts;
class IsoGrid;
struct KeyboardObject;

/// Draws the blocks of a map. Pictures lie at the bottom, then the blocks that belong to no chunk, then the chunks in
/// view. It also picks, selects and moves blocks for a map editor.
class IsoField : public Sprite {
public:
    using Blocks = std::vector<Ref<IsoBlockParts>>;

    /// The diamond of one cell.
    static constexpr Size chipSize{88, 44};
    /// How far a chip's picture reaches below its cell: the thickness of the tile.
    static constexpr Point chipMargin{0, 8};

    IsoField();

    /// The viewport; only its size counts.
    void setSize(double x, double y, double width, double height);
    /// Both take cells and give pixels.
    Size changeFieldSize(const Size& size);
    Size changeMarginSize(const Size& size);
    /// Where the top corner of cell (0, 0) lies in this sprite.
    Point get_position() const;

    /// Places a block on the cell that its record names. Returns whether a chunk took it.
    bool addBlockAt(const Ref<IsoBlockParts>& block);
    void clearBlocks();

    /// The zoom and the offset of the container that this sprite lies in; they decide which chunks are shown.
    void set_scale(double value);
    void scroll(Point offset);
    void scrollCol(double offset);
    void scrollRow(double offset);
    using Sprite::draw;
    /// Shows the chunks for a rectangle of field pixels, or for the last one, and rebuilds those that changed.
    void draw(const std::optional<Rectangle>& rect = std::nullopt);

    void set_visibleGrid(bool value);
    void set_visibleImage(bool value);
    void set_visibleBlock(bool value);
    /// A locked layer is dimmed, and cannot be picked or selected.
    void set_lockImage(bool value);
    void set_lockBlock(bool value);

    /// Places a block on the cell under its pixel position. Returns whether a chunk took it.
    bool addBlock(const Ref<IsoBlockParts>& block, bool drawFlag = false);
    /// Lifts blocks into the cursor.
    void popBlocks(const Blocks& blocks);
    void deleteBlocks(const Blocks& blocks);
    Blocks selectBlocks(const Rectangle& rect);
    /// The topmost block of a chunk under the touch, if any.
    Ref<IsoBlockParts> checkUnderChip(const Touch* touch);
    /// Picks the block under a press into `nowMoveBlock` and says what the press begins.
    MouseAction checkMouseAction(const Touch& touch, const KeyboardObject& keyboard);
    void setStartPos(Point point);
    /// Moves the cursor in whole cells.
    void moveBlock(const Touch& touch);
    /// These set down the picked block, or everything in the cursor.
    void moveEnd();
    void moveBoxEnd();
    /// Whether the cursor has moved since the drag began.
    bool get_moveFlag() const { return moveFlag; }

    /// The block under the touch that began last.
    Ref<IsoBlockParts> nowMoveBlock;

private:
    void placeOrigin();
    void drawView();
    /// Keeps a block that no chunk holds as a display object of its own.
    void addLoose(const Ref<IsoBlockParts>& block);

    Point fieldPoint(const Touch& touch) const;
    Ref<IsoBlockParts> pickBlock(Point point);
    Ref<IsoBlockParts> pickImage(Point point) const;
    void takeOut(const Ref<IsoBlockParts>& block, bool drawFlag);
    void popImageBlock(const Ref<IsoBlockParts>& block);
    void popBlankBlock(const Ref<IsoBlockParts>& block);
    void lift(const Ref<IsoBlockParts>& block, bool drawFlag);
    void setDown(const Ref<IsoBlockParts>& block);

    Ref<Sprite> field;
    Ref<IsoGrid> isoGrid;
    Ref<Sprite> imageLayer;
    Ref<Sprite> outChunkLayer;
    Ref<ChunkManager> chunkManager;
    Ref<Sprite> cursorArea;
    Ref<Sprite> cursor;
    Blocks imageBlocks;
    Blocks outChunkBlocks;

    Size nowSize;
    Size margin;
    double instanceWidth = 0;
    double instanceHeight = 0;
    double scale = 1;
    Point viewCorner;
    Rectangle nowRect;

    Point startPos;
    bool moveFlag = false;
    bool lockImage = false;
    bool lockBlock = false;
};

} // namespace game
