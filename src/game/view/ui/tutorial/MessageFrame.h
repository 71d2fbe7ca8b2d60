#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

class ServiceResult;
class Tutorial;

/// The speech of the tutorial and of the god: one message at a time in a frame at the bottom or the top of the stage.
/// It decides whether the tutorial's mask is up and whether a tap moves the tutorial on, and it saves the id of each
/// message it shows as the player's progress. It never takes a touch, so taps fall through to the mask.
class MessageFrame : public Sprite {
public:
    /// The frame's top edge at the bottom of the stage, and at its top.
    static constexpr double BOTTOM = 1030;
    static constexpr double TOP = 40;
    static constexpr double DEFAULT_PLATE_ALPHA = 0.8;

    MessageFrame(Tutorial* owner, double x, double y);

    /// Shows message `value`. The ids that have no text only save themselves, and 0 turns the frame off. With `plate`
    /// the mask is up and a tap moves the tutorial on; a replay shows without saving.
    void textId(bool replay, int value, bool plate = false, double plateAlpha = DEFAULT_PLATE_ALPHA, double y = BOTTOM);
    void off(bool plate = false);
    /// Saves the progress without showing anything.
    void writeProgress(int value);

    /// The continue marker, which bobs while a tap is awaited.
    void start();
    void stop();

    bool resultCallBack(const ServiceResult& answer);
    void faultCallBack(const Value& fault);

    /// Whether an id stands for a message of its own, or is a marker that only saves.
    static bool isMarker(int value);

    Ref<Image> character;
    Ref<TextField> textField;
    Ref<Image> next;

private:
    void setPlate(bool plate);
    /// The home's ranking and the own home's buttons give way to a message, and come back after it.
    void showSurroundings(bool value);

    Weak<Tutorial> tutorial;
    Ref<Image> frame;
    Ref<Tween> tween;
};

} // namespace game
