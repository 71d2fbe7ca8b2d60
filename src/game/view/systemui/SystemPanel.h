#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

/// A panel with a message in the `SystemBackContainer`. The container shows for as long as any of its panels does.
class SystemPanel : public Sprite {
public:
    const std::string& get_text() const;

protected:
    SystemPanel(Sprite* container, double x, double y);

    /// Adds the message field: 520 wide, centred, selectable.
    void addMessage(double x, double y, double size, double leading);
    /// Shows the panel above the others.
    void show();
    void hide();

    static void silence();
    static void stopRenderer();

    Ref<TextArea> alertText;
};

} // namespace game
