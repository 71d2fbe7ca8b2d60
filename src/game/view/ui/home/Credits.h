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

/// Every name is real: the team that made the game, and the fonts and libraries that it is made with, each under the
/// heading and role whose work it does: the client's libraries with its programmer, the server's with its engineer.
/// The roll's places are fixed, so it names the chief ones; the README names every one.
inline constexpr std::string_view TEAM = "Talvessa 開発チーム";
inline constexpr std::string_view OPEN_SOURCE = "オープンソース";

inline constexpr std::array<CreditSection, 5> CREDITS{{
    {"＜プロデュース＞", TEAM, {{{"プロデューサー", {TEAM}}}}},
    {"＜開発＞",
     TEAM,
     {{
         {"ディレクター", {TEAM}},
         {"プランナー", {TEAM}},
         {"デザイナー", {TEAM}},
         {"クライアントプログラマー", {"SDL2 / OpenGL ES / rlottie"}},
         // The game's side of its talk with the server.
         {"サーバープログラマー", {TEAM, "libcurl"}, "（オープンソース）"},
     }}},
    {"＜サウンド＞",
     "MuseScore General",
     {{{"サウンドデザイナー", {"FluidSynth / abcMIDI", "SoX / LAME / SDL2_mixer"}}}}},
    {"＜サーバー＞",
     OPEN_SOURCE,
     // What the server program is built on.
     {{{"サーバーエンジニア", {"cpp-httplib", "SQLite", "nlohmann/json", "CLI11"}}}}},
    {"＜ゲームチューニング＆デバッグ＞",
     OPEN_SOURCE,
     {{
         {"チューニング", {"M PLUS 1 / M PLUS 2", "モトヤLマルベリ"}},
         {"デバッグ", {"Noto Color Emoji", "librsvg / Pango / Cairo", "FreeType / stb / toml++", "GoogleTest"}},
     }}},
}};

} // namespace game
