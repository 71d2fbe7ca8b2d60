#pragma once

#include "game/view/ui/page/Page.h"

#include <vector>

namespace game {

class BaseData;
class LaboCardListItem;
class LaboSynthesis;
class ListScrollPanel;

/// Every roulette card of the game under the wheel, held or not, each with its count and a use or a buy button.
class LaboCardList : public Page {
public:
    static constexpr int ROW_PITCH = 118;

    LaboCardList(LaboSynthesis* page, double x, double y);

    void setData(const std::vector<Ref<BaseData>>& datas);
    void reDraw();
    /// Shows the rows in place and lets the list scroll.
    void open();
    /// Frees the rows.
    void close();
    void selectClear();
    void useCard(LaboCardListItem* item);
    void buyCard(LaboCardListItem* item);

    Weak<LaboSynthesis> parentObject;
    Ref<ListScrollPanel> scrollPanel;
};

} // namespace game
