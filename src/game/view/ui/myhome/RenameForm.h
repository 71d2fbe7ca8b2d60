#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

class ServiceResult;
class SimpleButton;
class TextBox;
class TextInputBox;

/// The lines with which the player names themselves: what to do, the name typed, the server's refusal, and the OK
/// button that sends the name. The first lesson's form and the options' rename mode are both made of it; each says
/// where the lines go and what follows once the server has taken a name.
class RenameForm : public Sprite {
public:
    /// A name is at most this many UTF-16 units; more can be typed.
    static constexpr int NAME_UNITS = 4;

    /// Where the lines stand, in the parent's coordinates, and their words. The OK button may go into a layer of
    /// its own.
    struct Layout {
        std::string_view headline;
        std::string_view inputText;
        double headlineY;
        double inputY;
        double errorY;
        Sprite* okParent;
        double okY;
    };

    /// Builds the lines, shown, in `parent`; `onAccepted` gets the name that the server has taken, once it is the
    /// player's everywhere.
    RenameForm(Sprite* parent, const Layout& layout, const Callback<void(const std::string&)>& onAccepted);

    /// The name that would be sent for what was typed.
    static std::string cutName(std::string_view typed);
    /// Makes `name` the player's, in the record and wherever it shows.
    static void applyPlayerName(const std::string& name);

    /// Puts a name into the input and empties the error line.
    void setName(const std::string& name);

    Ref<TextBox> headline;
    Ref<TextInputBox> input;
    Ref<TextBox> errorText;
    Ref<SimpleButton> renameOk;

private:
    void onChangeName();
    void onRenameOk();
    bool optionServiceEditPlayerNameResult(const ServiceResult& answer);
    /// A call that fails on the way is reported with the transmission's own alert; the form has nothing to add.
    void optionServiceEditPlayerNameFault() {}

    Callback<void(const std::string&)> onAccepted;
};

} // namespace game
