#pragma once

#include "game/view/ui/page/PageBase.h"

namespace game {

class Locket;
class SimpleButton;

/// The home planet with its buildings and the rocket. It is never switched to: it rides on the space view, with its
/// centre at its origin. It sends `Event::COMPLETE` at the end of every landing.
class Zevudize : public PageBase {
public:
    /// The scale at which the space view shows the planet.
    static constexpr double RESTING_SCALE = 0.9;

    using PageBase::PageBase;

    void init() override;
    /// Rebuilds the planet and its buildings. A level outside 1 to 3 counts as the nearest.
    void setLevel(int value);
    void set_tutorial(int value) override;

    /// The launch: the rocket charges on its pad for as long as it takes, then lifts off and the clouds follow.
    void startIdling();
    void startLocket();
    /// The rocket passes behind the planet.
    void changeDepth();

    /// The landing: the rocket waits off the planet, comes down, and gives way to the ship button.
    void returnIdling();
    void returnLocket();
    void returnComplete();

    /// The badges' layer, in the coordinates of the planet's picture. The tutorial puts its arrow here.
    Ref<Sprite> batchLayer;
    /// The NEW badges, which the home page shows and hides.
    Ref<Image> barBatch;
    Ref<Image> myHomeBatch;
    Ref<Image> laboBatch;

    /// The buildings are new objects after every `setLevel`.
    Ref<SimpleButton> shopBt;
    Ref<SimpleButton> barBt;
    Ref<SimpleButton> laboBt;
    Ref<SimpleButton> myhomeBt;
    Ref<SimpleButton> shipBt;
    /// From the end of a take-off to the end of the next landing.
    bool isStart = false;

private:
    void buildPlanet(int level);
    void restLayers();
    void tutorialCheck();
    void setLaboLocked(bool locked);

    void onShop();
    void onBar();
    void onLabo();
    void onMyhome();
    void onShip();
    void leaveFor(const Ref<PageBase>& page);

    void showRocket(Point place);
    void startTimer(double milliseconds, const Callback<>& onDue);
    void moveLocket();
    void onFlightEnd();

    /// Beneath the planet; the rocket flies off in it.
    Ref<Sprite> locketSpace;
    Ref<Sprite> homeBase;
    Ref<Sprite> planetLayer;
    Ref<Sprite> locketLayer;
    Ref<Sprite> shipLayer;
    Ref<Image> homeTopBase;
    Ref<Image> maskImage;
    Ref<Locket> locket;
    /// Where the layers lie while the camera is at rest.
    Point layerOrigin;

    Ref<Image> lockIcon;
    bool hasLaboOpened = false;

    Ref<Timer> timer;
    Ref<Tween> flight;
};

} // namespace game
