#pragma once

#include "game/view/ui/common/ListItemBase.h"

namespace game {

class BaseData;
class IconBase;
class IconRecipeStatus;
class ItemList;
class ListScrollPanel;
class TextItemId;
class TextItemName;
class TextItemNum;

/// A row of the item box: one record in one grade, with its picture, name and count. A row remembers itself in the
/// record it draws, so that a sale or a tool use can find it again.
class ItemListItem : public ListItemBase {
public:
    explicit ItemListItem(const Ref<BaseData>& record, double width = 630, double height = 128);

    /// `num` above 0 is a needed count, written after the name.
    void setObject(const Ref<BaseData>& record, int star = 0, int num = 0);
    void reDraw() override;
    void onSelect() override;
    void dispose() override;

    Ref<BaseData> data;
    int star = 0;
    Weak<ItemList> list;
    Weak<ListScrollPanel> subList;
    int materialNum = 0;

    Ref<IconBase> icon;
    Ref<IconRecipeStatus> status;
    /// These two exist only on rows made for an item.
    Ref<Image> starImage;
    Ref<TextItemId> idText;
    Ref<TextItemName> itemText;
    Ref<TextItemNum> itemNumText;

private:
    void draw();
};

} // namespace game
