/*
 * Builds a mail from a server row, converting each entry to its member's type.
 */
#include "game/model/datas/MailData.h"

#include "platform/base/Value.h"

namespace game {

MailData::MailData(const Value& row)
    : messageId(row["id"].toInt()), title(row["title"].toText()), text(row["text"].toText()),
      rewardId(row["rewardId"].toInt()), isOpen(row["isOpen"].toBool()), reserveTime(row["reserveTime"].toNumber()),
      player_id(row["player_id"].toInt()) {}

} // namespace game
