#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

/// The picture book.
class PictureBookTop : public PageSubBase {
public:
    using PageSubBase::PageSubBase;
};

} // namespace game
