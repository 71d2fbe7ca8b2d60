/*
 * Keeps a block's settings in two layers, typed members and the `others` record, whose entries
 * win. A new object fills only `others`, from the catalogue's parameters, while `read` fills both
 * layers from a file. `forEachSetting` is the one table that ties names to members, and reading,
 * lookup and cloning all go through it.
 */
#include "game/mapEditor/data/behavior/BehaviorData.h"

#include "game/mapEditor/data/blockType/BlockTypeSummary.h"

namespace game {

namespace {

template <class Setting>
Value valueOf(const Setting& setting) {
    // `if constexpr` drops the other branch for each type, so `Point` and `Rectangle` can go
    // through `RecordReader` although `Value` can't be built from them directly.
    if constexpr (std::is_constructible_v<Value, Setting>) {
        return setting;
    } else {
        return RecordReader::valueOf(setting);
    }
}

} // namespace

// The members differ in type, so `visit` must be generic. A setting missing from this list would
// be neither read nor cloned.
template <class Visit>
void BehaviorData::forEachSetting(Visit visit) {
    visit("power", &BehaviorData::power);
    visit("weight", &BehaviorData::weight);
    visit("length", &BehaviorData::length);
    visit("rotationSpeed", &BehaviorData::rotationSpeed);
    visit("speed", &BehaviorData::speed);
    visit("waitTime", &BehaviorData::waitTime);
    visit("repeatTime", &BehaviorData::repeatTime);
    visit("delayTime", &BehaviorData::delayTime);
    visit("direction", &BehaviorData::direction);
    visit("startType", &BehaviorData::startType);
    visit("endType", &BehaviorData::endType);
    visit("switchType", &BehaviorData::switchType);
    visit("origin", &BehaviorData::origin);
    visit("targetPoint", &BehaviorData::targetPoint);
    visit("switchRect", &BehaviorData::switchRect);
    visit("moveRect", &BehaviorData::moveRect);
    visit("turn", &BehaviorData::turn);
    visit("auto", &BehaviorData::auto_);
    visit("relationBlock", &BehaviorData::relationBlock);
    visit("triggers", &BehaviorData::triggers);
    visit("etc", &BehaviorData::etc);
}

BehaviorData::BehaviorData(std::string_view blockDataType) {
    const editor::BlockType* kind = BlockTypeSummary::getSummary(blockDataType);
    if (kind == nullptr) {
        return;
    }
    // `getSummary` found a kind, so `instance` is set here. Parameters whose type gave no value
    // are skipped.
    for (const std::string& id : BlockTypeSummary::instance->parameterNames) {
        if (const auto found = kind->parameters.find(id); found != kind->parameters.end() && found->second.value) {
            setData(id, found->second.value->payload);
        }
    }
}

void BehaviorData::read(RecordReader& in) {
    forEachSetting([&](std::string_view name, auto member) { in(name, this->*member); });
    in("others", others);
}

Value BehaviorData::getData(std::string_view key) {
    forEachSetting([&](std::string_view name, auto member) {
        // With `power` at 2 and no entry, asking for "power" enters 2 in `others`. From then on
        // that entry hides the member.
        if (name == key && others[key].isNone()) {
            setData(key, valueOf(this->*member));
        }
    });
    return others[key].isNone() ? Value(nullptr) : others[key];
}

Ref<BehaviorData> BehaviorData::clone() const {
    const auto copy = make<BehaviorData>();
    // `setting` resolves the layers: a member of 1 under an entry of 3 becomes 3 in the copy.
    forEachSetting([&](std::string_view name, auto member) { (*copy).*member = setting(name, this->*member); });
    copy->others = others;
    return copy;
}

} // namespace game
