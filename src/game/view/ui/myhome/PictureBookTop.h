#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

class PictureBookList;
class PictureBookListItem;
class SimpleButton;
class TextBox;
class TextNumberBox;

/// The picture book: every item of the player's statuses in a grid, and how much of the whole item master has been
/// found. It asks the server nothing.
class PictureBookTop : public PageSubBase {
public:
    using PageSubBase::PageSubBase;

    void init() override;
    /// The page lives for the whole run.
    void dispose() override {}
    /// Refreshes the grid and the counts.
    void loadPage(bool relord = false) override;
    void pageStart() override;
    void pageEnd() override;

    void numDraw();
    /// Opens the detail of that cell.
    void selectItem(PictureBookListItem* item);

    Ref<PictureBookList> list;
    Ref<TextNumberBox> completeNum;
    Ref<TextBox> itemNum;
    Ref<TextBox> itemMaxNum;
    Ref<TextBox> str01;
    Ref<TextBox> str02;
    Ref<TextBox> str03;
    Ref<TextBox> str04;
    Ref<SimpleButton> backBt;

private:
    void onBackPage();

    Ref<Image> bookIcon;
};

} // namespace game
