#pragma once

#include "game/Prelude.h"
#include "game/model/types/ItemType.h"

#include <array>

namespace game {

class ItemStatus;
class ListItemBase;

/// A count or a price for each grade: normal, then star.
using ByGrade = std::array<int, 2>;

/// Something that a player can hold. The master tables' records are templates without counts; whoever counts, clones.
class BaseData : public Object {
public:
    static constexpr int NORMAL = 0;
    static constexpr int STAR = 1;

    BaseData(ItemType kind, int identifier, std::string displayName, int rarity);

    /// A new record of the same class with the same counts, but without the screens' notes below.
    virtual Ref<BaseData> clone() const;
    /// `clone`, for a caller that knows the class.
    template <class Record>
    Ref<Record> cloneAs() const {
        return clone().template as<Record>();
    }

    ItemType itemType;
    int id;
    std::string name;
    int rare;
    std::string explanation;
    ByGrade num{};
    /// In coins.
    ByGrade salePrice{};
    /// In coins for items and recipes, in gems for cards and tools.
    ByGrade buyPrice{};
    int requestable = 0;
    int onSale = 0;
    /// Declared by the record's format; the server never fills it.
    int star = 0;

    // What the screens note on a record while they show it.

    /// The count in the town shop's purchase overlay.
    int rucksackNum = 0;
    /// The list row that shows this record.
    Weak<ListItemBase> item;
    /// Where the back button of the picture book's detail, or of the item detail, leads.
    Ref<ItemStatus> backItemStatus;
    Ref<BaseData> backData;

protected:
    /// Copies what every clone takes over, beyond the constructor's arguments.
    void copyTo(BaseData& copy) const;
};

} // namespace game
