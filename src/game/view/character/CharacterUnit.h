#pragma once

#include "game/Prelude.h"
#include "game/common/StateType.h"
#include "game/view/character/CharacterType.h"
#include "game/view/character/MotionName.h"
#include "game/view/character/SequenceName.h"
#include "platform/clip/ClipData.h"
#include "platform/display/Sprite.h"

namespace game {

class NodeMap;
class TextBox;

/// A figure on the field. It stands on a node or hops to the next one, and steps the frames of its clip itself.
class CharacterUnit : public Sprite {
public:
    /// The values of `direction`.
    static constexpr int FRONT = 0;
    static constexpr int REAR = 1;

    /// Readies the unit for a new stage.
    virtual void init();
    /// One frame; `hopLength` is how many milliseconds a hop takes.
    virtual void update(int hopLength);

    void set_mc(const Ref<Clip>& clip);
    /// Asking for the motion that is already shown does not restart it.
    void setMotion(MotionName motion);

    /// An id that the stage lacks stands for cell (0, 0).
    int get_nowNodeId() const { return nowNodeId; }
    int get_nextNodeId() const { return nextNodeId; }
    void set_nowNodeId(int nodeId);
    void set_nextNodeId(int nodeId);
    /// Puts the unit on a node at once, with nowhere to go.
    void standOn(int nodeId);
    Point get_nowPosition() const { return nowPosition; }
    /// Moves the figure and its name.
    void setPosition(Point point);
    /// Where the figure is drawn: its position and, in a formation, its offset.
    Point get_figurePosition() const;

    /// Sets the state or, while the unit is paused, the state that it will go on with.
    void setState(StateType state);

    /// The unit's slot among those of its kind.
    const int id;
    Ref<NodeMap> nodeMap;
    StateType nowState = StateType::EarthWait;
    /// When the present hop began, on `Loop::uptime`.
    double blockMoveStartTime = 0;
    int direction = FRONT;
    /// The depth, and what decides between equal depths.
    int sortInt = 0;
    int sortSecondInt = 0;
    /// The name plate lies apart from the figure, so that no other figure covers it.
    const Ref<Sprite> nameSp;

protected:
    using Slot = std::optional<SequenceName>;
    /// The sequences that a kind of figure has.
    struct Slots {
        Slot frontGet;
        Slot frontLost;
        Slot frontSearch;
        Slot frontNormal;
        Slot frontRaid;
        Slot frontSurprise;
        Slot rearLost;
        Slot rearNormal;
        Slot rearRaid;
        Slot rearSurprise;
    };

    CharacterUnit(int slot, CharacterType kind, const Slots& sequences);

    /// How much of the present hop is done; 1 or more once it is over.
    double hopFraction(int hopLength) const;
    void moveNextNode(double fraction = 1);

    /// These put the state aside and bring it back; both return false when there is nothing to do.
    bool enterPause();
    bool leavePause();
    /// The state that counts, paused or not.
    StateType activeState() const { return isPause ? oldState : nowState; }

    void addNamePlate();
    void centreNamePlate();

    bool isPause = false;
    Ref<Clip> mc;
    const Ref<Sprite> mcContainer;
    const Ref<Sprite> scaleContainer;
    const Ref<Sprite> nameContainer;
    const Ref<Sprite> nameScaleContainer;
    Ref<Sprite> namePlateSp;
    Ref<TextBox> namePlate;

private:
    Slot slotFor(MotionName motion) const;
    Point positionOf(int nodeId) const;

    CharacterType type;
    Slots slots;
    StateType oldState = StateType::EarthWait;
    int nowNodeId = 0;
    int nextNodeId = 0;
    Point nowPosition;
    Point nextPosition;

    Slot nowSequenceName;
    ClipSequence sequence;
    /// When the sequence began, on the wall clock.
    double startTime = 0;
    bool loop = true;
    /// How many frames of the sequence lead in and are not repeated.
    int loopStart = 0;
};

} // namespace game
