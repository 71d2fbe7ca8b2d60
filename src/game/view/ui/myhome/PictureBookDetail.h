#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

/// One item of the picture book.
class PictureBookDetail : public PageSubBase {
public:
    using PageSubBase::PageSubBase;
};

} // namespace game
