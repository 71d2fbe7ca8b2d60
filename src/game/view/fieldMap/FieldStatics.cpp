#include "game/view/fieldMap/FieldStatics.h"

namespace game {

void initializeFieldStatics() {}

void resetFieldStatics() {}

} // namespace game
