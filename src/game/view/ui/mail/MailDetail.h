#pragma once

#include "game/view/ui/page/PageSubBase.h"

#include <array>

namespace game {

class MailData;
class MailListItem;
struct RewardData;
class ServiceResult;
class SimpleButton;
class TextBox;
class TextItemName;
class TextItemNum;

/// One mail: its title, date, text and rewards. Opening an unread mail reads it on the server, which hands over the
/// rewards; its OK also leads the tutorial on at the steps that wait for it.
class MailDetail : public PageSubBase {
public:
    static constexpr int NAME_SLOTS = 5;

    using PageSubBase::PageSubBase;

    void init() override;
    void setData(const Ref<MailListItem>& row);
    void onBackPage();

    bool homeServiceReadMessageResult(const ServiceResult& answer);
    bool onHomeServiceGetPlayerItemBoxResult(const ServiceResult& answer);
    bool onHomeServiceGetPlayerStatusResult(const ServiceResult& answer);
    bool progressResult(const ServiceResult& answer);

    /// The text that a reward of an item, tool, card or recipe shows as its name.
    static std::string rewardName(int type, int contentId);

    Ref<MailData> data;
    Ref<MailListItem> item;
    /// The mail gives something that goes into the item box.
    bool getItemFlag = false;

    Ref<TextBox> titleText;
    Ref<TextBox> dateText;
    Ref<ScrollContainer> textArea;
    Ref<TextField> bodyText;
    Ref<Sprite> rewardLayer;
    Ref<TextItemNum> moneyText;
    Ref<TextItemNum> spicaText;
    std::array<Ref<TextItemName>, NAME_SLOTS> nameSlots;
    Ref<SimpleButton> okBt;

private:
    void drawRewards();
    /// Coins and gems show as amounts; anything else by name, in the slot of its place in the list.
    void drawReward(int position, const RewardData& reward, Color color, bool enable);
    void placeRewards();
};

} // namespace game
