// The god's story: a short chain of messages for each restored star symbol. Each message is a step of its own
// number, and a tap moves on to the next number; the number after a chain's last message has no entry, which ends it.

#include "game/core/GameConfig.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/home/Ending.h"
#include "game/view/ui/home/HomeTop.h"
#include "game/view/ui/home/ZevudizeLevelUp.h"
#include "game/view/ui/myhome/MyHomeTop.h"
#include "game/view/ui/tutorial/MessageFrame.h"
#include "game/view/ui/tutorial/Tutorial.h"

#include <algorithm>
#include <array>

namespace game {

/// One message of the god's story, or one step that does what the story brings about.
struct GodMessage {
    enum class Replay {
        /// The message is shown again, unsaved, and taps go on from it.
        SHOWN,
        /// Nothing is shown; the step keeps its number.
        SILENT,
        /// The chain skips to its hook, without the level-up that the hook would bring.
        TO_HOOK,
        /// A message: the chain goes on with the next one as if it were new. A hook runs again, as far as its
        /// replay allows.
        ON,
    };

    enum class Kind {
        /// A message that a tap moves on from.
        TEXT,
        /// A message that waits for the planet's level-up screen instead of a tap.
        AWAIT_LEVEL_UP,
        /// The planet's level-up screen closes before the message shows.
        CLOSE_LEVEL_UP,
        HOOK,
    };

    enum class Hook { NONE, TO_MY_HOME, AREA_2, AREA_3_NOW, AREA_4, ENDING, AFTER_ENDING };

    int id;
    Kind kind;
    bool top;
    Replay replay;
    Hook hook = Hook::NONE;
    /// The level that an awaited level-up brings.
    int planetLevel = 0;
};

namespace {

using Replay = GodMessage::Replay;
using Kind = GodMessage::Kind;
using Hook = GodMessage::Hook;

constexpr bool TOP = true;
constexpr bool BOTTOM = false;

constexpr GodMessage GOD_MESSAGES[] = {
    {10001, Kind::TEXT, BOTTOM, Replay::SHOWN},
    {10002, Kind::HOOK, TOP, Replay::ON, Hook::TO_MY_HOME},
    {10101, Kind::TEXT, TOP, Replay::SILENT},
    {10201, Kind::TEXT, TOP, Replay::SHOWN},
    {10202, Kind::TEXT, TOP, Replay::TO_HOOK},
    {10203, Kind::HOOK, TOP, Replay::ON, Hook::AREA_2},
    {10301, Kind::TEXT, TOP, Replay::SILENT},
    {10401, Kind::TEXT, TOP, Replay::SHOWN},
    {10402, Kind::AWAIT_LEVEL_UP, BOTTOM, Replay::ON, Hook::NONE, 2},
    {10403, Kind::TEXT, BOTTOM, Replay::SHOWN},
    {10404, Kind::CLOSE_LEVEL_UP, BOTTOM, Replay::SHOWN},
    {10405, Kind::TEXT, BOTTOM, Replay::SHOWN},
    {10406, Kind::TEXT, BOTTOM, Replay::TO_HOOK},
    {10407, Kind::HOOK, TOP, Replay::ON, Hook::AREA_3_NOW},
    {10501, Kind::TEXT, TOP, Replay::SILENT},
    {10502, Kind::TEXT, TOP, Replay::SILENT},
    {10601, Kind::TEXT, TOP, Replay::SHOWN},
    {10602, Kind::TEXT, TOP, Replay::SHOWN},
    {10603, Kind::TEXT, TOP, Replay::SHOWN},
    {10604, Kind::TEXT, TOP, Replay::TO_HOOK},
    {10605, Kind::HOOK, TOP, Replay::ON, Hook::AREA_4},
    {10701, Kind::TEXT, TOP, Replay::SILENT},
    {10702, Kind::TEXT, TOP, Replay::SILENT},
    {10703, Kind::TEXT, TOP, Replay::SILENT},
    {10801, Kind::TEXT, TOP, Replay::SHOWN},
    {10802, Kind::TEXT, TOP, Replay::SHOWN},
    {10803, Kind::AWAIT_LEVEL_UP, BOTTOM, Replay::ON, Hook::NONE, 3},
    {10804, Kind::TEXT, BOTTOM, Replay::SHOWN},
    {10805, Kind::CLOSE_LEVEL_UP, BOTTOM, Replay::SHOWN},
    {10806, Kind::TEXT, BOTTOM, Replay::SHOWN},
    {10807, Kind::TEXT, BOTTOM, Replay::SHOWN},
    {10808, Kind::TEXT, BOTTOM, Replay::SHOWN},
    {10809, Kind::TEXT, BOTTOM, Replay::ON},
    {10810, Kind::HOOK, TOP, Replay::ON, Hook::ENDING},
    {10811, Kind::HOOK, TOP, Replay::ON, Hook::AFTER_ENDING},
    {10901, Kind::TEXT, TOP, Replay::SILENT},
    {11001, Kind::TEXT, TOP, Replay::SILENT},
    {11101, Kind::TEXT, TOP, Replay::SILENT},
    {11102, Kind::TEXT, TOP, Replay::SILENT},
    {11103, Kind::TEXT, TOP, Replay::SILENT},
    {11201, Kind::TEXT, TOP, Replay::SILENT},
    {11301, Kind::TEXT, TOP, Replay::SILENT},
    {11401, Kind::TEXT, TOP, Replay::SILENT},
    {11501, Kind::TEXT, TOP, Replay::SILENT},
    {11601, Kind::TEXT, TOP, Replay::SILENT},
    {11701, Kind::TEXT, TOP, Replay::SILENT},
    {11801, Kind::TEXT, TOP, Replay::SILENT},
    {11901, Kind::TEXT, TOP, Replay::SILENT},
    {12001, Kind::TEXT, TOP, Replay::SILENT},
};

/// The chain of each star symbol. Symbols 15 to 19 do not follow the numbering of the chains.
constexpr std::array SYMBOL_CHAINS{10101, 10201, 10301, 10401, 10501, 10601, 10701, 10801, 10901, 11001,
                                   11101, 11201, 11301, 11401, 11701, 11801, 11901, 11601, 11501, 12001};

/// The god's messages leave the page beneath in view.
constexpr double CLEAR = 0;

const GodMessage* findMessage(int id) {
    const auto found = std::ranges::find(GOD_MESSAGES, id, &GodMessage::id);
    return found != std::end(GOD_MESSAGES) ? &*found : nullptr;
}

} // namespace

int Tutorial::symbolChain(int symbol) {
    return symbol >= 1 && symbol <= std::ssize(SYMBOL_CHAINS) ? SYMBOL_CHAINS.at(symbol - 1) : 0;
}

bool Tutorial::isSymbolMessage(int id) {
    return findMessage(id) != nullptr;
}

void Tutorial::symbolMessage(int id, bool replay) {
    const GodMessage* message = findMessage(id);
    if (message == nullptr) {
        symbolMessageOff();
        return;
    }
    enter(id);
    if (replay && resumeGodMessage(*message)) {
        return;
    }
    if (message->kind == Kind::HOOK) {
        runGodHook(*message, replay);
    } else {
        showGodMessage(*message, replay);
    }
}

bool Tutorial::resumeGodMessage(const GodMessage& message) {
    switch (message.replay) {
    case Replay::SHOWN:
        return false;
    case Replay::SILENT:
        return true;
    case Replay::TO_HOOK:
        enter(message.id + 1);
        frameOff();
        return true;
    case Replay::ON:
        if (message.kind == Kind::TEXT || message.kind == Kind::AWAIT_LEVEL_UP) {
            // The level-up screen, or the ending, has been missed: go on with the chain.
            symbolMessage(message.id + 1, false);
            return true;
        }
        return false;
    }
    return false;
}

void Tutorial::showGodMessage(const GodMessage& message, bool replay) {
    switch (message.kind) {
    case Kind::CLOSE_LEVEL_UP:
        PageManager::zevudizeLevelUp->onClosePage();
        [[fallthrough]];
    case Kind::TEXT:
        say(replay, message.id, true, CLEAR, message.top);
        return;
    case Kind::AWAIT_LEVEL_UP:
        say(replay, message.id, false, CLEAR, message.top);
        PageManager::home->homeLvUp(message.planetLevel);
        // The home page's next full load opens the level-up screen, whose loop moves the chain on.
        MainView::instance->changePage(PageManager::home);
        return;
    case Kind::HOOK:
        return;
    }
}

void Tutorial::runGodHook(const GodMessage& message, bool replay) {
    frameOff();
    HomeTop& home = *PageManager::home;
    switch (message.hook) {
    case Hook::NONE:
        break;
    case Hook::TO_MY_HOME:
        MainView::instance->changePage(PageManager::myHome);
        break;
    case Hook::AREA_2:
        home.areaLevelUp(2);
        break;
    case Hook::AREA_3_NOW:
        home.areaLevelUp(3, true);
        break;
    case Hook::AREA_4:
        home.areaLevelUp(4);
        break;
    case Hook::ENDING:
        PageManager::ending->init();
        MainView::instance->changePage(PageManager::ending);
        break;
    case Hook::AFTER_ENDING:
        // On a restart the ending is over and its reward was given: only the frame goes off.
        if (!replay) {
            messageFrame->textId(false, message.id, false);
            home.areaLevelUp(5);
        }
        break;
    }
}

void Tutorial::symbolMessageOff() {
    frameOff();
    arrow->stop();
}

} // namespace game
