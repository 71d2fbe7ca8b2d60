/*
 * Shows one mail as a letter icon and a shortened title. Filling the row keeps the mail, so that a
 * later redraw without arguments can replace the icon from the mail's current open state and leave
 * the title alone. A tap goes to the owning list through a weak link, and does nothing once that
 * list is gone.
 */
#include "game/view/ui/mail/MailListItem.h"

#include "game/component/PartsManager.h"
#include "game/component/icon/IconMail.h"
#include "game/model/datas/MailData.h"
#include "game/view/ui/mail/MailList.h"
#include "platform/base/Text.h"

namespace game {

MailListItem::MailListItem() : ListItemBase(630, 110, FrameObject::square()) {
    textSp->set_touchable(false);
    title = PartsManager::addTextBox(textSp, 140, 48, 480, 38, 38);
}

std::string MailListItem::shortTitle(std::string_view title) {
    // A length of exactly 18 passes whole; 19 is cut to 18 before the dots are added.
    if (text::length(title) > TITLE_LENGTH) {
        return text::cut(title, TITLE_LENGTH) + "...";
    }
    return std::string(title);
}

void MailListItem::setData(const Ref<MailData>& mail) {
    data = mail;
    reDraw(mail);
    title->set_text(shortTitle(mail->title));
}

void MailListItem::reDraw(const Ref<MailData>& mail) {
    if (icon) {
        icon->dispose();
    }
    icon = make<IconMail>(iconSp, 38, 20, mail->isOpen);
}

void MailListItem::reDraw() {
    if (data) {
        reDraw(data);
    }
}

void MailListItem::onSelect() {
    if (const auto owner = list.lock()) {
        owner->onSelect(this);
    }
}

void MailListItem::dispose() {
    if (icon) {
        icon->dispose();
    }
    ListItemBase::dispose();
}

} // namespace game
