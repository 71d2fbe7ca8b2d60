#pragma once

#include "game/view/character/CharacterUnit.h"
#include "game/view/character/ExclamationType.h"

#include <deque>

namespace game {

class CharacterBalloon;
class EnemyUnit;
class Node;

/// The player's figure. It walks a route, searches and suffers the enemies' catches one at a time, and reports each
/// to the game logic. Around it are its balloons, its effects and the ship.
class PlayerUnit : public CharacterUnit {
public:
    explicit PlayerUnit(int slot);

    void init() override;
    void update(int hopLength) override;

    /// Turns to a move, a search or to waiting: now, or once the present catch or pause is over.
    void begin(StateType activity);
    bool isSearching() const;
    /// Keeps the time that the present phase has run.
    void pause(bool value);

    /// An enemy has met the player; it is dealt with at once or when its turn comes.
    void enemyCatch(const Ref<EnemyUnit>& enemy);
    /// The two outcomes of a touch: the robbery begins, or a barrier has held.
    void enemyCatchStart();
    void enemySkip();
    /// The robbery's dialog has been closed.
    void enemyCatchNext();

    void set_raidMc(const Ref<Clip>& clip);
    void set_exclamationMc(const Ref<Clip>& clip);
    void set_searchMc(const std::vector<Ref<Clip>>& clips);
    void set_barrierMc(const Ref<Clip>& clip);
    void set_departureMc(const Ref<Clip>& clip);

    /// Shows the player's name.
    void setData();
    /// Plays the mark of a rare find, 0 to 2; -1 shows none.
    void setExclamation(int index);
    void barrierOn();
    void barrierOff();
    bool get_barrier() const { return barrierSp->get_visible(); }
    /// Hides the figure and the ship for the flight, or shows the figure again.
    void set_isIdling(bool value);
    bool get_isIdling() const { return isIdling; }
    /// Lands the ship, then starts the camera's tour.
    void openingAnimation();
    /// Parks the ship without a landing.
    void setLocket(const Node& node);

    /// What is left of the confirmed route; before the walk it begins with the node stood on.
    std::deque<int> moveRoute;
    /// In game seconds.
    double searchMaxTime = 0;
    /// The field shows these three above all figures; the unit keeps them at its own position.
    const Ref<CharacterBalloon> balloonA;
    const Ref<CharacterBalloon> balloonB;
    const Ref<Sprite> fightSprite;

private:
    enum class ShipPhase { PARKED, DESCENDING, LANDING };

    void updateMove(int hopLength);
    void startMove(int hopLength);
    void walk(int hopLength);
    void takeNextNode();
    void endMove();
    void updateSearch();
    void updateCatch();
    void setBothStates(StateType state);
    void beginCatch();
    void takeNextEnemy();
    void endCatch();
    /// Moves the start of the walk and of its hop later, so that the time given does not count.
    void delayMove(double milliseconds);
    void resume();

    void setMoveTime(double seconds);
    void setSearchTime(double seconds);
    void addFightClip(const Ref<Clip>& clip, double x, double y, const Listener& onEnd);
    void hideFightClips();
    void onExclamationEnd();
    void onRaidEnd();
    void onShipSequenceEnd();
    void park(Point nodePosition);
    static void show(Clip& clip, std::string_view sequenceName);
    static void hide(Clip& clip);

    /// All on `Loop::uptime`; `moveStartTime` is 0 until the first step.
    double moveStartTime = 0;
    double searchStartTime = 0;
    double motionStartTime = 0;
    double pauseStartTime = 0;
    double catchStartTime = 0;
    double moveMaxTime = 30;

    Ref<EnemyUnit> nowEnemy;
    /// The enemies that wait for their turn.
    std::deque<Ref<EnemyUnit>> enemyCatchCash;
    /// What to go on with after the catches.
    StateType enemyCatchOldState = StateType::EarthWait;
    bool barrierHeld = false;

    ExclamationType exclamationType = ExclamationType::RED;
    /// The figure is hidden while the ship flies.
    bool isIdling = false;
    Ref<Clip> raidMc;
    Ref<Clip> exclamationMc;
    std::vector<Ref<Clip>> searchMc;
    Ref<Sprite> barrierSp;
    Ref<Clip> barrierMc;
    Ref<Sprite> departureSp;
    Ref<Clip> departureMc;
    ShipPhase shipPhase = ShipPhase::PARKED;
};

} // namespace game
