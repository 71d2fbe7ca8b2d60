#pragma once

#include "game/view/ui/page/Page.h"

namespace game {

/// A backdrop that takes no touches and passes its wishes on as events.
class PageBackGround : public Page {
public:
    explicit PageBackGround(std::string name) : Page(std::move(name)) { set_touchable(false); }

    void init() override {}
    void onChangePage(std::string_view name) { dispatchEvent(name); }
    void goBack() { dispatchEvent("onBack"); }
};

} // namespace game
