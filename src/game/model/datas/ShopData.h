#pragma once

#include "game/Prelude.h"

namespace game {

/// A shop of the master data.
class ShopData : public Object {
public:
    ShopData(int identifier, std::string shopName) : id(identifier), name(std::move(shopName)) {}

    int id;
    std::string name;
};

} // namespace game
