/*
 * Supplies the whole of one game as a constant record: scenes, inventory names, used-up items and
 * two boards. Its parts are tied together only by strings and numbers, so a flag such as "puzzle2"
 * or an item number must be written alike in every entry that uses it; the compiler cannot notice
 * a mismatch. game1() joins the scene list from scenes() with the board rules from tileWall().
 * Each PuzzleEntry pairs with the board record of its number, whose host names the same scene: 61
 * with zoom24 and 62 with zoom29.
 */
#include "games/game1/game1.h"

#include "games/game1/neighbour_swap.h"
#include "games/game1/row_swap.h"

namespace latchkey {
namespace {

// clang-format off
std::vector<Scene> scenes() {
    // All four stops in zoom8 list these same items, so nothing here binds i3_hit to item 3 or
    // i4_hit to item 4. The flutes come from zoom4 to zoom7, and the last stop's flag, i6_hit, is
    // the clue that the lock in zoom9 names.
    const Items flutes{3, 4, 5, 6};
    // A scene that gives an item tests the item's flag at 2 when that flag is also its lock's
    // state, its group or its puzzle's trigger: zoom3 has state "puzzle2" and closes on
    // {"puzzle2", 2}. zoom29 has no trigger, so it tests "puzzle23" without a value. The pieces in
    // iner1 and iner2 follow the same split between rewarded items (19, 21, 25) and picked-up ones
    // (20, 22, 26). Designators must stay in the order in which the members are declared, or the
    // code is ill-formed.
    return {
        // The glade
        {.scene = "main1"},
        {.scene = "zoom2", .room = "main1", .clip = ItemTarget{.item = 1}, .closedWhen = {{"puzzle2", 2}}},
        {.scene = "zoom4", .room = "main1", .pickUp = PickUp{3}},
        {.scene = "zoom12", .room = "main1", .reveals = {{"puzzle30"}}, .closedWhen = {{"puzzle8"}}},
        {.scene = "zoom14", .room = "main1", .pickUp = PickUp{9}},
        {.scene = "zoom15", .room = "main1", .pickUp = PickUp{10}},
        {.scene = "zoom20", .room = "main1", .pickUp = PickUp{15}},
        {.scene = "zoom29", .room = "main1",
         .clip = PuzzleEntry{.puzzle = 62, .done = "puzzle32"},
         .rewards = {{23}}, .closedWhen = {{"puzzle23"}}},
        {.scene = "zoom33", .room = "main1", .pickUp = PickUp{26}},
        {.scene = "zoom36", .room = "main1", .passesTo = "zoom61"},

        // The shrine's court
        {.scene = "main2"},
        {.scene = "zoom1", .room = "main2", .pickUp = PickUp{1}},
        {.scene = "zoom3", .room = "main2",
         .clip = CombinationLock{.state = "puzzle2", .answer = {5, 4, 2}, .clue = "i1_hit"},
         .rewards = {{2}}, .closedWhen = {{"puzzle2", 2}}},
        {.scene = "zoom5", .room = "main2", .pickUp = PickUp{4}},
        {.scene = "zoom8", .room = "main2",
         .clip = StagedTarget{.stops = {{1, flutes, "i3_hit"}, {16, flutes, "i4_hit"},
                                        {29, flutes, "i5_hit"}, {44, flutes, "i6_hit"}}},
         .closedWhen = {{"puzzle7", 2}}},
        {.scene = "zoom10", .room = "main2", .reveals = {{"puzzle28"}}, .closedWhen = {{"puzzle8"}}},
        {.scene = "zoom16", .room = "main2", .pickUp = PickUp{11}},
        {.scene = "zoom21", .room = "main2", .pickUp = PickUp{16}},
        {.scene = "zoom22", .room = "main2", .pickUp = PickUp{17}},
        {.scene = "zoom24", .room = "main2",
         .clip = PuzzleEntry{.puzzle = 61, .items = {7, 8, 14, 15, 16, 17}, .trigger = "puzzle19", .done = "puzzle31"},
         .rewards = {{19}}, .closedWhen = {{"puzzle19", 2}}},
        {.scene = "zoom25", .room = "main2", .pickUp = PickUp{20}},
        {.scene = "zoom27", .room = "main2",
         .clip = CombinationLock{.state = "puzzle21", .answer = {4, 2, 5, 3}, .clue = "puzzle29"},
         .rewards = {{21}}, .closedWhen = {{"puzzle21", 2}}},
        {.scene = "zoom30", .room = "main2", .reveals = {{"puzzle30"}}, .closedWhen = {{"puzzle24", 2}}},
        {.scene = "zoom31", .room = "main2",
         .clip = CombinationLock{.state = "puzzle24", .answer = {5, 1, 1, 5}, .clue = "puzzle30", .dialsStartOn = 2},
         .rewards = {{24}}, .closedWhen = {{"puzzle24", 2}}},
        {.scene = "zoom34", .room = "main2",
         .clip = CombinationLock{.state = "puzzle27", .answer = {3, 8}, .clue = "puzzle33"},
         .removes = {25, 26}, .rewards = {{27}}, .closedWhen = {{"puzzle27", 2}}},
        {.scene = "zoom35", .room = "main2", .clip = ExitDoor{{.item = 27}}},

        // The spring
        {.scene = "main3"},
        {.scene = "zoom6", .room = "main3", .pickUp = PickUp{5}},
        {.scene = "zoom7", .room = "main3", .pickUp = PickUp{6}},
        {.scene = "zoom9", .room = "main3",
         .clip = CombinationLock{.state = "puzzle7", .answer = {5, 3, 6, 5}, .clue = "i6_hit"},
         .rewards = {{7}}, .closedWhen = {{"puzzle7", 2}}},
        {.scene = "zoom11", .room = "main3", .reveals = {{"puzzle29"}}, .closedWhen = {{"puzzle8"}}},
        {.scene = "zoom13", .room = "main3",
         .clip = CombinationLock{.state = "puzzle8", .answer = {6, 4, 5}, .clue = "puzzle34",
                                 .clueWhen = {{"puzzle28"}, {"puzzle29"}, {"puzzle30"}}},
         .rewards = {{8}}, .closedWhen = {{"puzzle8", 2}}},
        {.scene = "zoom17", .room = "main3", .pickUp = PickUp{12}},
        {.scene = "zoom18", .room = "main3", .pickUp = PickUp{13}},
        {.scene = "zoom19", .room = "main3",
         .clip = MultiItemTarget{.items = {2, 9, 10, 11, 12, 13}, .group = "puzzle14"},
         .rewards = {{14}}, .closedWhen = {{"puzzle14", 2}}},
        // Item 18 is a decoy that fits nowhere.
        {.scene = "zoom23", .room = "main3", .pickUp = PickUp{18}, .neverCloses = true},
        {.scene = "zoom26", .room = "main3", .reveals = {{"puzzle29"}}, .closedWhen = {{"puzzle21", 2}}},
        {.scene = "zoom28", .room = "main3", .pickUp = PickUp{22}},
        {.scene = "zoom32", .room = "main3",
         .clip = MultiItemTarget{.items = {23, 24}, .group = "puzzle25"},
         .rewards = {{25}}, .closedWhen = {{"puzzle25", 2}}},

        // Examine views
        {.scene = "iner1", .examines = {19, 20, 21, 22},
         .pieces = {{{"puzzle19", 2}}, {{"puzzle20"}}, {{"puzzle21", 2}}, {{"puzzle22"}}}},
        {.scene = "iner2", .examines = {25, 26},
         .reveals = {{.flag = "puzzle33", .when = {{"puzzle25", 2}, {"puzzle26"}}}},
         .pieces = {{{"puzzle25", 2}}, {{"puzzle26"}}}},
    };
}

// Tiles are numbered by rows of four, so tile 6 touches 2, 5, 7 and 10. The neighbour lists must
// stay symmetric, because only the list of the tile chosen first is consulted. The board merely
// exchanges pictures, so the goal can be reached only while both lists hold the same stock, here
// four each of pictures 1 to 4. With blank left at 0, any two neighbours may be exchanged.
NeighbourSwap::Rules tileWall() {
    return {
        .start = {1, 2, 3, 4,  1, 2, 3, 4,  1, 2, 3, 4,  1, 2, 3, 4},
        .goal  = {3, 2, 1, 4,  1, 4, 3, 2,  4, 1, 2, 3,  2, 3, 4, 1},
        .neighbours = {{2, 5},      {1, 3, 6},      {2, 4, 7},       {3, 8},
                       {1, 6, 9},   {2, 5, 7, 10},  {3, 6, 8, 11},   {4, 7, 12},
                       {5, 10, 13}, {6, 9, 11, 14}, {7, 10, 12, 15}, {8, 11, 16},
                       {9, 14},     {10, 13, 15},   {11, 14, 16},    {12, 15}},
    };
}

} // namespace

// Item numbers are positions in strInventoryObject, counted from 1, so a name inserted in the
// middle would shift every later item away from the scenes that use it. Names repeat, as with the
// four flutes, and cannot identify an item. Two lists need to be kept in step: usedUp names items
// 19 to 22 and 25 and 26 again, which puzzle62 and zoom34 also list under removes.
const Game& game1() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls don't build the tables again.
    static const Game game{
        .number = 1,
        .Game_Name = "Pellwick Hollow",
        .settings = {.playScreenOpening = PlayScreenOpening::banner,
                     .skipButtonTranslated = false,
                     .openButtonFrame = OpenButtonFrame::stateNumber,
                     .entryFrameInputOff = true},
        .variables = {"i2_hit1"},
        .strInventoryObject = {
            /*  1 */ "Chisel", "Insect", "Flute", "Flute", "Flute",
            /*  6 */ "Flute", "Symbol", "Symbol", "Insect", "Insect",
            /* 11 */ "Insect", "Insect", "Insect", "Symbol", "Symbol",
            /* 16 */ "Symbol", "Symbol", "Symbol", "Clue piece", "Clue piece",
            /* 21 */ "Clue piece", "Clue piece", "Eye", "Eye", "Clue piece",
            /* 26 */ "Clue piece", "Key"},
        .scenes = scenes(),
        .usedUp = {{.when = {{"puzzle62"}}, .items = {19, 20, 21, 22}},
                   {.when = {{"puzzle27"}}, .items = {25, 26}}},
        .puzzle61 = {.room = "main2", .host = "zoom24", .skipLink = SkipLink::moreGames, .resetThrough = "zoom36",
                     .deal = deals<RowSwap>()},
        .puzzle62 = {.room = "main1", .host = "zoom29",
                     .gate = {{"puzzle19"}, {"puzzle20"}, {"puzzle21"}, {"puzzle22"}},
                     .removes = {19, 20, 21, 22}, .skipLink = SkipLink::moreGames,
                     .deal = deals<NeighbourSwap>(tileWall())},
    };
    return game;
}
// clang-format on

} // namespace latchkey
