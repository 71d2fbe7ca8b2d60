#pragma once

#include "game/model/datas/TutorialMessageData.h"
#include "game/model/masters/MasterTable.h"

namespace game {

/// Tutorial texts from a comma-separated sheet, for working without the server's table. A record is its group,
/// identifier, title, the message in double quotes (over any number of lines), a type and five empty columns.
class TutorialMaster : public MasterTable<TutorialMessageData> {
public:
    explicit TutorialMaster(std::string_view sheet);
};

} // namespace game
