/*
 * Gives an entry its one-time name with a matching first url, and copies entries.
 */
#include "game/isoFieldLibrary/utility/ListData.h"

#include <stdexcept>

namespace game {

void ListData::set_baseName(const std::string& text) {
    if (baseName) {
        throw std::logic_error("baseNameを再設定する事はできません");
    }
    baseName = text;
    if (!hasKey("url")) {
        // A folder named "road" gets the url "road@@@", a plain entry just "road".
        set_url(isFolder ? text + "@@@" : text);
    }
}

Ref<ListData> ListData::clone() const {
    const auto copy = make<ListData>();
    copy->id = id;
    copy->isFolder = isFolder;
    copy->isOpen = isOpen;
    copy->baseName = baseName;
    copy->object = object;
    return copy;
}

} // namespace game
