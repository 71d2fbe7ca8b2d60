#pragma once

#include "game/view/ui/page/Page.h"

namespace game {

class GridScrollPanel;
class PictureBookListItem;

/// The grid of the picture book, in the order of the player's item statuses. It is built at its first opening and
/// only refreshed afterwards, so it keeps its place between openings.
class PictureBookList : public Page {
public:
    static constexpr double WIDTH = 700;
    static constexpr double HEIGHT = 830;

    PictureBookList() : Page("PictureBookList") {}

    /// Builds or refreshes the cells from the latest status.
    void setData();
    void selectItem(PictureBookListItem* item);
    /// The cells stay for the next opening.
    void close() {}

    Ref<GridScrollPanel> scrollPanel;
    std::vector<Ref<PictureBookListItem>> plates;
    bool firstSet = false;

private:
    void addCell(int index);
};

} // namespace game
