#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

class IconButton;
class TextBox;

/// Opens the rucksack, and shows how many of its item slots are used.
class RucksackButton : public Sprite {
public:
    /// The Earth page builds it into its column.
    void build(Sprite* parent, double x, double y, const Listener& callBack);

    /// Such as "3/10".
    void set_setNumText(std::string_view value);
    void set_isTutorial(bool value);

    Ref<IconButton> bt;
    Ref<Sprite> numSp;
    Ref<TextBox> numText;
    std::string setNumText;
    bool isTutorial = false;
};

} // namespace game
