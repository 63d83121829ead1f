/*
 * Describes one whole game as data: its scenes, item names, flags and the rules of its two board
 * puzzles. scenes() lists rooms, close-ups and examine views, which are tied together by item
 * numbers and flag names rather than by calls: a flag named by one entry is the gate, clue or
 * closing condition of another. game8() joins that list with the inventory, the usedUp rules and
 * the boards from trellis() and cartwheel(). Since the links are plain strings and numbers, a
 * renamed flag or renumbered item must be changed in each place that uses it.
 */
#include "games/game8/game8.h"

#include "games/game1/neighbour_swap.h"
#include "games/game2/rotating_wheels.h"

namespace latchkey {
namespace {

// clang-format off
Condition knifeSpent() { return {{"i39_hit"}, {"i39_hit1"}}; }
// The screwdriver, item 5, serves twice: in "zoom6" and, under the flag i5_hit1, in "zoom19". Both
// targets take this condition as keptUntil and game8() takes it again for usedUp, so one
// definition keeps the three in step. knifeSpent() does the same for item 39 in "zoom3" and
// "zoom4".
Condition screwdriverSpent() { return {{"i5_hit"}, {"i5_hit1"}}; }

// One chain shows how entries connect. Item 1 comes from "zoom1", its examine view "iner1" names
// puzzle48, and that is the clue of the lock in "zoom2", which rewards 39 and 2. Item 39 then
// earns 3 and 4, whose view "iner2" names puzzle49, the gate of "zoom5". Where a reward shares its
// flag with the state, group or trigger of its own puzzle, closedWhen asks for the value 2, as
// with puzzle39; the other closing conditions name the flag alone. Items under removes appear
// again in usedUp, so edit both.
std::vector<Scene> scenes() {
    return {
        // The yard
        {.scene = "main1"},
        {.scene = "zoom1", .room = "main1", .pickUp = PickUp{1}},
        {.scene = "zoom6", .room = "main1",
         .clip = ItemTarget{.item = 5, .keptUntil = screwdriverSpent()},
         .rewards = {{6}}, .closedWhen = {{"puzzle6"}}},
        {.scene = "zoom9", .room = "main1", .clip = ItemTarget{.item = 7}, .closedWhen = {{"puzzle8"}}},
        {.scene = "zoom12", .room = "main1", .clip = ItemTarget{.item = 10},
         .rewards = {{11}, {40}}, .closedWhen = {{"puzzle11"}, {"puzzle40"}}},
        {.scene = "zoom13", .room = "main1", .pickUp = PickUp{12}},
        {.scene = "zoom21", .room = "main1",
         .clip = CombinationLock{.state = "puzzle19", .answer = {10, 7, 5, 9, 3}, .clue = "i16_hit"},
         .rewards = {{19}, {20}}, .closedWhen = {{"puzzle19", 2}, {"puzzle20"}}},
        {.scene = "zoom32", .room = "main1", .pickUp = PickUp{32}},
        {.scene = "zoom34", .room = "main1", .clip = ExitDoor{{.item = 38}}},

        // The workshop
        {.scene = "main2"},
        {.scene = "zoom2", .room = "main2",
         .clip = CombinationLock{.state = "puzzle39", .answer = {12, 5, 3, 7}, .clue = "puzzle48"},
         .removes = {1}, .rewards = {{39}, {2}}, .closedWhen = {{"puzzle39", 2}, {"puzzle2"}}},
        {.scene = "zoom3", .room = "main2",
         .clip = ItemTarget{.item = 39, .keptUntil = knifeSpent()},
         .rewards = {{3}}, .closedWhen = {{"puzzle3"}}},
        {.scene = "zoom4", .room = "main2",
         .clip = ItemTarget{.item = 39, .hit = "i39_hit1", .keptUntil = knifeSpent()},
         .rewards = {{4}}, .closedWhen = {{"puzzle4"}}},
        {.scene = "zoom7", .room = "main2", .pickUp = PickUp{34}},
        {.scene = "zoom15", .room = "main2", .pickUp = PickUp{14}},
        {.scene = "zoom28", .room = "main2",
         .clip = CombinationLock{.state = "puzzle28", .answer = {1, 3, 5, 8}, .clue = "puzzle53"},
         .removes = {27}, .rewards = {{28}}, .closedWhen = {{"puzzle28", 2}}},
        {.scene = "zoom29", .room = "main2", .clip = ItemTarget{.item = 18},
         .rewards = {{29}}, .closedWhen = {{"puzzle29"}}},

        // The barn. Its own zm19_mc takes the ladder, and from its second stop on holds the way up to "zoom19".
        {.scene = "main3", .clipName = "zm19_mc",
         .clip = StagedTarget{.stops = {{1, {17}, "i17_hit"}, {10, {}, "i5_hit1"}}},
         .hides = {{"zm19_mc", {{"puzzle18"}}}}},
        {.scene = "zoom5", .room = "main3",
         .clip = TapSequence{.state = "puzzle5", .buttons = 16, .presses = {9, 13, 10, 15, 11, 8, 7, 4, 3, 2, 1, 6},
                             .gate = {{"puzzle49"}}},
         .removes = {3, 4}, .rewards = {{5}}, .closedWhen = {{"puzzle5", 2}}},
        {.scene = "zoom17", .room = "main3", .clip = ItemTarget{.item = 15},
         .rewards = {{16}}, .closedWhen = {{"puzzle16"}}},
        {.scene = "zoom18", .room = "main3", .pickUp = PickUp{17}},
        {.scene = "zoom19", .room = "main3",
         .clip = ItemTarget{.item = 5, .hit = "i5_hit1", .keptUntil = screwdriverSpent()},
         .rewards = {{18}}},
        {.scene = "zoom20", .room = "main3", .clip = ItemTarget{.item = 16}, .closedWhen = {{"puzzle19"}}},
        {.scene = "zoom26", .room = "main3", .pickUp = PickUp{26}},
        {.scene = "zoom27", .room = "main3",
         .clip = MultiItemTarget{.items = {20, 25, 26}, .group = "puzzle27"},
         .rewards = {{27}}, .closedWhen = {{"puzzle27", 2}}},
        {.scene = "zoom31", .room = "main3", .pickUp = PickUp{31}},
        {.scene = "zoom33", .room = "main3",
         .clip = PuzzleEntry{.puzzle = 62, .items = {28, 30, 31, 32}, .trigger = "puzzle33", .done = "puzzle47"},
         .rewards = {{33}}, .closedWhen = {{"puzzle33", 2}}},

        // The glasshouse
        {.scene = "main4"},
        {.scene = "zoom8", .room = "main4",
         .clip = TapSequence{.state = "puzzle7", .buttons = 4,
                             .presses = {1, 1, 1, 1,  2, 2, 2, 2, 2,  3, 3, 3, 3,  4, 4}, .gate = {{"puzzle50"}}},
         .removes = {34}, .rewards = {{7}}, .closedWhen = {{"puzzle7", 2}}},
        {.scene = "zoom10", .room = "main4",
         .clip = CombinationLock{.state = "puzzle8", .answer = {4, 5, 2, 3, 1}, .clue = "i7_hit"},
         .rewards = {{8}}, .closedWhen = {{"puzzle8", 2}}},
        {.scene = "zoom11", .room = "main4", .clip = ItemTarget{.item = 8},
         .rewards = {{9}, {10}}, .closedWhen = {{"puzzle9"}, {"puzzle10"}}},
        {.scene = "zoom14", .room = "main4", .pickUp = PickUp{13}},
        {.scene = "zoom16", .room = "main4",
         .clip = PuzzleEntry{.puzzle = 61, .items = {11, 12, 13, 14}, .trigger = "puzzle15", .done = "puzzle46"},
         .rewards = {{15}}, .closedWhen = {{"puzzle15", 2}}},
        {.scene = "zoom22", .room = "main4",
         .clip = CombinationLock{.state = "puzzle21", .answer = {5, 4, 5, 3}, .clue = "puzzle51"},
         .removes = {2, 6, 9, 19}, .rewards = {{21}}, .closedWhen = {{"puzzle21", 2}}},
        {.scene = "zoom23", .room = "main4", .pickUp = PickUp{22}},
        {.scene = "zoom24", .room = "main4",
         .clip = TapSequence{.state = "puzzle23", .buttons = 4,
                             .presses = {1, 1, 1,  2, 2, 2, 2,  3, 3, 3, 3, 3, 3, 3,  4, 4}, .gate = {{"puzzle52"}}},
         .removes = {36}, .rewards = {{23}, {24}}, .closedWhen = {{"puzzle23", 2}, {"puzzle24"}}},
        {.scene = "zoom25", .room = "main4", .clip = ItemTarget{.item = 23},
         .rewards = {{25}}, .closedWhen = {{"puzzle25"}}},
        {.scene = "zoom30", .room = "main4", .pickUp = PickUp{30}},

        // Examine views
        {.scene = "iner1", .examines = {1}, .clip = Prop{"puzzle48"}},
        {.scene = "iner2", .examines = {3, 4},
         .reveals = {{.flag = "puzzle49", .when = {{"puzzle3"}, {"puzzle4"}}}},
         .pieces = {{{"puzzle3"}}, {{"puzzle4"}}}},
        {.scene = "iner3", .examines = {34}, .reveals = {{"puzzle50"}}},
        {.scene = "iner4", .examines = {2, 6, 9, 19},
         .reveals = {{.flag = "puzzle51", .when = {{"puzzle2"}, {"puzzle6"}, {"puzzle9"}, {"puzzle19", 2}}}},
         .pieces = {{{"puzzle2"}}, {{"puzzle6"}}, {{"puzzle9"}}, {{"puzzle19", 2}}}},
        {.scene = "iner5", .examines = {21}, .clip = Prop{"puzzle35"}, .rewards = {{35}}},
        {.scene = "iner6", .examines = {22}, .clip = ItemTarget{.item = 35}, .rewards = {{36}}},
        {.scene = "iner7", .examines = {36}, .clip = Prop{"puzzle52"}},
        {.scene = "iner8", .examines = {24}, .clip = Prop{"puzzle37"}, .rewards = {{37}}},
        {.scene = "iner9", .examines = {27}, .clip = Prop{"puzzle53"}},
        {.scene = "iner10", .examines = {29},
         .clip = StagedTarget{.stops = {{1, {37}, "i37_hit"}, {10, {33}, "i33_hit"}}, .group = "puzzle38"},
         .rewards = {{38}}},
        {.scene = "iner11", .examines = {40}, .clip = Prop{"puzzle54"}},
    };
}

// Places count from 1, and entry k of neighbours lists the places next to k. The table is
// symmetric, so a link must be added or taken out at both ends: 4 lists 7 and 7 lists 4. Places 1
// to 3 reach the rest only through 4, and 8 to 10 only through 7. Start and goal hold the same ten
// numbers; 3 and 7 already stand where the goal has them.
NeighbourSwap::Rules trellis() {
    return {
        .start = {10, 9, 3, 2, 1, 8, 7, 6, 5, 4},
        .goal  = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
        .neighbours = {{2, 4}, {1, 3, 4},           {2, 4}, {1, 2, 3, 5, 7}, {4, 6, 7},
                       {5, 7}, {4, 5, 6, 8, 9, 10}, {7, 9}, {7, 8, 10},      {7, 9}},
        .winDelay = 300ms,
        .handCursorWhileGated = true,
    };
}

// The first wheel is the ring of places 7 to 12; each of the six others joins place k to k + 6, as
// 1 to 7 or 6 to 12. Places 1 to 6 share no wheel with one another, so a piece can pass between
// two of them only by way of the ring. At the start 7 to 12 fill the first six places and 1 to 6
// the ring, the reverse of the goal, and no number is in its final place.
RotatingWheels::Rules cartwheel() {
    return {
        .wheels = {{7, 8, 9, 10, 11, 12}, {1, 7}, {2, 8}, {3, 9}, {4, 10}, {5, 11}, {6, 12}},
        .start = {12, 11, 10, 9, 7, 8,  6, 3, 2, 1, 5, 4},
        .goal  = {1, 2, 3, 4, 5, 6,  7, 8, 9, 10, 11, 12},
        .turnTime = 200ms,
    };
}

} // namespace

// The static object is built on the first call and shared by later ones. Item numbers in scenes()
// and usedUp count from 1 in strInventoryObject, as its margin shows: 5 is the screwdriver. Names
// repeat, such as the scrolls 1, 27 and 40, so the number tells items apart, and inserting a name
// in the middle would shift those after it. Each board's host matches a PuzzleEntry in scenes():
// "zoom16" names puzzle 61 and "zoom33" puzzle 62. Puzzle 61 is also gated by puzzle54, which
// belongs to the view of item 40.
const Game& game8() {
    static const Game game{
        .number = 8,
        .Game_Name = "Rustmoor Shed",
        .settings = {.introEndBanner = true, .clockBanner = true, .ending = Ending::promotionThenBanner},
        .variables = extendedVariables({"i39_hit1"}),
        .strInventoryObject = {
            /*  1 */ "Scroll", "Spanner", "CluePiece", "CluePiece", "ScrewDriver",
            /*  6 */ "Spanner", "Cloth", "Key", "Spanner", "Hammer",
            /* 11 */ "Symbol", "Symbol", "Symbol", "Symbol", "Axe",
            /* 16 */ "Scale", "Ladder", "HacksawBlade", "Spanner", "Wheel",
            /* 21 */ "FirstAID Box", "Cloves", "Chisel", "Fevikwik", "Wheel",
            /* 26 */ "Wheel", "Scroll", "Symbol", "KeyPiece", "Symbol",
            /* 31 */ "Symbol", "Symbol", "KeyPiece", "CluePaper", "Scissor",
            /* 36 */ "CluePaper", "Fevikwik", "Key", "Knife", "Scroll"},
        .scenes = scenes(),
        .usedUp = {{.when = knifeSpent(), .items = {39}},
                   {.when = screwdriverSpent(), .items = {5}},
                   {.when = {{"puzzle39"}}, .items = {1}},
                   {.when = {{"puzzle5"}}, .items = {3, 4}},
                   {.when = {{"puzzle7"}}, .items = {34}},
                   {.when = {{"puzzle21"}}, .items = {2, 6, 9, 19}},
                   {.when = {{"puzzle35", 2}}, .items = {21}},
                   {.when = {{"puzzle36"}}, .items = {22}},
                   {.when = {{"puzzle23"}}, .items = {36}},
                   {.when = {{"puzzle37", 2}}, .items = {24}},
                   {.when = {{"puzzle28"}}, .items = {27}},
                   {.when = {{"puzzle38", 2}}, .items = {29}},
                   {.when = {{"puzzle61"}}, .items = {40}}},
        .puzzle61 = {.room = "main4", .host = "zoom16", .gate = {{"puzzle54"}}, .removes = {40},
                     .deal = deals<NeighbourSwap>(trellis())},
        .puzzle62 = {.room = "main3", .host = "zoom33", .deal = deals<RotatingWheels>(cartwheel())},
    };
    // The reference stays valid until static objects are destroyed at exit, so callers need not
    // copy the game.
    return game;
}
// clang-format on

} // namespace latchkey
