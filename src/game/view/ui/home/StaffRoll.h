#pragma once

#include "game/Prelude.h"
#include "platform/base/EventDispatcher.h"

#include <cstdint>
#include <vector>

namespace game {

class ServiceResult;
struct CreditSection;

/// The credits as one long column in its user's sprite: a fixed part, then a closing part with the players who have
/// cleared the game. It sends `Event::COMPLETE` each time it has built the closing part.
class StaffRoll : public EventDispatcher {
public:
    /// Builds the fixed part.
    explicit StaffRoll(Sprite* parent, bool illustrated = true);

    /// Asks the server for the clear ranking; the answer builds the closing part.
    void init();
    /// Frees the closing part.
    void clear();
    void clearFixedPart();

    Ref<Sprite> imageLayer;
    /// The logos, which show even without the illustrations.
    Ref<Sprite> imageLayer2;
    Ref<Sprite> textLayer;

private:
    using Elements = std::vector<Ref<DisplayObject>>;

    void buildSection(const CreditSection& section);
    void buildIllustrations();

    bool endingResult(const ServiceResult& answer);
    void buildOwnResult();
    void buildOtherPlayers();
    void buildFarewell();
    Ref<Sprite> ranking(Sprite* parent, double x, double y, std::string_view name, int itemNum, int money);

    /// Writes a centred line `gap` points below the last.
    void addLine(Elements& part, int gap, std::string_view line, std::uint32_t color, int size = 40);
    Ref<Image> addClosingImage(Sprite* layer, double x, std::string_view name);

    bool isIllustrated;
    Elements fixedPart;
    Elements closingPart;
    /// The y of the line written last, and of the last line of the fixed part.
    int sy = 0;
    int lastY = 0;
};

} // namespace game
