#pragma once

#include <array>
#include <string_view>

namespace game {

/// A recipe that goes on sale only after an achievement.
struct HiddenRecipe {
    /// The one recipe that has no notice of its own: it opens together with `WITH_COMPANION`.
    static constexpr int COMPANION = 21914;
    static constexpr int WITH_COMPANION = 20084;

    int id;
    std::string_view condition;
};

/// In the order in which they are announced.
inline constexpr std::array<HiddenRecipe, 8> HIDDEN_RECIPES{{
    {21911, "「神の山」を合成！"},
    {20064, "「王冠の霊廟」を合成！"},
    {21912, "「自由の象徴」を合成！\n成功回数が６００回達成！"},
    {20022, "「自由の象徴」を合成！\n大成功回数が２００回達成！"},
    {21913, "「自由の象徴」を合成！\n探検回数が２２２回達成！"},
    {20020, "「自由の象徴」を合成！\n探検回数が３３３回達成！"},
    {20081, "「自由の象徴」を合成！\n探検回数が４４４回達成！"},
    {HiddenRecipe::WITH_COMPANION, "「でっかい顔の像」と\n「冒険の記憶」を合成！"},
}};

} // namespace game
