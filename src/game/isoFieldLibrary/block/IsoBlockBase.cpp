/*
 * Builds one state for each state record of a chip and keeps it twice, in a list for the first
 * state and in a map for lookup by label. Both refer to the same objects.
 */
#include "game/isoFieldLibrary/block/IsoBlockBase.h"

#include "game/isoFieldLibrary/block/IsoBlockState.h"
#include "game/mapEditor/data/chip/BlockChipData.h"
#include "game/mapEditor/data/chip/state/ChipStateData.h"

namespace game {

IsoBlockBase::IsoBlockBase(const BlockChipData& data) {
    for (const auto& stateData : data.states) {
        states.push_back(make<IsoBlockState>(*stateData));
        // If an id repeats, the later state answers to the label, while the list keeps both.
        statesMap[stateData->id] = states.back();
    }
}

Ref<IsoBlockState> IsoBlockBase::firstState() const {
    return states.empty() ? nullptr : states.front();
}

Ref<IsoBlockState> IsoBlockBase::state(const std::string& label) const {
    const auto found = statesMap.find(label);
    return found != statesMap.end() ? found->second : nullptr;
}

void IsoBlockBase::dispose() {
    for (const auto& state : states) {
        state->dispose();
    }
    states.clear();
    statesMap.clear();
}

} // namespace game
