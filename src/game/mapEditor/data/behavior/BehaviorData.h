#pragma once

#include "game/mapEditor/data/RecordReader.h"

namespace game {

/// The settings of a block's behaviour in the editor. An entry of `others` counts in place of the member of its name.
class BehaviorData : public MapRecord {
public:
    static constexpr std::string_view ALIAS = "mapEditor.data.behavior.BehaviorData";

    /// Given a kind that the `BlockTypeSummary` knows, it starts from that kind's parameters.
    explicit BehaviorData(std::string_view blockDataType = {});

    void read(RecordReader& in) override;
    void setData(std::string_view key, const Value& value) { others.set(key, value); }
    /// The entry of `others`; a setting without one is entered first. Null for any other key.
    Value getData(std::string_view key);
    Ref<BehaviorData> clone() const;

    double get_power() const { return setting("power", power); }
    double get_weight() const { return setting("weight", weight); }
    double get_length() const { return setting("length", length); }
    double get_rotationSpeed() const { return setting("rotationSpeed", rotationSpeed); }
    double get_speed() const { return setting("speed", speed); }
    int get_waitTime() const { return setting("waitTime", waitTime); }
    int get_repeatTime() const { return setting("repeatTime", repeatTime); }
    int get_delayTime() const { return setting("delayTime", delayTime); }
    int get_direction() const { return setting("direction", direction); }
    int get_startType() const { return setting("startType", startType); }
    int get_endType() const { return setting("endType", endType); }
    int get_switchType() const { return setting("switchType", switchType); }
    Point get_origin() const { return setting("origin", origin); }
    Point get_targetPoint() const { return setting("targetPoint", targetPoint); }
    Rectangle get_switchRect() const { return setting("switchRect", switchRect); }
    Rectangle get_moveRect() const { return setting("moveRect", moveRect); }
    bool get_turn() const { return setting("turn", turn); }
    bool get_auto() const { return setting("auto", auto_); }
    std::string get_relationBlock() const { return setting("relationBlock", relationBlock); }
    std::string get_triggers() const { return setting("triggers", triggers); }
    std::string get_etc() const { return setting("etc", etc); }

    Value others = Value::record();

private:
    /// Calls `visit` with the name of each setting and a pointer to its member.
    template <class Visit>
    static void forEachSetting(Visit visit);

    template <class Setting>
    Setting setting(std::string_view name, Setting member) const {
        if (const Value& entry = others[name]; !entry.isNone()) {
            RecordReader::assign(entry, member);
        }
        return member;
    }

    double power = 0;
    double weight = 0;
    double length = 0;
    double rotationSpeed = 0;
    double speed = 0;
    int waitTime = 0;
    int repeatTime = 0;
    int delayTime = 0;
    int direction = 0;
    int startType = 0;
    int endType = 0;
    int switchType = 0;
    Point origin;
    Point targetPoint;
    Rectangle switchRect;
    Rectangle moveRect;
    bool turn = false;
    bool auto_ = false;
    std::string relationBlock;
    std::string triggers;
    std::string etc;
};

} // namespace game
