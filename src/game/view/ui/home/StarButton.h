#pragma once

#include "game/Prelude.h"
#include "game/model/datas/StarSymbolData.h"

#include <optional>
#include <vector>

namespace game {

class ServiceResult;
class TextItemNum;

/// A bonus star: it glows until it is tapped, then bursts and shows the coins or gems that the server gave for it.
/// Its parts lie in three layers that all the stars share.
class StarButton : public Object {
public:
    StarButton(Sprite* textLayer, Sprite* imageLayer, Sprite* glowLayer, double x, double y, double degrees);

    /// Shows the star when its bonus can be collected, and hides it otherwise.
    void reset(const std::optional<StarSymbolData>& record = std::nullopt);

private:
    void resetBurst();
    void resetLabel();
    void startPulse();
    void onTouch(TouchEvent& event);
    void take();
    void burst();
    bool homeServiceTouchSymbolBonusResult(const ServiceResult& answer);
    void moveNum();
    void onCloseComplete();

    double baseX;
    double baseY;
    std::optional<StarSymbolData> data;
    /// A touch has begun on the star.
    bool nextFlag = false;

    Ref<Sprite> star;
    Ref<Sprite> light;
    /// The burst and its five sparks.
    Ref<Sprite> starsSp;
    std::vector<Ref<Sprite>> stars;
    Ref<TextItemNum> numText;

    Ref<Tween> lightTween;
    Ref<Tween> burstTween;
    Ref<Tween> numTween;
};

} // namespace game
