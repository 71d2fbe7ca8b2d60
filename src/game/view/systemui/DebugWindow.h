#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

class SimpleScrollBar;
class SystemButton;

/// The log of the running game, newest entry on top, behind a small opener at the bottom of the screen.
class DebugWindow : public Sprite {
public:
    DebugWindow(double screenWidth, double screenHeight);

    /// Puts an entry on top of the log in `GameConfig::debugWindow`.
    static void set_text(std::string_view entry);
    std::string get_text() const;

private:
    void buildPanel();
    void setOpen(bool value);
    void onClear();
    void drawLog();
    void placeThumb();

    /// Oldest first. They are laid out only while the window is open.
    std::vector<std::string> entries;
    Ref<Quad> backdrop;
    Ref<Sprite> panel;
    Ref<TextArea> logText;
    Ref<SimpleScrollBar> scrollBar;
    Ref<SystemButton> openBt;
};

} // namespace game
