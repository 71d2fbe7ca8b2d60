/*
 * Binds two AMF method names to functions that answer with the calling player's tutorial progress
 * or save a new one, through a constant table handed out as a span that stays valid.
 */
#include "server/rules/Story.h"
#include "server/services/Services.h"

namespace server {

namespace {

Value nowTutorialProgress(Call& call) {
    return Value::record({{"progress", call.player.progress}});
}

Value updateTutorial(Call& call) {
    story::saveProgress(call.master, call.player, call.parameters.number(0, 0, story::HIGHEST_PROGRESS));
    return {};
}

constexpr Method METHODS[] = {
    {"AMFTutorialService.nowTutorialProgress", nowTutorialProgress},
    {"AMFTutorialService.updateTutorial", updateTutorial},
};

} // namespace

std::span<const Method> tutorialService() {
    return METHODS;
}

} // namespace server
