/*
 * Shows a picture with its count and adds a glow clip picked by rarity. setDialogAnimation()
 * supplies the clips, and setIcon() fills the icon and leaves it at scale zero. start() then hooks
 * up a per-frame update that derives the glow's frame from the time elapsed, until stop() unhooks
 * it.
 */
#include "game/view/ui/earth/dialog/EarthEffectIcon.h"

#include "game/component/PartsManager.h"
#include "game/component/icon/IconBase.h"
#include "game/view/character/CharacterManager.h"
#include "platform/base/Loop.h"
#include "platform/clip/Clip.h"

namespace game {

namespace {

constexpr double ICON_SIZE = 100;
/// The glows are drawn in a 256-point box around the icon's centre.
constexpr double GLOW_OFFSET = -128;
constexpr double COUNT_Y = 50;

} // namespace

int EarthEffectIcon::rarityLevel(int rarity) {
    if (rarity >= 5) {
        return 2;
    }
    if (rarity == 4) {
        return 1;
    }
    return rarity == 3 ? 0 : -1;
}

EarthEffectIcon::EarthEffectIcon() {
    numText = PartsManager::addTextBox(this, -ICON_SIZE / 2, COUNT_Y, ICON_SIZE, 40, 38);
}

void EarthEffectIcon::setDialogAnimation(const CharacterManager& manager) {
    clips = manager.getCardMc();
    for (const auto& clip : clips) {
        clip->set_blendMode(BlendMode::ADD);
        clip->set_loop(false);
        // Kept stopped, since update() sets the frames itself.
        clip->stop();
    }
}

// Disposes the former icon, so each call needs a newly made one. The zero scale hides the result
// until the dialog grows it.
void EarthEffectIcon::setIcon(const Ref<IconBase>& newIcon, int count, int rarity) {
    if (icon) {
        icon->removeFromParent();
        icon->dispose();
    }
    icon = newIcon;
    addChild(icon);
    rare = rarity;
    numText->set_text("x" + std::to_string(count));
    numText->set_x(-numText->textField->get_textWidth() / 2);
    set_scale(0);

    if (mc) {
        mc->removeFromParent();
        mc = nullptr;
    }
    if (clips.empty()) {
        return;
    }
    // Plain finds get the first glow, which plays once; the others loop.
    const auto glow = static_cast<size_t>(rarityLevel(rarity)) + 1;
    // Rarity 2 has level -1, which wraps as size_t and returns to 0 when 1 is added; rarity 5
    // gives 3, so a non-empty list needs at least four clips.
    isLoop = glow > 0;
    mc = clips[glow];
    PartsManager::place(this, mc, GLOW_OFFSET, GLOW_OFFSET);
    sequence = mc->setSequence("start", false);
    mc->gotoAndStop(sequence.startFrame);
}

void EarthEffectIcon::start() {
    startTime = Loop::now();
    frameCount = 0;
    addEventListener(Event::ENTER_FRAME, bind(this, &EarthEffectIcon::update));
}

void EarthEffectIcon::stop() {
    removeEventListener(Event::ENTER_FRAME, bind(this, &EarthEffectIcon::update));
}

void EarthEffectIcon::update() {
    // Without clips setIcon() leaves no glow, yet start() still hooks this up.
    if (!mc) {
        return;
    }
    frameCount = static_cast<int>((Loop::now() - startTime) / FRAME_MS);
    const int first = sequence.startFrame;
    const int last = sequence.endFrame;
    // With first 0 and last 30, a count of 45 gives 10 + 45 % 20 = 15, so the loop stays within
    // frames 10 to 29.
    const int span = last - first;
    int frame = first + frameCount;
    if (!isLoop) {
        frame = std::min(frame, last);
    } else if (frame >= last) {
        // A sequence too short to loop holds its last frame.
        frame = span > LOOP_START ? first + LOOP_START + frameCount % (span - LOOP_START) : last;
    }
    mc->gotoAndStop(frame);
}

} // namespace game
