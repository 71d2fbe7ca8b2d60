#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

class EarthRucksackItem;
class ServiceResult;

/// What the dump and the delivery confirmations share: they show the marked tiles themselves, borrowed from the
/// rucksack's pages for as long as the overlay is open, and reload the rucksack once the server has answered.
class EarthTileConfirm : public PageSubBase {
public:
    using PageSubBase::PageSubBase;

    /// Lays the marked tiles into the slots, in the order of marking.
    void setData(const std::vector<Ref<EarthRucksackItem>>& tiles);
    void onCancel();

protected:
    struct Layout {
        double frameY;
        double frameHeight;
        double slotsX;
        double slotsY;
        int slots;
        double buttonY;
    };

    /// Builds the frame, the slots and the buttons; the subclass adds its texts.
    void build(const Layout& layout);
    virtual void onOk() = 0;
    /// The marked tiles, in the order of marking.
    virtual std::vector<Ref<EarthRucksackItem>>& marked() = 0;
    /// Puts every tile's layers back on its own page.
    void giveBack();
    /// The common end of both answers.
    bool finishAnswer(const ServiceResult& answer);

    std::vector<Ref<Image>> slotFrames;
    std::vector<Point> slotPlaces;
    Ref<Sprite> iconLayer;
    Ref<Sprite> textLayer;
    Ref<Sprite> imageLayer;
};

} // namespace game
