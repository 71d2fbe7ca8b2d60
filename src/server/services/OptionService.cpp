#include "platform/base/Text.h"
#include "server/services/Services.h"

#include <algorithm>

namespace server {

namespace {

constexpr int MAX_NAME_UNITS = 4;

/// The game's font draws the code points from U+FFE6 on as icons, and broken UTF-8 reads as one of them.
bool isPrintable(char32_t point) {
    return point >= 0x20 && (point < 0x7F || point >= 0xA0) && (point < 0xFFE6 || point > 0xFFFF);
}

Value editPlayerName(Call& call) {
    const std::string name = call.parameters.text(0);
    const std::u32string points = platform::text::codePoints(name);
    require(points.find_first_not_of(U" \u3000") != std::u32string::npos, "名前を入力してください。");
    require(platform::text::length(name) <= MAX_NAME_UNITS, "名前は４文字までです。");
    require(std::ranges::all_of(points, isPrintable), "使えない文字があります。");
    call.player.name = name;
    return {};
}

constexpr Method METHODS[] = {
    {"AMFOptionService.editPlayerName", editPlayerName},
};

} // namespace

std::span<const Method> optionService() {
    return METHODS;
}

} // namespace server
