/*
 * Cuts a sheet into records and takes each apart around its quoted message, so commas inside the
 * message do not disturb the columns.
 */
#include "game/model/masters/TutorialMaster.h"

#include "platform/base/Text.h"

namespace game {

TutorialMaster::TutorialMaster(std::string_view sheet) {
    for (const std::string& record : text::split(text::replaceAll(sheet, "\r\n", "\n"), ",\n")) {
        const size_t opening = record.find('"');
        const size_t closing = record.rfind('"');
        const auto head = text::split(record.substr(0, opening), ",");
        const auto tail = text::split(record.substr(closing + 1), ",");
        // Without quotes both searches give npos, and npos + 1 wraps to 0, so the cuts above stay
        // in range until the record is skipped here.
        if (opening == closing || head.size() < 3 || tail.size() < 2) {
            continue;
        }
        auto entry = make<TutorialMessageData>();
        entry->group = text::leadingInt(head[0]);
        entry->id = text::leadingInt(head[1]);
        entry->title = head[2];
        entry->message = record.substr(opening + 1, closing - opening - 1);
        // The tail starts with the comma behind the closing quote, so tail[0] is empty.
        entry->type = text::leadingInt(tail[1]);
        add(entry);
    }
}

} // namespace game
