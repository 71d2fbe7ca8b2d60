#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

class ServiceResult;
class SimpleButton;
class TextBox;
class TextInputBox;

/// The form in which a new player chooses a name during the first lesson. It has no way back: it closes only when
/// the server has taken a name.
class NameInput : public Sprite {
public:
    /// A name is at most this many UTF-16 units; more can be typed.
    static constexpr int NAME_UNITS = 4;

    /// Builds the form, shown, in `parent`.
    explicit NameInput(Sprite* parent);

    /// The name that would be sent for what was typed.
    static std::string cutName(std::string_view typed);
    /// Makes `name` the player's, in the record and wherever it shows.
    static void applyPlayerName(const std::string& name);

    Ref<TextBox> headline;
    Ref<TextInputBox> input;
    Ref<TextBox> errorText;
    Ref<SimpleButton> renameOk;

private:
    void onChangeName();
    void onRenameOk();
    bool optionServiceEditPlayerNameResult(const ServiceResult& answer);
    void optionServiceEditPlayerNameFault() {}
};

} // namespace game
