/*
 * Replaces the message table with the server's rows, clearing it first so that a repeated load
 * leaves no old texts.
 */
#include "game/model/masters/MessageMaster.h"

#include "platform/base/Value.h"

namespace game {

void MessageMaster::setData(const Value& datas) {
    clear();
    for (const Value& row : datas.items()) {
        auto entry = make<TutorialMessageData>();
        entry->id = row["id"].toLeadingInt();
        entry->message = row["text"].toText();
        add(entry);
    }
}

} // namespace game
