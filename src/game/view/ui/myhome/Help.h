#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

#include <array>

namespace game {

class SimpleButton;
class TextBox;

/// The help of the options: six pictures to page through, and a link to the questions and answers on the game's site.
class Help : public Sprite {
public:
    static constexpr int PAGE_COUNT = 6;

    /// Builds the view, hidden, in the options page.
    explicit Help(Sprite* parent);

    /// Starts again from the first page.
    void init();
    /// Shows a page, held within the first and the last.
    void changePage(int page);

    std::array<Ref<Image>, PAGE_COUNT> helpImage;
    Ref<SimpleButton> leftBt;
    Ref<SimpleButton> rightBt;
    Ref<TextBox> pageNavi;
    Ref<SimpleButton> closeBt;
    /// 0 until the view is first opened.
    int nowPage = 0;

private:
    void onLeft() { changePage(nowPage - 1); }
    void onRight() { changePage(nowPage + 1); }
    void onBackPage();
    void onTextLink1();
};

} // namespace game
