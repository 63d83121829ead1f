/*
 * Supplies the data of a four-room game as one constant record, with its scenes, inventory names,
 * used-up items and two boards. Scenes depend on each other through flag strings: one entry names
 * a flag that another takes as its clue, gate or closing condition, often in a different room.
 * scenes() holds that web, beadDish() the rules of the wheel board, and game10() joins them with
 * the sliding-block board, which needs no rules of its own. A flag or item number changed in one
 * entry has to be changed in all the others that use it.
 */
#include "games/game10/game10.h"

#include "games/game10/sliding_blocks.h"
#include "games/game2/rotating_wheels.h"

namespace latchkey {
namespace {

// clang-format off
std::vector<Scene> scenes() {
    // Item 6 is left out because it is the pencil, which iner5 uses on item 9. The list serves
    // both as what iner4 examines and as what zoom8 removes, so the two cannot drift apart. The
    // usedUp row for "puzzle9" spells out the same four numbers separately and must be changed
    // along with it.
    const Items brushes{3, 4, 5, 7};
    // Shared by iner12, which examines these items, and zoom28, which removes them. The "puzzle28"
    // row of usedUp repeats the numbers by hand.
    const Items paints{25, 26, 27};
    // Brushes 4, 5 and 7 are tested at 2 because their flags are also the states of the locks that
    // give them. Brush 3 is the second reward of zoom2, whose state is "puzzle2", so its flag is
    // tested without a value. iner4 uses the whole condition twice: as the requirement for
    // revealing "puzzle48", the clue of the lock in zoom8, and for its fifth piece, after one
    // piece for each brush in the order of the items.
    const Condition allBrushes{{"puzzle3"}, {"puzzle4", 2}, {"puzzle5", 2}, {"puzzle7", 2}};
    // Paint 26 is picked up in zoom26 and has no lock, hence no value beside its flag; 25 and 27
    // are rewards whose flags double as a lock's state and a target's group. In iner12 the
    // condition both selects the fourth piece and arms the prop. That prop's state, "puzzle50", is
    // the clue for zoom28, so the lock there depends on all three paints.
    const Condition allPaints{{"puzzle25", 2}, {"puzzle26"}, {"puzzle27", 2}};
    // To follow a dependency, search for its flag. Item 1 leads to the prop in iner1, which
    // rewards item 30; examining 30 in iner2 reveals "puzzle46", the gate of the tap sequence in
    // zoom2, and that rewards 2 and 3. Where a scene gives two items, closedWhen lists both flags,
    // with 2 only for the one that is the scene's own state or trigger, as in zoom5 with
    // {"puzzle5", 2} and {"puzzle6"}. The presses of a tap sequence are button numbers from 1, so
    // none may exceed its buttons.
    return {
        // The gallery
        {.scene = "main1"},
        {.scene = "zoom1", .room = "main1", .pickUp = PickUp{1}},
        {.scene = "zoom3", .room = "main1",
         .clip = CombinationLock{.state = "puzzle4", .answer = {9, 2, 4, 7, 3}, .clue = "puzzle47"},
         .removes = {2}, .rewards = {{4}}, .closedWhen = {{"puzzle4", 2}}},
        {.scene = "zoom5", .room = "main1",
         .clip = CombinationLock{.state = "puzzle5", .answer = {8, 3, 5, 7}, .clue = "puzzle41"},
         .rewards = {{5}, {6}}, .closedWhen = {{"puzzle5", 2}, {"puzzle6"}}},
        {.scene = "zoom13", .room = "main1", .pickUp = PickUp{13}},
        {.scene = "zoom22", .room = "main1", .pickUp = PickUp{23}},
        {.scene = "zoom24", .room = "main1", .clip = ItemTarget{.item = 24}, .closedWhen = {{"puzzle25"}}},
        {.scene = "zoom27", .room = "main1",
         .clip = MultiItemTarget{.items = {8, 14, 17, 32}, .group = "puzzle27"},
         .rewards = {{27}}, .closedWhen = {{"puzzle27", 2}}},
        {.scene = "zoom30", .room = "main1", .clip = ExitDoor{{.item = 29}}},
        {.scene = "zoom31", .room = "main1", .pickUp = PickUp{35}},

        // The atelier
        {.scene = "main2"},
        {.scene = "zoom2", .room = "main2",
         .clip = TapSequence{.state = "puzzle2", .buttons = 16,
                             .presses = {4, 3, 2, 8, 7, 6, 1, 5, 9, 10, 11, 12, 15, 14, 13}, .gate = {{"puzzle46"}}},
         .removes = {30}, .rewards = {{2}, {3}}, .closedWhen = {{"puzzle2", 2}, {"puzzle3"}}},
        {.scene = "zoom12", .room = "main2", .pickUp = PickUp{33}},
        {.scene = "zoom14", .room = "main2",
         .clip = CombinationLock{.state = "puzzle14", .answer = {6, 2, 3, 4, 5}, .clue = "i12_hit"},
         .rewards = {{14}, {15}}, .closedWhen = {{"puzzle14", 2}, {"puzzle15"}}},
        {.scene = "zoom15", .room = "main2", .clip = ItemTarget{.item = 15}, .closedWhen = {{"puzzle16"}}},
        {.scene = "zoom16", .room = "main2",
         .clip = CombinationLock{.state = "puzzle16", .answer = {6, 4, 2, 8}, .clue = "i15_hit"},
         .rewards = {{16}}, .closedWhen = {{"puzzle16", 2}}},
        {.scene = "zoom18", .room = "main2", .reveals = {{"puzzle44"}}, .closedWhen = {{"puzzle19"}}},
        {.scene = "zoom26", .room = "main2", .pickUp = PickUp{26}},

        // The pigment room
        {.scene = "main3"},
        {.scene = "zoom4", .room = "main3", .reveals = {{"puzzle41"}}, .closedWhen = {{"puzzle5"}}},
        {.scene = "zoom9", .room = "main3",
         .clip = CombinationLock{.state = "puzzle10", .answer = {3, 1, 2}, .clue = "i6_hit"},
         .removes = {9}, .rewards = {{10}}, .closedWhen = {{"puzzle10", 2}}},
        {.scene = "zoom10", .room = "main3", .clip = ItemTarget{.item = 10},
         .rewards = {{11}}, .closedWhen = {{"puzzle11"}}},
        {.scene = "zoom17", .room = "main3",
         .clip = PuzzleEntry{.puzzle = 61, .items = {33, 34, 35, 36, 37}, .trigger = "puzzle17", .done = "puzzle43"},
         .rewards = {{17}, {18}}, .closedWhen = {{"puzzle17", 2}, {"puzzle18"}}},
        {.scene = "zoom20", .room = "main3", .pickUp = PickUp{21}},
        {.scene = "zoom21", .room = "main3", .pickUp = PickUp{22}},
        {.scene = "zoom25", .room = "main3",
         .clip = CombinationLock{.state = "puzzle25", .answer = {2, 4, 6, 8, 10, 12}, .clue = "i24_hit"},
         .rewards = {{25}}, .closedWhen = {{"puzzle25", 2}}},
        {.scene = "zoom28", .room = "main3",
         .clip = CombinationLock{.state = "puzzle28", .answer = {4, 3, 5}, .clue = "puzzle50"},
         .removes = paints, .rewards = {{28}}, .closedWhen = {{"puzzle28", 2}}},
        {.scene = "zoom32", .room = "main3", .pickUp = PickUp{36}},

        // The roof terrace
        {.scene = "main4"},
        {.scene = "zoom6", .room = "main4", .reveals = {{"puzzle42"}}, .closedWhen = {{"puzzle7"}}},
        {.scene = "zoom7", .room = "main4",
         .clip = CombinationLock{.state = "puzzle7", .answer = {7, 6, 5, 2, 3, 4}, .clue = "puzzle42"},
         .rewards = {{7}, {8}}, .closedWhen = {{"puzzle7", 2}, {"puzzle8"}}},
        {.scene = "zoom8", .room = "main4",
         .clip = CombinationLock{.state = "puzzle9", .answer = {2, 5, 3, 4}, .clue = "puzzle48"},
         .removes = brushes, .rewards = {{9}}, .closedWhen = {{"puzzle9", 2}}},
        {.scene = "zoom11", .room = "main4",
         .clip = TapSequence{.state = "puzzle12", .buttons = 5,
                             .presses = {1, 1, 1, 1, 1, 1, 1,  2, 2, 2, 2,  3, 3, 3, 3, 3, 3, 3, 3,
                                         4, 4, 4,  5, 5, 5, 5, 5, 5, 5, 5},
                             .gate = {{"i31_hit"}}},
         .removes = {38}, .rewards = {{12}}, .closedWhen = {{"puzzle12", 2}}},
        {.scene = "zoom19", .room = "main4",
         .clip = CombinationLock{.state = "puzzle19", .answer = {2, 3, 4, 5}, .clue = "puzzle44"},
         .rewards = {{19}, {20}}, .closedWhen = {{"puzzle19", 2}, {"puzzle20"}}},
        {.scene = "zoom23", .room = "main4",
         .clip = PuzzleEntry{.puzzle = 62, .items = {19, 21, 22, 23}, .trigger = "puzzle24", .done = "puzzle45"},
         .rewards = {{24}}, .closedWhen = {{"puzzle24", 2}}},
        {.scene = "zoom29", .room = "main4",
         .clip = TapSequence{.state = "puzzle29", .buttons = 2,
                             .presses = {1, 2, 1, 2, 2, 1, 1, 2, 2, 1, 2}, .gate = {{"puzzle49"}}},
         .removes = {28}, .rewards = {{29}}, .closedWhen = {{"puzzle29", 2}}},
        {.scene = "zoom33", .room = "main4", .pickUp = PickUp{37}},
        {.scene = "zoom34", .room = "main4", .pickUp = PickUp{38}},

        // Examine views
        {.scene = "iner1", .examines = {1}, .clip = Prop{.state = "puzzle30"}, .rewards = {{30}}},
        {.scene = "iner2", .examines = {30}, .reveals = {{"puzzle46"}}},
        {.scene = "iner3", .examines = {2}, .clip = Prop{.state = "puzzle47"}},
        {.scene = "iner4", .examines = brushes,
         .reveals = {{.flag = "puzzle48", .when = allBrushes}},
         .pieces = {{{"puzzle3"}}, {{"puzzle4", 2}}, {{"puzzle5", 2}}, {{"puzzle7", 2}}, allBrushes}},
        {.scene = "iner5", .examines = {9}, .clip = ItemTarget{.item = 6}},
        {.scene = "iner6", .examines = {11}, .clip = Prop{.state = "puzzle31"}, .rewards = {{31}}},
        {.scene = "iner7", .examines = {38}, .clip = ItemTarget{.item = 31}},
        {.scene = "iner8", .examines = {13}, .clip = ItemTarget{.item = 12}},
        {.scene = "iner9", .examines = {16}, .clip = Prop{.state = "puzzle34"}, .rewards = {{34}}},
        {.scene = "iner10", .examines = {20}, .clip = ItemTarget{.item = 18}, .rewards = {{32}}},
        {.scene = "iner11", .examines = {28}, .reveals = {{"puzzle49"}}},
        {.scene = "iner12", .examines = paints,
         .pieces = {{{"puzzle25", 2}}, {{"puzzle26"}}, {{"puzzle27", 2}}, allPaints},
         .clip = Prop{.state = "puzzle50", .armedWhen = allPaints}},
    };
}

// A hexagon of 37 beads. Each wheel is two neighbours of a row and the bead below them.
RotatingWheels::Rules beadDish() {
    // The rows hold 4, 5, 6, 7, 6, 5 and 4 beads, so they begin at 1, 5, 10, 16, 23, 29 and 34.
    // The third bead of a wheel is the one that touches both others from below: for 10 and 11 it
    // is 17, and for 16 and 17, where the rows begin to shrink, 23. The goal gives each row one
    // number, 1 to 7 from the top. Start and goal hold equal stocks, from four 1s and five 2s up
    // to seven 4s and down to four 7s, so an edit to one list must keep that match.
    return {
        .wheels = {{1, 2, 6},    {2, 3, 7},    {3, 4, 8},
                   {5, 6, 11},   {6, 7, 12},   {7, 8, 13},   {8, 9, 14},
                   {10, 11, 17}, {11, 12, 18}, {12, 13, 19}, {13, 14, 20}, {14, 15, 21},
                   {16, 17, 23}, {17, 18, 24}, {18, 19, 25}, {19, 20, 26}, {20, 21, 27}, {21, 22, 28},
                   {23, 24, 29}, {24, 25, 30}, {25, 26, 31}, {26, 27, 32}, {27, 28, 33},
                   {29, 30, 34}, {30, 31, 35}, {31, 32, 36}, {32, 33, 37}},
        .start = {1, 2, 3, 4,  5, 6, 7, 1, 2,  3, 4, 5, 6, 7, 1,  2, 3, 4, 5, 6, 7, 1,
                  2, 3, 4, 5, 6, 7,  2, 3, 4, 5, 6,  3, 4, 5, 4},
        .goal  = {1, 1, 1, 1,  2, 2, 2, 2, 2,  3, 3, 3, 3, 3, 3,  4, 4, 4, 4, 4, 4, 4,
                  5, 5, 5, 5, 5, 5,  6, 6, 6, 6, 6,  7, 7, 7, 7},
        .turnTime = 200ms,
    };
}

} // namespace

// Item numbers count from 1 through strInventoryObject, up to 38, so new names belong at the end.
// Each item that a scene removes appears again in usedUp, under the flag of the step that consumes
// it: zoom9 removes 9 and has state "puzzle10", and usedUp pairs "puzzle10" with 9. Some items,
// such as 1 and 11, which are opened in examine views, are listed in usedUp alone.
const Game& game10() {
    // One record is built on the first call and shared by all callers, which hold a reference to
    // constant data that lasts until the program ends.
    static const Game game{
        .number = 10,
        .Game_Name = "Easelgate Studio",
        .settings = {.introEndBanner = true,
                     .clockBanner = true,
                     .usedUpOnDownArrow = true,
                     .ending = Ending::promotionThenBanner},
        .variables = extendedVariables(),
        .strInventoryObject = {
            /*  1 */ "Dustbin", "Book", "Brush", "Brush", "Brush",
            /*  6 */ "Pencil", "Brush", "Symbol", "Sharpener", "ScrewDriver",
            /* 11 */ "INK bottle", "Spray", "FlowerPot", "Symbol", "Eraser",
            /* 16 */ "Pouch", "Symbol", "Key", "Symbol", "Box",
            /* 21 */ "Symbol", "Symbol", "Symbol", "Towel", "Paint",
            /* 26 */ "Paint", "Paint", "Paste", "Key", "CluePaper",
            /* 31 */ "INK", "Symbol", "Symbol", "Symbol", "Symbol",
            /* 36 */ "Symbol", "Symbol", "Paper"},
        .scenes = scenes(),
        .usedUp = {{.when = {{"puzzle30", 2}}, .items = {1}},
                   {.when = {{"puzzle2"}}, .items = {30}},
                   {.when = {{"puzzle4"}}, .items = {2}},
                   {.when = {{"puzzle9"}}, .items = {3, 4, 5, 7}},
                   {.when = {{"puzzle10"}}, .items = {9}},
                   {.when = {{"puzzle31", 2}}, .items = {11}},
                   {.when = {{"puzzle12"}}, .items = {38}},
                   {.when = {{"puzzle34", 2}}, .items = {16}},
                   {.when = {{"puzzle14"}}, .items = {13}},
                   {.when = {{"puzzle32"}}, .items = {20}},
                   {.when = {{"puzzle29"}}, .items = {28}},
                   {.when = {{"puzzle28"}}, .items = {25, 26, 27}}},
        .puzzle61 = {.room = "main3", .host = "zoom17", .locksAtWin = true, .deal = deals<SlidingBlocks>()},
        .puzzle62 = {.room = "main4", .host = "zoom23", .deal = deals<RotatingWheels>(beadDish())},
    };
    return game;
}
// clang-format on

} // namespace latchkey
