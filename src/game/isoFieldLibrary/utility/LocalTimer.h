#pragma once

#include "game/Prelude.h"

#include <optional>

namespace game {

/// A stopwatch for the steps of a long job, which writes its laps into a text area when it has one.
class LocalTimer {
public:
    static void start(std::optional<std::string_view> text = std::nullopt);
    static void resetTimer();
    /// Notes the text with the milliseconds since the last start or check.
    static void check(std::string_view text);

    static inline constinit Ref<TextArea> textField;

private:
    static inline double timer = 0;
};

} // namespace game
