#pragma once

#include "game/view/systemui/SystemPanel.h"

namespace game {

class SystemButton;

/// The one modal alert. It lies on the native layer, so it works before the renderer exists and after it has stopped.
/// Its buttons drive the server queue or end the application.
class SystemAlert : public SystemPanel {
public:
    explicit SystemAlert(Sprite* container);

    /// `retry` offers to send the call again, `end` to end the application; with neither, OK moves the queue on.
    void setAlert(std::string_view message, bool retry, bool end = true);
    /// Asks whether to end the application. Does nothing over an open alert, whose answer the queue waits for.
    void closeConfirm();

    void dispose() override;

private:
    /// One button stands in the middle, two at the sides.
    void open(const std::string& text, std::initializer_list<SystemButton*> buttons);
    void onRetry();
    void onEnd();
    void onCancel();

    Ref<SystemButton> okBt;
    Ref<SystemButton> cancelBt;
    Ref<SystemButton> retryBt;
    Ref<SystemButton> endBt;
    /// Whether OK and END end the application.
    bool ends = false;
};

} // namespace game
