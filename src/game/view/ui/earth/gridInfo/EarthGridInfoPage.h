#pragma once

#include "game/view/ui/page/Page.h"

namespace game {

class BaseData;
class ListScrollPanel;
class ServiceResult;
class TextBox;

/// The node tab: what the node yields, and how many of each the player has at home.
class EarthGridInfoPage : public Page {
public:
    EarthGridInfoPage(Sprite* parent, double x, double y);

    void setData(const ServiceResult& answer);
    void setListItem(const std::vector<Ref<BaseData>>& entries);
    void clearItems();

    Ref<TextBox> info;
    Ref<ListScrollPanel> scrollPanel;
};

} // namespace game
