#pragma once

#include "game/view/ui/common/FadingPanel.h"
#include "game/view/ui/common/ListItemBase.h"
#include "platform/base/Loop.h"

namespace game {

/// A scrolling list of rows. A page fills it (`fill`, or its steps one by one) and then opens it, at once or with the
/// rows sliding in one after another. It sends `MainView::OPEN_TRANSITION_COMPLETE` and
/// `MainView::CLOSE_TRANSITION_COMPLETE`; a close always reports, whatever happens to the rows meanwhile.
class ListScrollPanel : public ItemPanel<ListItemBase>, public Animated {
public:
    /// Every list fades alike, whatever its `gradationMode`.
    ListScrollPanel(Sprite* page, double x, double y, int width, int height, int gradationMode = 0, int topMargin = 0);

    /// Builds the edge fade. Called before every fill, because closing and `clearItems` free it.
    void init();
    void setItem(int index, const Ref<ListItemBase>& row);

    /// A whole fill: `rowFor(index)` gives each row, reusing `plateAt(index)` if it likes. Rows left over are freed.
    template <class RowFor>
    void fill(size_t count, RowFor rowFor) {
        init();
        deleteItem();
        std::vector<Ref<ListItemBase>> rows;
        for (int index = 0; index < static_cast<int>(count); ++index) {
            rows.push_back(rowFor(index));
            setItem(index, rows.back());
        }
        differenceDispose();
        validate(rows);
    }

    /// Opening during a close reports that close first, and keeps the rows.
    void startOpenTransition();
    void fastOpen();
    /// Closing frees the rows, and abandons an opening that is still running.
    void startCloseTransition();
    void fastClose();

    /// Selects that row and no other.
    void onSelect(const ListItemBase* row);
    void clearSelectList() { onSelect(nullptr); }

    /// The scroll offset.
    double get_position() const { return scroller->get_verticalScrollPosition(); }
    void set_position(double value);

    void dispose() override;

    Ref<Sprite> imageArea;
    int itemHeightPitch = 150;

private:
    enum class Motion { NONE, OPENING, CLOSING };

    void beginSlides(Motion kind, int firstRow);
    void stopSlides();
    void giveUpClosing();
    bool advance(double seconds) override;
    void slideNextRow();
    void restRowsAt(double x);
    int topRow() const { return static_cast<int>(get_position() / itemHeightPitch); }

    /// How many rows below the top one take part in a transition.
    int localHeightCount;
    Motion motion = Motion::NONE;
    int startPositionId = 0;
    int movingIndex = 0;
    int movingCounter = 0;
    /// Runs beside the last row's slide, since that row may be freed before it arrives.
    Ref<Tween> lastSlide;
};

} // namespace game
