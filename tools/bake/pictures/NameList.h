#pragma once

#include "bake/Bakery.h"

#include <vector>

namespace bake {

struct ListedName {
    std::string name;
    std::string sheet;
};

/// One name of a numbered range such as Icon01..12, with its number. A plain name stands for itself, with 0.
struct NumberedName {
    std::string name;
    int number = 0;
};

std::vector<NumberedName> expandRange(const std::string& entry);

/// The names of a list in the form of art/names.txt, in their order.
std::vector<ListedName> readNameList(const Path& file);

} // namespace bake
