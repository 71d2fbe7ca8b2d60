#pragma once

#include "game/view/ui/page/Page.h"

namespace game {

class FriendData;
class ListItemBase;
class ListScrollPanel;

/// A tab of the friends page: a list of players, one row each, that a row leaves once the server has agreed to
/// what its buttons asked.
class FriendPanel : public Page {
public:
    /// Where the panels lie, under the tabs.
    static constexpr double PANEL_X = 20;
    static constexpr double PANEL_Y = 321;
    static constexpr int PANEL_WIDTH = 680;

    FriendPanel(std::string name, int panelHeight) : Page(std::move(name)), height(panelHeight) {}

    void init() override;
    /// Rebuilds the edge fade; builds the panel first if need be.
    void open();
    /// Fills the panel with a row for each player, reusing the rows that are there.
    void setData(const std::vector<Ref<FriendData>>& list);
    /// Takes a row out; the rows below it move up.
    void deleteData(const ListItemBase* row);
    /// Frees every row.
    virtual void close();

    Ref<ListScrollPanel> scrollPanel;
    /// The rows shown, in order.
    std::vector<Ref<ListItemBase>> plates;

protected:
    /// A new row of the panel's kind.
    virtual Ref<ListItemBase> makeRow() = 0;
    /// Shows the player in the row at `index`.
    virtual void fillRow(ListItemBase& row, const Ref<FriendData>& friendData, int index) = 0;

private:
    void showRows();

    int height;
};

} // namespace game
