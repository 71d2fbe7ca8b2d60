#pragma once

#include "game/component/PartsManager.h"
#include "game/view/ui/page/PageBase.h"
#include "platform/display/Image.h"

namespace game {

/// The player's own home.
class MyHomeTop : public PageBase {
public:
    using PageBase::PageBase;

    void init() override {
        PageBase::init();
        friendNewMark = PartsManager::addImage(this, 0, 0, "CommonNoticeBadge02", false);
    }
    void setRanking(int /*friendId*/, bool /*fastBack*/ = false) {}

    Ref<Image> friendNewMark;
};

} // namespace game
