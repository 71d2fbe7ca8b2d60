/*
 * Keeps one shared text field up to date: `create` must come first, as `append` and `align` work
 * on the field it leaves in `GameConfig`.
 */
#include "game/core/TestInformation.h"

#include "game/core/GameConfig.h"
#include "platform/display/TextField.h"
#include "platform/host/Host.h"

namespace game {

void TestInformation::create() {
    const auto line = make<TextField>(Host::current().deviceFont(), 30, GameConfig::COLOR_DEFAULT);
    line->set_alpha(0.5);
    line->set_border(0x000000);
    line->set_background(0x000000);
    line->set_text("VER " + std::string(GameConfig::VER) +
                   (GameConfig::serverTestMode ? " / 開発サーバ" : " / 本番サーバ"));
    GameConfig::testInformation = line;
}

void TestInformation::append(std::string_view more) {
    GameConfig::testInformation->set_text(GameConfig::testInformation->get_text() + std::string(more));
    // Longer text needs a new left edge, so the line is placed anew each time.
    align();
}

void TestInformation::align() {
    constexpr double MARGIN = 20;
    TextField& line = *GameConfig::testInformation;
    const double screenWidth = Host::current().get_screenWidth();
    // The line only grows, and on a narrow screen it would run off the left edge.
    if (const double room = screenWidth - 2 * MARGIN; line.get_width() > room) {
        line.set_scale(line.get_scaleX() * room / line.get_width());
    }
    line.moveTo(screenWidth - line.get_width() - MARGIN, 2);
}

} // namespace game
