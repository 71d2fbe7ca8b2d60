/*
 * Measures the time between steps from one shared start mark, and appends each lap as a line to
 * the text area.
 */
#include "game/isoFieldLibrary/utility/LocalTimer.h"

#include "platform/base/Loop.h"
#include "platform/base/Text.h"
#include "platform/controls/TextArea.h"

namespace game {

void LocalTimer::start(std::optional<std::string_view> text) {
    if (text && textField) {
        textField->set_text(std::string(*text));
    }
    resetTimer();
}

void LocalTimer::resetTimer() {
    timer = Loop::uptime();
}

void LocalTimer::check(std::string_view text) {
    if (textField) {
        const std::string line = std::string(text) + " " + std::to_string(toInt(Loop::uptime() - timer));
        textField->set_text(textField->get_text() + "\n" + line);
    }
    // Restarted even without a text area, and after the writing, which therefore stays out of the
    // next lap.
    resetTimer();
}

} // namespace game
