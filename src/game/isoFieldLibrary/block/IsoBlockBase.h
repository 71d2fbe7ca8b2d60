#pragma once

#include "game/Prelude.h"

#include <map>

namespace game {

class BlockChipData;
class IsoBlockState;

/// All the looks of one kind of block.
class IsoBlockBase : public Object {
public:
    explicit IsoBlockBase(const BlockChipData& data);

    /// Both are null when there is no such state.
    Ref<IsoBlockState> firstState() const;
    Ref<IsoBlockState> state(const std::string& label) const;
    void dispose();

private:
    std::vector<Ref<IsoBlockState>> states;
    std::map<std::string, Ref<IsoBlockState>> statesMap;
};

} // namespace game
