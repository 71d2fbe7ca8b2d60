/*
 * Lists the quests whose status is Order and sends a tapped one to the detail page. loadPage
 * builds the panel on first use, gathers the quests and shows them without a slide. Rows carry a
 * link back here, which is what turns their taps to onReport.
 */
#include "game/view/ui/bar/QuestReport.h"

#include "game/component/CommonPage.h"
#include "game/model/datas/QuestObject.h"
#include "game/model/datas/UserData.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/bar/QuestDetail.h"
#include "game/view/ui/bar/QuestListItem.h"
#include "game/view/ui/common/ListScrollPanel.h"

namespace game {

void QuestReport::init() {
    PageSubBase::init();
    CommonPage::addTitle(this, "BarReportLabelTitle");
    CommonPage::addLine(this);
    scrollPanel = make<ListScrollPanel>(this, 0, 274, static_cast<int>(GameConfig::stageWidth), 886, 0, 20);
    CommonPage::addBackButton(this, bind(this, &QuestReport::onBackPage));
}

void QuestReport::loadPage(bool relord) {
    if (!initFlag) {
        init();
    }
    PageSubBase::loadPage(relord);
    std::vector<Ref<QuestObject>> ordered;
    for (const auto& quest : GameConfig::userData->questDatas) {
        if (quest->status == QuestStatus::Order) {
            ordered.push_back(quest);
        }
    }
    // Positions count within the filtered list, so a reused row may get another quest than before.
    // The callback refers to the local `ordered` and is valid only during this call.
    scrollPanel->fill(ordered.size(), [&](int index) {
        Ref<QuestListItem> row = scrollPanel->plateAt<QuestListItem>(index);
        if (!row) {
            row = make<QuestListItem>();
            row->report = this;
        }
        row->setObject(ordered[index]);
        return row;
    });
    scrollPanel->fastOpen();
}

void QuestReport::onReport(QuestListItem* item) {
    PageManager::questDetail->setData(item);
    changeSubPage(PageManager::questDetail);
}

void QuestReport::pageEnd() {
    // Needs an earlier loadPage, which makes the panel.
    scrollPanel->clearItems();
}

} // namespace game
