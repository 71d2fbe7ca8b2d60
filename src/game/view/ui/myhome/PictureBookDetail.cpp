/*
 * Shows a single item of the picture book as a sub page. The caller hands over an item through
 * `setData`, which builds the page on first use, fills in all texts, chooses between the list of
 * materials and a note in its place, and finally hides what the player has not found yet. The
 * start of the page brings back the back button and opens the scroll panel; the button leads to
 * the picture book again.
 */
#include "game/view/ui/myhome/PictureBookDetail.h"

#include "game/component/CommonPage.h"
#include "game/component/icon/IconItem.h"
#include "game/component/icon/IconRecipeStatus.h"
#include "game/component/text/TextExplanation.h"
#include "game/component/text/TextItemName.h"
#include "game/model/datas/ItemData.h"
#include "game/model/datas/ItemStatus.h"
#include "game/model/datas/MaterialData.h"
#include "game/model/datas/RecipeData.h"
#include "game/model/datas/UserData.h"
#include "game/model/masters/MasterManager.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/common/ListScrollPanel.h"
#include "game/view/ui/item/ItemListRecipeItem.h"
#include "game/view/ui/myhome/PictureBookTop.h"
#include "platform/display/Image.h"

namespace game {

namespace {

constexpr double FRAME_HEIGHT = 276;
constexpr double ICON_X = 45;
constexpr double ICON_Y = 295;
constexpr double ID_X = 190;
constexpr double ID_Y = 296;
constexpr double NAME_Y = 340;
constexpr double EXPLANATION_Y = 420;
constexpr double SHORT_LINE_WIDTH = 490;
// The lower frame starts here and ends 10 above the page's bottom line, so its height follows that
// line.
constexpr double LOWER_FRAME_Y = 556;
constexpr double PLACE_Y = 566;
constexpr double PLACE_LINE = 40;
constexpr double PLACE_X = 258;
/// A second line of five places starts at the left margin.
constexpr double PLACE_WIDE_X = 74;
constexpr double MATERIAL_Y = 660;
constexpr double PANEL_Y = 700;
constexpr int PANEL_HEIGHT = 440;
// A panel of 440 shows three whole rows of 135, which take 405, and the top of a fourth.
constexpr int ROW_PITCH = 135;
constexpr std::string_view IDEOGRAPHIC_SPACE = "\u3000";

} // namespace

void PictureBookDetail::init() {
    PageSubBase::init();
    const auto heading = CommonPage::addTitleText(this, "図鑑詳細");
    CommonPage::addLine(heading, CommonPage::TOP_LINE_Y - CommonPage::STRIP_Y);
    CommonPage::addLine(this, CommonPage::BOTTOM_LINE_Y);
    CommonPage::addFrame(this, CommonPage::FRAME_Y, FRAME_HEIGHT);
    // The places and the materials get a frame of their own below, so that the home does not show through.
    CommonPage::addFrame(this, LOWER_FRAME_Y, CommonPage::BOTTOM_LINE_Y - 10 - LOWER_FRAME_Y);

    idText = PartsManager::addTextBox(this, ID_X, ID_Y, 100, 40, 36);
    itemText = make<TextItemName>(this, ID_X, NAME_Y);
    explanationText = make<TextExplanation>(this, CommonPage::LEFT, EXPLANATION_Y, CommonPage::WIDTH, 100);
    PartsManager::addImage(this, 205, EXPLANATION_Y - 16, "CommonPartitionLine")->set_width(SHORT_LINE_WIDTH);

    placeLabel =
        PartsManager::addTextBox(this, ICON_X + 5, PLACE_Y, 200, 40, 38, GameConfig::COLOR_BLUE, "主な入手場所");
    placeText01 = PartsManager::addTextBox(this, PLACE_X, PLACE_Y, 400, 40, 38);
    placeText02 = PartsManager::addTextBox(this, PLACE_X, PLACE_Y + PLACE_LINE, 400, 40, 38);
    materialLabel =
        PartsManager::addTextBox(this, ICON_X + 5, MATERIAL_Y, 200, 40, 38, GameConfig::COLOR_BLUE, "合成必要素材");
    // The note lies within the scroll panel's area; the two share the place because the panel is
    // hidden whenever a note is shown.
    alert = PartsManager::addTextBox(this, 0, PANEL_Y + 40, CommonPage::WIDTH, 40, 36);

    scrollPanel = make<ListScrollPanel>(this, 20, PANEL_Y, 680, PANEL_HEIGHT);
    scrollPanel->itemHeightPitch = ROW_PITCH;
    backBt = CommonPage::addCloseButton(this, bind(this, &PictureBookDetail::onBackPage));
}

// `status` must not be null, but its `itemData` may be: the item then counts as rarity 0 without a
// recipe, and its texts stay empty.
void PictureBookDetail::setData(const Ref<ItemStatus>& status) {
    if (!initFlag) {
        init();
    }
    itemStatus = status;
    // Icon and badge are made anew for each item, so the old ones must be disposed of or they
    // would pile up on the page.
    if (icon) {
        icon->dispose();
    }
    if (badge) {
        badge->dispose();
    }

    const Ref<ItemData>& item = status->itemData;
    scrollPanel->set_visible(true);
    placeLabel->set_visible(true);
    materialLabel->set_visible(true);
    idText->set_visible(true);
    placeText01->set_visible(true);
    placeText02->set_visible(true);
    icon = make<IconItem>(this, ICON_X, ICON_Y, item ? item->rare : 0, status->id, true, false);
    badge = make<IconRecipeStatus>(this, ICON_X + 100, ICON_Y, item ? item->recipe : 0);
    const std::string digits = std::to_string(status->id);
    // Only the last three digits are shown: 10023 gives "023", while a short id such as 45 stays
    // "45" without padding.
    idText->set_text(digits.size() > 3 ? digits.substr(digits.size() - 3) : digits);
    explanationText->setData(item ? item->explanation : std::string());

    const bool hasRecipe = item && item->recipeData;
    // There are three outcomes: an owned recipe lists its materials, a recipe not owned gets one
    // note, and an item without a recipe gets the other. For both notes the empty list comes
    // first, which clears the rows of the item shown before.
    if (hasRecipe && GameConfig::userData->getRecipeStatus(status->id) == RecipeStatus::Have) {
        materialLabel->set_visible(true);
        alert->set_visible(false);
        recipeList(item->recipeData->materials);
    } else {
        recipeList({});
        showNote(hasRecipe ? "レシピを手に入れていません" : "合成アイテムではありません");
    }
    setPlaces(item ? item->placeNames : std::vector<std::string>());

    // Found is judged by the player's own record and not by the `status` passed in; without a
    // record the item counts as not found. Places and explanation are then hidden although their
    // texts are set, and the name appears in the hidden colour without a category.
    const auto entry = GameConfig::userData->status->itemStatusMap.get(status->id);
    const bool found = entry && entry->isGetItem;
    placeText01->set_visible(found);
    placeText02->set_visible(found);
    explanationText->set_visible(found && item && !item->explanation.empty());
    const std::string name = item ? item->name : std::string();
    if (found) {
        itemText->setData(name, item ? std::optional(item->category) : std::nullopt);
    } else {
        itemText->setData(name, ItemCategory::None, GameConfig::COLOR_HIDDEN);
    }
}

void PictureBookDetail::showNote(std::string_view note) {
    materialLabel->set_visible(false);
    alert->set_visible(true);
    alert->set_text(note);
    // Centring depends on the width of the text, so the text is set first. The margin is added
    // afterwards because the centring covers only the frame's width.
    CommonPage::center(alert, CommonPage::WIDTH);
    alert->set_x(alert->get_x() + CommonPage::LEFT);
}

// The first two names go on the first line and the next three on the second; further ones are
// dropped. Four names make two lines of two, with the second at 258. Five put three on the second
// line, which then starts at 74 to have room.
void PictureBookDetail::setPlaces(const std::vector<std::string>& placeNames) {
    std::string first;
    std::string second;
    for (size_t index = 0; index < placeNames.size() && index < 5; ++index) {
        (index < 2 ? first : second) += placeNames[index] + std::string(IDEOGRAPHIC_SPACE);
    }
    placeText01->set_text(first);
    placeText02->set_text(second);
    placeText02->set_x(placeNames.size() >= 5 ? PLACE_WIDE_X : PLACE_X);
}

void PictureBookDetail::recipeList(const std::vector<MaterialData>& materialDatas) {
    itemPlates.clear();
    if (!materialDatas.empty()) {
        std::vector<Ref<ListItemBase>> rows;
        for (const MaterialData& material : materialDatas) {
            // Materials without a master entry or of another type than `Item` are skipped, so the
            // list can be shorter than the recipe.
            const auto master = GameConfig::master->getItem(material.id);
            if (!master || master->itemType != ItemType::Item) {
                continue;
            }
            // The held number is written into a clone, since the master entry itself must keep its
            // values. With 2 held and 5 needed, the clone carries 2 and the 5 goes to the row
            // separately.
            Ref<BaseData> copy = master->clone();
            if (const auto held = GameConfig::userData->itemMap.get(material.id)) {
                copy->num = held->num;
            }
            auto row = make<ItemListRecipeItem>(copy);
            row->setObject(copy, BaseData::NORMAL, material.num);
            // The book only shows what a recipe needs; its rows cannot be chosen.
            row->frameBt->set_touchable(false);
            rows.push_back(row);
        }
        scrollPanel->fill(rows.size(), [&](int index) { return rows[index]; });
        itemPlates = rows;
        scrollPanel->set_visible(true);
    } else {
        // Filling with zero rows removes those of the previous item before the panel is hidden.
        scrollPanel->fill(0, [](int) { return Ref<ListItemBase>(); });
        scrollPanel->set_visible(false);
    }
    // The panel is reused for every item, so it goes back to the top instead of keeping the last
    // scroll position.
    scrollPanel->set_position(0);
}

void PictureBookDetail::pageStart() {
    // `onBackPage` hides the button on leaving, so it has to be shown again here.
    backBt->set_visible(true);
    scrollPanel->fastOpen();
}

void PictureBookDetail::onBackPage() {
    backBt->set_visible(false);
    changeSubPage(PageManager::pictureBook);
}

} // namespace game
