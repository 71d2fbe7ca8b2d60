#pragma once

#include <array>
#include <string_view>

namespace game {

/// One role in the credits and those who had it. Unused places in the arrays stay empty.
struct CreditRole {
    std::string_view title = {};
    std::array<std::string_view, 4> people = {};
    /// Where the last of the people belongs, if not to the section's firm.
    std::string_view affiliation = {};
};

struct CreditSection {
    std::string_view heading;
    std::string_view firm;
    std::array<CreditRole, 5> roles;
};

/// The cast is fictitious: they all live on the game's own stars.
inline constexpr std::array<CreditSection, 5> CREDITS{{
    {"＜プロデュース＞", "タルヴェッサ星間通信社", {{{"プロデューサー", {"天川 わたる"}}}}},
    {"＜開発＞",
     "ほうき星工房",
     {{
         {"ディレクター", {"北斗 ななみ"}},
         {"プランナー", {"三日月 そう"}},
         {"デザイナー", {"虹野 いろは"}},
         {"クライアントプログラマー", {"流星 かける"}},
         {"サーバープログラマー", {"銀河 つむぐ", "夜空 まもる"}, "（こぐま座計算所）"},
     }}},
    {"＜サウンド＞", "こと座音楽室", {{{"サウンドデザイナー", {"織星 かなで", "月音 ひびき"}}}}},
    {"＜サーバー＞",
     "南十字ネットワーク",
     {{{"サーバーエンジニア", {"南天 つなぐ", "明星 あかり", "星雲 たもつ", "極光 めぐる"}}}}},
    {"＜ゲームチューニング＆デバッグ＞",
     "てんびん座試験場",
     {{
         {"チューニング", {"秤野 ならす", "満月 まどか"}},
         {"デバッグ", {"星見 さがす", "宵空 みはる", "暁星 なおす", "彗野 しらべ"}},
     }}},
}};

} // namespace game
