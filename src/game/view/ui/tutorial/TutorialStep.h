/*
 * Names the numbers that mark how far the player is in the tutorial, as plain integers that
 * compare directly with one another and with the god's message ids. The numbers rise from the
 * opening through the first trip, the quest, the naming, the laboratory and the star symbol to the
 * messages from 10001 on. Since screens lock by range, a number's position matters as much as its
 * value: a step added or moved falls under each range that spans it. The numbering has gaps, so a
 * number within a range need not have a name.
 */
#pragma once

namespace game {

/// The steps of the tutorial. A later step has a larger number, so screens lock their buttons by ranges. The steps
/// above 10000 are the god's messages.
struct TutorialStep {
    // The opening on the planet runs from 0 to 14; few of its steps have names.
    static constexpr int step08 = 8;
    // The names stop here while the opening goes on to 14, so `step <= step09` misses 10 to 14;
    // `step < EARTH_STARTING` takes in the whole opening.
    static constexpr int step09 = 9;

    // The first trip to Earth.
    static constexpr int EARTH_STARTING = 15;
    static constexpr int EARTH_ARRIVE = 16;
    static constexpr int EARTH_MOVE_INFO = 17;
    static constexpr int EARTH_GRID_SELECT = 18;
    static constexpr int EARTH_GRID_WAIT = 19;
    static constexpr int EARTH_GRID_INFO = 20;
    static constexpr int EARTH_MOVE_SELECT = 21;
    static constexpr int EARTH_MOVE_ROOT_SELECT = 22;
    static constexpr int EARTH_MOVE_CONFIRM = 23;
    static constexpr int EARTH_MOVE_START = 24;
    static constexpr int EARTH_MOVE_END = 25;
    static constexpr int EARTH_CRIBNOTES01 = 26;
    static constexpr int EARTH_CRIBNOTES01_END = 27;
    static constexpr int EARTH_CRIBNOTES02 = 28;
    static constexpr int EARTH_CRIBNOTES02_END = 29;
    static constexpr int EARTH_SEARCH_START = 30;
    static constexpr int EARTH_SEARCH_WAIT = 31;
    static constexpr int EARTH_ITEM_GET = 32;
    static constexpr int EARTH_ITEM_GET_CLOSE = 33;
    static constexpr int EARTH_RUCKSACK_SELECT = 34;
    static constexpr int EARTH_RUCKSACK_OPEN = 35;
    static constexpr int EARTH_RUCKSACK_OPEN_WAIT = 36;
    static constexpr int EARTH_RUCKSACK_CLOSE = 37;
    static constexpr int EARTH_FIND_ENEMY = 38;
    static constexpr int EARTH_LOOK_ENEMY = 39;
    static constexpr int EARTH_GET_BARRIER = 40;
    // A waiting step may come before the step it is named after, as here with 41 before 42, or
    // after it, as `EARTH_RUCKSACK_OPEN_WAIT` does with 36 after 35.
    static constexpr int EARTH_SET_BARRIER_WAIT = 41;
    static constexpr int EARTH_SET_BARRIER = 42;
    static constexpr int EARTH_BARRIER_END = 43;
    static constexpr int EARTH_CRIBNOTES03 = 44;
    static constexpr int EARTH_CRIBNOTES03_END = 45;
    static constexpr int EARTH_CRIBNOTES04 = 46;
    static constexpr int EARTH_CRIBNOTES04_END = 47;
    static constexpr int EARTH_RETURN_SELECT = 50;
    static constexpr int EARTH_RETURN_MOVE = 51;
    // Not the upper bound of the return: 53 to 56 still follow, so a range over the whole trip
    // ends at `EARTH_RETURN_COMPLETE`.
    static constexpr int EARTH_RETURN_END = 52;
    static constexpr int EARTH_RETURN_CONFIRM = 53;
    static constexpr int EARTH_RETURN_DETAIL = 54;
    static constexpr int EARTH_RETURN_WAIT = 55;
    static constexpr int EARTH_RETURN_COMPLETE = 56;

    // The first quest.
    static constexpr int QUEST_SHOW_LIST = 57;
    static constexpr int QUEST_SHOW_DETAIL = 58;
    static constexpr int QUEST_SELECT_NUM = 59;
    static constexpr int QUEST_DELIVERED_ITEM_WAIT = 60;
    static constexpr int QUEST_DELIVERED_ITEM = 61;
    static constexpr int QUEST_PUSH_NEXT = 62;
    static constexpr int QUEST_COMPLETE = 63;

    // Choosing a name, and the end of the opening tutorial.
    static constexpr int NAME_INPUT_START = 64;
    static constexpr int NAME_INPUT_END = 65;
    static constexpr int NAME_CONFIRM = 66;
    static constexpr int FIRST_TUTORIAL_FINISH = 67;
    static constexpr int FIRST_TUTORIAL_COMPLETE = 68;

    // The second tutorial, in the laboratory.
    static constexpr int SECOND_TUTORIAL_READY = 70;
    static constexpr int SECOND_TUTORIAL_NEXT = 71;
    static constexpr int SECOND_TUTORIAL_START = 72;
    static constexpr int LABO_SHOW_LIST = 73;
    static constexpr int LABO_LIST_SELECT = 74;
    static constexpr int LABO_ROULETTE_SELECT_WAIT = 75;
    static constexpr int LABO_ROULETTE = 76;
    static constexpr int LABO_USE_CARD_SELECT_WAIT = 77;
    static constexpr int LABO_USE_CARD_SELECT = 78;
    static constexpr int LABO_USE_CARD_COMPLETE = 79;
    static constexpr int LABO_ROULETTE_START_WAIT = 80;
    static constexpr int LABO_ROULETTE_START = 81;
    static constexpr int LABO_ROULETTE_END = 82;
    static constexpr int LABO_ROULETTE_COMPLETE = 83;
    // Five more steps of this tutorial follow, up to `SECOND_TUTORIAL_COMPLETE`.
    static constexpr int SECOND_TUTORIAL_END = 84;
    // Numbered within the second tutorial in spite of its prefix, so a range over the first trip,
    // 15 to 56, leaves out 85 to 88.
    static constexpr int EARTH_CRIBNOTES05 = 85;
    static constexpr int EARTH_CRIBNOTES05_END = 86;
    static constexpr int EARTH_CRIBNOTES06 = 87;
    static constexpr int EARTH_CRIBNOTES06_END = 88;
    static constexpr int SECOND_TUTORIAL_COMPLETE = 89;

    // The last tutorial mail. Only the server sets `TUTORIAL_LAST`.
    static constexpr int TUTORIAL_COMPLETE = 100;
    static constexpr int TUTORIAL_COMPLETE_NEXT = 101;
    // The server uses this number too, so it cannot be changed here alone.
    static constexpr int TUTORIAL_LAST = 1111;

    // Making a star symbol. From `MAKE_SYMBOL_COMPLETE` on nothing is locked.
    static constexpr int MAKE_SYMBOL = 1201;
    static constexpr int MAKE_SYMBOL_GOLABO = 1202;
    static constexpr int MAKE_SYMBOL_CHECK_SYMBOL = 1203;
    static constexpr int MAKE_SYMBOL_SHOW_DETAIL = 1204;
    // Two rounds of three steps begin here, one per item: 1205 to 1207, then 1208 to 1210.
    static constexpr int MAKE_SYMBOL_CHECK_ITEM01 = 1205;
    static constexpr int MAKE_SYMBOL_CONFIRM_ITEM01 = 1206;
    static constexpr int MAKE_SYMBOL_RETURN01 = 1207;
    static constexpr int MAKE_SYMBOL_CHECK_ITEM02 = 1208;
    static constexpr int MAKE_SYMBOL_CONFIRM_ITEM02 = 1209;
    static constexpr int MAKE_SYMBOL_RETURN02 = 1210;
    static constexpr int MAKE_SYMBOL03 = 1211;
    static constexpr int MAKE_SYMBOL04 = 1212;
    // A test for `step >= MAKE_SYMBOL_COMPLETE` also holds for the god's messages, 10001 and up.
    static constexpr int MAKE_SYMBOL_COMPLETE = 1213;
    static constexpr int MAKE_SYMBOL_FINISH = 1299;
};

} // namespace game
