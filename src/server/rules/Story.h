#pragma once

#include "server/Master.h"

/// The server's side of the tutorial and of the god's story.
///
/// The client saves its progress in a call apart from the deed and locks every other way, so a game that is closed
/// between the two would resume in a dead end. The deeds therefore advance the progress themselves.
namespace server::story {

/// The saved progress ids that the server acts on.
enum Progress {
    ON_EARTH = 301,
    WALKED_OUT = 305,
    BACK_AT_SHIP = 502,
    BACK_HOME = 601,
    FIRST_QUEST_CLEARED = 603,
    OPENING_OVER = 704,
    /// The only one that the client never saves itself.
    LESSON_MAIL_SENT = 801,
    LESSON_SPUN = 1004,
    TUTORIAL_OVER = 1299,
    HIGHEST_PROGRESS = 19999,
};

constexpr int FIRST_QUEST = 1;
constexpr int SECOND_QUEST = 2;

inline bool isOnFirstTrip(const Player& player) {
    return player.progress <= BACK_AT_SHIP;
}
inline bool isInSynthesisLesson(const Player& player) {
    return player.progress > LESSON_MAIL_SENT && player.progress < LESSON_SPUN;
}
inline bool hasFinishedTutorial(const Player& player) {
    return player.progress >= TUTORIAL_OVER;
}

/// Raises the progress to at least `progress`.
void reach(Player& player, Progress progress);
/// Stores what the client sent, even when it is lower, and does what goes with it.
void saveProgress(const Master& master, Player& player, int progress);
/// Makes up for a game that was closed at a bad moment: in the lesson, or before the god had raised a level.
void resume(const Master& master, Player& player);
/// After every call: sends the mails that have come due.
void settle(const Master& master, Player& player, Time now);

} // namespace server::story
