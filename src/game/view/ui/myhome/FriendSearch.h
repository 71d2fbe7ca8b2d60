#pragma once

#include "game/view/ui/myhome/FriendPanel.h"

namespace game {

class ServiceResult;
class SimpleButton;
class TextInputBox;

/// The search for players by name. It shows the input until a search has answered, then the players found.
class FriendSearch : public FriendPanel {
public:
    /// Shorter than the other tabs, to leave room for the buttons below.
    static constexpr int HEIGHT = 700;
    static constexpr int NAME_UNITS = 4;

    explicit FriendSearch(std::string name) : FriendPanel(std::move(name), HEIGHT) {}

    void init() override;
    /// Back to the input, which keeps its text, then the rows are freed.
    void close() override;

    Ref<Sprite> searchLayer;
    Ref<TextInputBox> input;
    Ref<SimpleButton> searchBt;
    Ref<SimpleButton> moreSearchBt;

protected:
    Ref<ListItemBase> makeRow() override;
    void fillRow(ListItemBase& row, const Ref<FriendData>& friendData, int index) override;

private:
    void onSearch();
    void onMoreSearch();
    void onChangeName() {}
    bool friendServiceSearchFriendResult(const ServiceResult& answer);
};

} // namespace game
