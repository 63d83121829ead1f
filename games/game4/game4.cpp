/*
 * Lays out a game of three rooms whose two boards use classes that live with other games,
 * NeighbourSwap in game1 and RotatingWheels in game2. scenes() lists the views, star() and
 * squareWheels() give the rules of the boards, and game4() combines them with the settings, the
 * item names and the list of spent items. Progress passes between rows through flag names and item
 * numbers, so these have to match across the functions.
 */
#include "games/game4/game4.h"

#include "games/game1/neighbour_swap.h"
#include "games/game2/rotating_wheels.h"

namespace latchkey {
namespace {

// clang-format off
std::vector<Scene> scenes() {
    // Item 33 is marked reusable in zoom3 and kept until puzzle4, because its use there raises
    // i33_hit, the clue of the lock in zoom4, which then removes it. Item 3 comes from that same
    // lock but is needed only at the end, in iner4, where item 32 is examined and holds the exit
    // door. Item 32 closes a chain: items 23 to 26 give 27 in zoom30, 27 to 30 give 31 in zoom34,
    // and 31 gives 32 in zoom35. The sequence in zoom27 wants 3, 2, 4 and 4 presses of its
    // buttons, 13 in all.
    return {
        // The hall of columns
        {.scene = "main1"},
        {.scene = "zoom1", .room = "main1", .pickUp = PickUp{1}},
        {.scene = "zoom2", .room = "main1", .pickUp = PickUp{2}},
        {.scene = "zoom3", .room = "main1",
         .clip = ItemTarget{.item = 33, .keptUntil = {{"puzzle4"}}, .reusable = true},
         .closedWhen = {{"puzzle4"}}},
        {.scene = "zoom5", .room = "main1", .clip = ItemTarget{.item = 4}, .rewards = {{5}}, .closedWhen = {{"puzzle5"}}},
        {.scene = "zoom6", .room = "main1",
         .clip = CombinationLock{.state = "puzzle6", .answer = {3, 2, 5, 4}, .clue = "puzzle40"},
         .removes = {5}, .rewards = {{6}}, .closedWhen = {{"puzzle6", 2}}},
        {.scene = "zoom8", .room = "main1",
         .clip = CombinationLock{.state = "puzzle7", .answer = {3, 5, 7, 2}, .clue = "puzzle36"},
         .rewards = {{7}}, .closedWhen = {{"puzzle7", 2}}},
        {.scene = "zoom14", .room = "main1", .pickUp = PickUp{12}},
        {.scene = "zoom22", .room = "main1",
         .clip = CombinationLock{.state = "puzzle19", .answer = {2, 1, 4, 3}, .clue = "puzzle38"},
         .rewards = {{19}}, .closedWhen = {{"puzzle19", 2}}},
        {.scene = "zoom23", .room = "main1", .pickUp = PickUp{20}},
        {.scene = "zoom31", .room = "main1", .pickUp = PickUp{28}},
        {.scene = "zoom36", .room = "main1", .pickUp = PickUp{34}},

        // The burial chamber
        {.scene = "main2"},
        {.scene = "zoom4", .room = "main2",
         .clip = CombinationLock{.state = "puzzle4", .answer = {6, 10, 5, 7}, .clue = "i33_hit"},
         .removes = {33}, .rewards = {{4}, {3}}, .closedWhen = {{"puzzle4", 2}, {"puzzle3"}}},
        {.scene = "zoom10", .room = "main2", .clip = ItemTarget{.item = 8}, .rewards = {{9}}, .closedWhen = {{"puzzle9"}}},
        {.scene = "zoom11", .room = "main2", .clip = ItemTarget{.item = 9}, .closedWhen = {{"puzzle10"}}},
        {.scene = "zoom12", .room = "main2",
         .clip = CombinationLock{.state = "puzzle10", .answer = {5, 3, 4, 2}, .clue = "i9_hit"},
         .rewards = {{10}}, .closedWhen = {{"puzzle10", 2}}},
        {.scene = "zoom15", .room = "main2", .pickUp = PickUp{13}},
        {.scene = "zoom16", .room = "main2", .pickUp = PickUp{14}},
        {.scene = "zoom20", .room = "main2",
         .clip = MultiItemTarget{.items = {6, 7, 16, 17}, .group = "puzzle18"},
         .rewards = {{18}}, .closedWhen = {{"puzzle18", 2}}},
        {.scene = "zoom26", .room = "main2",
         .clip = PuzzleEntry{.puzzle = 62, .items = {18, 19, 20, 21, 22}, .trigger = "puzzle23", .done = "puzzle39"},
         .rewards = {{23}}, .closedWhen = {{"puzzle23", 2}}},
        {.scene = "zoom28", .room = "main2", .pickUp = PickUp{25}},
        {.scene = "zoom32", .room = "main2", .pickUp = PickUp{29}},

        // The treasury and its pool
        {.scene = "main3"},
        {.scene = "zoom7", .room = "main3", .reveals = {{"puzzle36"}}, .closedWhen = {{"puzzle7"}}},
        {.scene = "zoom9", .room = "main3", .pickUp = PickUp{8}},
        {.scene = "zoom13", .room = "main3",
         .clip = CombinationLock{.state = "puzzle11", .answer = {4, 12, 15, 14}, .clue = "puzzle42"},
         .removes = {10}, .rewards = {{11}, {35}}, .closedWhen = {{"puzzle11", 2}, {"puzzle35"}}},
        {.scene = "zoom17", .room = "main3", .pickUp = PickUp{15}},
        {.scene = "zoom18", .room = "main3",
         .clip = PuzzleEntry{.puzzle = 61, .items = {11, 12, 13, 14, 15}, .trigger = "puzzle16", .done = "puzzle37"},
         .removes = {35}, .rewards = {{16}}, .closedWhen = {{"puzzle16", 2}}},
        {.scene = "zoom19", .room = "main3", .pickUp = PickUp{17}},
        {.scene = "zoom21", .room = "main3", .reveals = {{"puzzle38"}}, .closedWhen = {{"puzzle19"}}},
        {.scene = "zoom24", .room = "main3", .pickUp = PickUp{21}},
        {.scene = "zoom25", .room = "main3", .pickUp = PickUp{22}},
        {.scene = "zoom27", .room = "main3",
         .clip = TapSequence{.state = "puzzle24", .buttons = 4, .presses = {1, 1, 1, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4},
                             .gate = {{"puzzle41"}}, .openDelay = 150ms},
         .removes = {34}, .rewards = {{24}}, .closedWhen = {{"puzzle24", 2}}},
        {.scene = "zoom29", .room = "main3", .pickUp = PickUp{26}},
        {.scene = "zoom30", .room = "main3",
         .clip = MultiItemTarget{.items = {23, 24, 25, 26}, .group = "puzzle27"},
         .rewards = {{27}}, .closedWhen = {{"puzzle27", 2}}},
        {.scene = "zoom33", .room = "main3", .pickUp = PickUp{30}},
        {.scene = "zoom34", .room = "main3",
         .clip = MultiItemTarget{.items = {27, 28, 29, 30}, .group = "puzzle31"},
         .rewards = {{31}}, .closedWhen = {{"puzzle31", 2}}},
        {.scene = "zoom35", .room = "main3", .clip = ItemTarget{.item = 31}, .rewards = {{32}}, .closedWhen = {{"puzzle32"}}},

        // Examine views
        {.scene = "iner1", .examines = {1}, .clip = ItemTarget{.item = 2}, .rewards = {{33}}},
        {.scene = "iner2", .examines = {5}, .clip = Prop{.state = "puzzle40"}},
        {.scene = "iner3", .examines = {34}, .clip = Prop{.state = "puzzle41"}},
        {.scene = "iner4", .examines = {32}, .clip = ExitDoor{{.item = 3}}},
        {.scene = "iner5", .examines = {10}, .reveals = {{"puzzle42"}}},
        {.scene = "iner6", .examines = {35}, .clip = Prop{.state = "puzzle43"}},
    };
}

// The odd tiles are the star's points, clockwise from the top; the even ones are the hexagon between them.
NeighbourSwap::Rules star() {
    // Each point has two links, to the hexagon tiles on either side of it. Within the hexagon,
    // besides its six sides, only three links exist: 2 to 10, 4 to 10 and 4 to 8. So 6 and 12 have
    // four neighbours, 2 and 8 have five, and 4 and 10 have six. Every link stands in the lists of
    // both its tiles and should be changed in both. start holds each number from 1 to 12 once, and
    // only 8 is already where goal wants it.
    return {
        .start = {12, 5, 10, 3, 11, 4, 2, 8, 1, 7, 9, 6},
        .goal  = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
        .neighbours = {{12, 2},  {1, 3, 12, 4, 10},
                       {2, 4},   {3, 2, 10, 8, 6, 5},
                       {4, 6},   {5, 4, 8, 7},
                       {6, 8},   {7, 6, 4, 10, 9},
                       {8, 10},  {9, 8, 4, 2, 12, 11},
                       {10, 12}, {11, 10, 2, 1}},
    };
}

// Two rows of four tiles; each wheel is a square of them.
RotatingWheels::Rules squareWheels() {
    // Button 1 carries the picture of cell 1 to 2, 2 to 6, 6 to 5 and 5 to 1, so 8 7 6 5 over 4 3
    // 2 1 becomes 4 8 6 5 over 3 7 2 1. No wheel runs backwards, but three more presses of the
    // same button undo one. Adjoining squares share two cells, such as 2 and 6, and pictures pass
    // along the rows through them.
    return {
        .wheels = {{1, 2, 6, 5}, {2, 3, 7, 6}, {3, 4, 8, 7}},
        .start = {8, 7, 6, 5,  4, 3, 2, 1},
        .goal  = {1, 2, 3, 4,  5, 6, 7, 8},
        .turnTime = 200ms,
    };
}

} // namespace

// The object is built during the first call and not at program start, and every caller shares it.
// It is const, so the progress of play has to be kept elsewhere.
const Game& game4() {
    // The names fill numbers 1 to 35, and the rows use puzzle36 to puzzle43, above them, for
    // clues, gates and finished boards; the 36 and 43 given to hitFlags are the ends of that
    // range. Board 61 waits for puzzle43, the state of iner6, which examines item 35 from zoom13.
    // Board 62 has no gate, but its entry in zoom26 asks for item 18, which needs item 16 from
    // zoom18, the host of board 61, so 61 is played first.
    static const Game game{
        .number = 4,
        .Game_Name = "Brindle Vault",
        .settings = {.playScreenOpening = PlayScreenOpening::banner,
                     .skipButtonTranslated = false,
                     .exitDoorKind = ExitDoorKind::onePass},
        .variables = hitFlags(36, 43, {"i2_hit1"}),
        .strInventoryObject = {
            /*  1 */ "Lence", "Stick", "Key", "ScrewDriver", "Clue Paper",
            /*  6 */ "Symbol", "Symbol", "Bowl", "Bowl", "Rod",
            /* 11 */ "Ball", "Ball", "Ball", "Ball", "Ball",
            /* 16 */ "Symbol", "Symbol", "Symbol", "Symbol", "Symbol",
            /* 21 */ "Symbol", "Symbol", "Stone", "Stone", "Stone",
            /* 26 */ "Stone", "Statue", "Statue", "Statue", "Statue",
            /* 31 */ "Snake", "Box", "Magnifier", "Scroll", "Clue Paper"},
        .scenes = scenes(),
        .usedUp = {{.when = {{"puzzle11"}}, .items = {10}},
                   {.when = {{"puzzle6"}}, .items = {5}},
                   {.when = {{"puzzle24"}}, .items = {34}},
                   {.when = {{"puzzle33"}}, .items = {1}},
                   {.when = {{"puzzle4"}}, .items = {33}, .otherwiseShown = true}},
        .puzzle61 = {.room = "main3", .host = "zoom18", .gate = {{"puzzle43"}}, .skipLink = SkipLink::moreGames,
                     .deal = deals<NeighbourSwap>(star())},
        .puzzle62 = {.room = "main2", .host = "zoom26", .skipLink = SkipLink::moreGames,
                     .deal = deals<RotatingWheels>(squareWheels())},
    };
    return game;
}
// clang-format on

} // namespace latchkey
