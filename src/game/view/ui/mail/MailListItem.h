#pragma once

#include "game/view/ui/common/ListItemBase.h"

namespace game {

class IconMail;
class MailData;
class MailList;
class TextBox;

/// A row of the message box: the letter, sealed or opened, and the title.
class MailListItem : public ListItemBase {
public:
    static constexpr int TITLE_LENGTH = 18;

    MailListItem();

    void setData(const Ref<MailData>& mail);
    /// Shows the letter as the mail now stands.
    void reDraw(const Ref<MailData>& mail);
    void reDraw() override;
    void onSelect() override;
    void dispose() override;

    /// A title longer than the row holds is cut and ends in "...".
    static std::string shortTitle(std::string_view title);

    Ref<MailData> data;
    Weak<MailList> list;
    Ref<IconMail> icon;
    Ref<TextBox> title;
};

} // namespace game
