#pragma once

#include "game/Prelude.h"
#include "platform/clip/ClipData.h"
#include "platform/display/Sprite.h"

namespace game {

class CharacterManager;
class IconBase;
class TextBox;

/// One find in a result dialog: its picture, its count and a glow by rarity. The glow is stepped by the wall clock
/// at 24 frames a second, so a slow frame skips frames of it instead of slowing it down.
class EarthEffectIcon : public Sprite {
public:
    EarthEffectIcon();

    /// How a find of that rarity stands out: -1 for a plain one, then 0 to 2.
    static int rarityLevel(int rarity);

    void setDialogAnimation(const CharacterManager& manager);
    void setIcon(const Ref<IconBase>& newIcon, int count, int rarity);
    /// Starts the glow's clock.
    void start();
    /// Stops it, leaving the glow on its present frame.
    void stop();

    Ref<IconBase> icon;
    Ref<TextBox> numText;
    int rare = 0;

private:
    static constexpr double FRAME_MS = 1000.0 / 24;
    /// A looping glow starts again this many frames into its sequence.
    static constexpr int LOOP_START = 10;

    void update();

    std::vector<Ref<Clip>> clips;
    Ref<Clip> mc;
    ClipSequence sequence;
    bool isLoop = false;
    double startTime = 0;
    int frameCount = 0;
};

} // namespace game
