#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

class ListScrollPanel;
class MailListItem;
class ServiceResult;
class SimpleButton;
class TextBox;

/// The message box: one row a mail, each opened in the mail detail, or all opened at once with a summary of what
/// they gave. Leaving it brings the home page's badges up to date.
class MailList : public PageSubBase {
public:
    using PageSubBase::PageSubBase;

    void init() override;
    void loadPage(bool relord = false) override;
    void pageEnd() override;
    void startOpenTransition() override;

    void onSelect(MailListItem* row);
    void onReadAll();
    /// The summary's OK.
    void onOk();
    void onClosePage();
    /// Called by the mail detail as it closes.
    void selectClear();
    void allOpenCheck();

    bool onHomeServiceOpenMessageBoxResult(const ServiceResult& answer);
    bool onHomeServiceReadAllMessageResult(const ServiceResult& answer);
    bool onHomeServiceGetPlayerItemBoxResult(const ServiceResult& answer);
    bool onHomeServiceGetPlayerStatusResult(const ServiceResult& answer);

    Ref<ListScrollPanel> scrollPanel;
    Ref<SimpleButton> backBt;
    Ref<SimpleButton> allBt;
    Ref<Sprite> infoSp;

private:
    bool hasUnopened() const;
    bool isGuidedStep() const;
    /// The summary of what reading every mail gave, framed to its height and centred on the stage.
    void buildSummary(const ServiceResult& answer);
    /// A line for each kind received, the coins and gems with their change; gives the height written.
    double writeReceived(const Ref<Sprite>& lines, const ServiceResult& answer);
    double writeNothingReceived(const Ref<Sprite>& lines);
    void frameSummary(const Ref<Sprite>& lines, double height);

    Ref<Sprite> infoWindow;
};

} // namespace game
