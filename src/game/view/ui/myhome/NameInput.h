#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

class RenameForm;

/// The form in which a new player chooses a name during the first lesson. It has no way back: it closes only when
/// the server has taken a name.
class NameInput : public Sprite {
public:
    /// Builds the form, shown, in `parent`.
    explicit NameInput(Sprite* parent);

    Ref<RenameForm> form;

private:
    void onNameAccepted();
};

} // namespace game
