/*
 * Sets up a game of four rooms and the close views of its items, purely as data. Flags carry the
 * progress: one row raises a flag, and others read it as clue, gate or closing condition. scenes()
 * says where items come from and where they are used, usedUp() when they leave for good, and
 * buttonBoard() gives the layout of one of the two boards. game3() joins these parts, so item
 * numbers and flag names must agree between them.
 */
#include "games/game3/game3.h"

#include "games/game3/slide_into_blank.h"
#include "games/game3/sliding_maze.h"

namespace latchkey {
namespace {

// clang-format off
Condition brushUsedTwice() { return {{"i1_hit"}, {"i1_hit1"}}; }
// Item 7 serves in iner3, which raises i7_hit, and in iner8, which names i7_hit1 as its flag. The
// two uses are independent, since the items examined there, 17 and 8, are both plain pick-ups, so
// the scissor must outlast whichever use comes first. The brush, item 1, is shared in the same way
// by zoom3 and zoom12.
Condition scissorUsedTwice() { return {{"i7_hit"}, {"i7_hit1"}}; }

// Each of the 45 items has exactly one row that gives it, by pickUp or by rewards. Keep the flags
// in step when a reward moves: zoom14 tests puzzle14 at 2, because that is also its group, but
// puzzle13 bare, and iner10 likewise asks for puzzle9 and puzzle11 at 2 beside the bare puzzle13
// and puzzle15. C++ wants designated fields in the order of their declaration, and a field left
// out takes its default.
std::vector<Scene> scenes() {
    // The lock in zoom20 gives no item. Its state, puzzle60, is the gate of the tap sequence in
    // zoom21 instead, and zoom20 closes on puzzle20, the state of that sequence. In zoom32 the
    // clue is puzzle63, which no row reveals; clueWhen ties it to i28_hit from zoom30 and puzzle49
    // from zoom31. The 18 presses of zoom11 are three rounds in which each of the six buttons
    // comes once, in a different order each round. zoom13 wants 6, 2, 3 and 1 presses of its four
    // buttons, 12 in all.
    return {
        // The arcade
        {.scene = "main1"},
        {.scene = "zoom8", .room = "main1", .pickUp = PickUp{6}},
        {.scene = "zoom14", .room = "main1",
         .clip = MultiItemTarget{.items = {10, 12, 38}, .group = "puzzle14"},
         .rewards = {{14}, {13}}, .closedWhen = {{"puzzle14", 2}, {"puzzle13"}}},
        {.scene = "zoom20", .room = "main1",
         .clip = CombinationLock{.state = "puzzle60", .answer = {3, 2, 5, 7}, .clue = "puzzle58"},
         .removes = {19, 41}, .closedWhen = {{"puzzle20"}}},
        {.scene = "zoom23", .room = "main1", .pickUp = PickUp{22}},
        {.scene = "zoom24", .room = "main1", .pickUp = PickUp{23}},
        {.scene = "zoom32", .room = "main1",
         .clip = CombinationLock{.state = "puzzle29", .answer = {6, 9, 7, 3}, .clue = "puzzle63",
                                 .clueWhen = {{"i28_hit"}, {"puzzle49"}}},
         .rewards = {{29}}, .closedWhen = {{"puzzle29", 2}}},
        {.scene = "zoom33", .room = "main1", .pickUp = PickUp{30}},
        {.scene = "zoom38", .room = "main1", .clip = ExitDoor{{.item = 29}}},

        // The showroom
        {.scene = "main2"},
        {.scene = "zoom2", .room = "main2",
         .clip = CombinationLock{.state = "puzzle1", .answer = {3, 2, 4, 5}, .clue = "puzzle46"},
         .rewards = {{1}}, .closedWhen = {{"puzzle1", 2}}},
        {.scene = "zoom4", .room = "main2",
         .clip = CombinationLock{.state = "puzzle2", .answer = {2, 5, 4, 3}, .clue = "i1_hit"},
         .rewards = {{2}, {43}}, .closedWhen = {{"puzzle2", 2}, {"puzzle43"}}},
        {.scene = "zoom7", .room = "main2", .clip = ItemTarget{.item = 37},
         .rewards = {{5}}, .closedWhen = {{"puzzle5"}}},
        {.scene = "zoom13", .room = "main2",
         .clip = TapSequence{.state = "puzzle11", .buttons = 4, .presses = {1, 1, 1, 1, 1, 1, 2, 2, 3, 3, 3, 4},
                             .gate = {{"i1_hit1"}}},
         .rewards = {{11}, {12}}, .closedWhen = {{"puzzle11", 2}, {"puzzle12"}}},
        {.scene = "zoom16", .room = "main2",
         .clip = CombinationLock{.state = "puzzle16", .answer = {8, 6, 4, 2}, .clue = "puzzle57"},
         .removes = {9, 11, 13, 15}, .rewards = {{16}}, .closedWhen = {{"puzzle16", 2}}},
        {.scene = "zoom19", .room = "main2", .pickUp = PickUp{19}},
        {.scene = "zoom25", .room = "main2", .pickUp = PickUp{24}},
        {.scene = "zoom30", .room = "main2", .clip = ItemTarget{.item = 28}, .closedWhen = {{"puzzle29"}}},
        {.scene = "zoom34", .room = "main2", .pickUp = PickUp{31}},

        // The workshop
        {.scene = "main3"},
        {.scene = "zoom5", .room = "main3",
         .clip = CombinationLock{.state = "puzzle3", .answer = {2, 4, 2, 3, 1}, .clue = "puzzle52"},
         .removes = {2}, .rewards = {{3}}, .closedWhen = {{"puzzle3", 2}}},
        {.scene = "zoom6", .room = "main3", .pickUp = PickUp{4}},
        {.scene = "zoom9", .room = "main3",
         .clip = CombinationLock{.state = "puzzle7", .answer = {2, 3, 4, 1}, .clue = "puzzle53"},
         .removes = {39}, .rewards = {{7}}, .closedWhen = {{"puzzle7", 2}}},
        {.scene = "zoom10", .room = "main3", .pickUp = PickUp{8}},
        {.scene = "zoom11", .room = "main3",
         .clip = TapSequence{.state = "puzzle9", .buttons = 6,
                             .presses = {1, 4, 5, 2, 3, 6,  2, 1, 4, 3, 6, 5,  1, 4, 2, 3, 6, 5},
                             .gate = {{"puzzle54"}}, .openDelay = 490ms},
         .removes = {40}, .rewards = {{9}, {10}}, .closedWhen = {{"puzzle9", 2}, {"puzzle10"}}},
        {.scene = "zoom12", .room = "main3",
         .clip = ItemTarget{.item = 1, .hit = "i1_hit1", .keptUntil = brushUsedTwice()}, .closedWhen = {{"puzzle11"}}},
        {.scene = "zoom15", .room = "main3", .pickUp = PickUp{15}},
        {.scene = "zoom21", .room = "main3",
         .clip = TapSequence{.state = "puzzle20", .buttons = 9, .presses = {2, 1, 3, 7, 5, 8, 4, 6, 9},
                             .gate = {{"puzzle60"}}},
         .rewards = {{20}}, .closedWhen = {{"puzzle20", 2}}},
        {.scene = "zoom26", .room = "main3", .pickUp = PickUp{25}},
        {.scene = "zoom28", .room = "main3",
         .clip = PuzzleEntry{.puzzle = 61, .items = {16, 22, 23, 24, 25, 26}, .trigger = "puzzle27", .done = "puzzle48"},
         .rewards = {{27}, {45}}, .closedWhen = {{"puzzle27", 2}, {"puzzle45"}}},
        {.scene = "zoom35", .room = "main3", .pickUp = PickUp{32}},

        // The stockroom
        {.scene = "main4"},
        {.scene = "zoom1", .room = "main4", .reveals = {{"puzzle46"}}, .closedWhen = {{"puzzle1"}}},
        {.scene = "zoom3", .room = "main4",
         .clip = ItemTarget{.item = 1, .keptUntil = brushUsedTwice()}, .closedWhen = {{"puzzle2"}}},
        {.scene = "zoom17", .room = "main4", .pickUp = PickUp{17}},
        {.scene = "zoom18", .room = "main4",
         .clip = CombinationLock{.state = "puzzle18", .answer = {5, 7, 3, 9}, .clue = "puzzle64"},
         .removes = {14}, .rewards = {{18}}, .closedWhen = {{"puzzle18", 2}}},
        {.scene = "zoom22", .room = "main4", .clip = ItemTarget{.item = 20},
         .rewards = {{21}}, .closedWhen = {{"puzzle21"}}},
        {.scene = "zoom27", .room = "main4", .pickUp = PickUp{26}},
        {.scene = "zoom29", .room = "main4",
         .clip = MultiItemTarget{.items = {21, 27, 34}, .group = "puzzle28"},
         .rewards = {{28}}, .closedWhen = {{"puzzle28", 2}}},
        {.scene = "zoom31", .room = "main4", .reveals = {{"puzzle49"}}, .closedWhen = {{"puzzle29"}}},
        {.scene = "zoom36", .room = "main4", .pickUp = PickUp{33}},
        {.scene = "zoom37", .room = "main4",
         .clip = PuzzleEntry{.puzzle = 62, .items = {30, 31, 32, 33}, .trigger = "puzzle34", .done = "puzzle51"},
         .rewards = {{34}}, .closedWhen = {{"puzzle34", 2}}},
        {.scene = "zoom39", .room = "main4", .pickUp = PickUp{44}, .neverCloses = true},

        // Examine views
        {.scene = "iner1", .examines = {2}, .reveals = {{"puzzle52"}}},
        {.scene = "iner2", .examines = {4}, .clip = Prop{"puzzle35"}, .rewards = {{35}}},
        {.scene = "iner3", .examines = {17},
         .clip = ItemTarget{.item = 7, .keptUntil = scissorUsedTwice()}, .rewards = {{36}}},
        {.scene = "iner4", .examines = {3}, .clip = ItemTarget{.item = 35}, .rewards = {{37}}},
        {.scene = "iner5", .examines = {42}, .clip = Prop{"puzzle38"}, .rewards = {{38}}},
        {.scene = "iner6", .examines = {6}, .clip = ItemTarget{.item = 43}, .rewards = {{39}}},
        {.scene = "iner7", .examines = {39}, .clip = Prop{"puzzle53"}},
        {.scene = "iner8", .examines = {8},
         .clip = ItemTarget{.item = 7, .hit = "i7_hit1", .keptUntil = scissorUsedTwice()}, .rewards = {{40}}},
        {.scene = "iner9", .examines = {40}, .reveals = {{"puzzle54"}}},
        {.scene = "iner10", .examines = {9, 11, 13, 15},
         .reveals = {{.flag = "puzzle57", .when = {{"puzzle9", 2}, {"puzzle11", 2}, {"puzzle13"}, {"puzzle15"}}}},
         .pieces = {{{"puzzle9", 2}}, {{"puzzle11", 2}}, {{"puzzle13"}}, {{"puzzle15"}}}},
        {.scene = "iner11", .examines = {18}, .clip = ItemTarget{.item = 36}, .rewards = {{41}}},
        {.scene = "iner12", .examines = {19, 41},
         .reveals = {{.flag = "puzzle58", .when = {{"puzzle19"}, {"puzzle41"}}}},
         .pieces = {{{"puzzle19"}}, {{"puzzle41"}}}},
        {.scene = "iner13", .examines = {5}, .pickUp = PickUp{42}},
        {.scene = "iner14", .examines = {44}, .clip = Prop{"puzzle55"}},
        {.scene = "iner15", .examines = {45}, .clip = Prop{"puzzle56"}},
        {.scene = "iner16", .examines = {14}, .reveals = {{"puzzle64"}}},
    };
}

// An item leaves for one of three reasons: a lock, tap sequence or board consumes it, its second
// use is over, or an examine view has turned it into a reward. Items of the first kind are also
// named in the removes of that view or board, as 2 is in zoom5 and 44 in board 61, so both places
// have to change together.
std::vector<UsedUp> usedUp() {
    // Item 17 is spent on the bare puzzle36, the flag of a reward from an item target. Item 4
    // waits for puzzle35 at 2, because puzzle35 is both the state of the Prop in iner2 and the
    // number of its reward; the same holds for item 42 and puzzle38 in iner5. The four boots 9,
    // 11, 13 and 15 go together, once the lock in zoom16 has used them.
    return {
        {.when = {{"puzzle18"}},    .items = {14}},
        {.when = brushUsedTwice(),   .items = {1}},
        {.when = scissorUsedTwice(), .items = {7}},
        {.when = {{"puzzle62"}},    .items = {45}},
        {.when = {{"puzzle61"}},    .items = {44}},
        {.when = {{"puzzle3"}},     .items = {2}},
        {.when = {{"puzzle35", 2}}, .items = {4}},
        {.when = {{"puzzle36"}},    .items = {17}},
        {.when = {{"puzzle37"}},    .items = {3}},
        {.when = {{"puzzle38", 2}}, .items = {42}},
        {.when = {{"puzzle39"}},    .items = {6}},
        {.when = {{"puzzle7"}},     .items = {39}},
        {.when = {{"puzzle40"}},    .items = {8}},
        {.when = {{"puzzle9"}},     .items = {40}},
        {.when = {{"puzzle16"}},    .items = {9, 11, 13, 15}},
        {.when = {{"puzzle41"}},    .items = {18}},
        {.when = {{"puzzle60"}},    .items = {19, 41}},
        {.when = {{"puzzle42"}},    .items = {5}},
    };
}

// Node 1 is the hub, linked to 2, 3, 4, 5, 6 and 10, and node 6 is a second one that also reaches
// 7, 8 and 9. Every link stands in the lists of both its nodes, as 9 and 10 name each other. A
// link entered in one list only would let a picture slide along it one way and not back.
SlideIntoBlank::Rules buttonBoard() {
    // start holds each frame from 1 to 10 once, and frame 1 is the blank, so node 5 is empty at
    // first. Only nodes 1, 4 and 6 can move then: pressing 4 carries picture 8 to node 5 and
    // empties node 4. Since a solved board shows frame k at node k, the blank has to end at node
    // 1. Node 10 begins with its right picture already.
    return {
        .start = {2, 5, 6, 8, 1, 3, 4, 9, 7, 10},
        .neighbours = {{2, 3, 4, 5, 6, 10}, {3, 1}, {4, 2, 1}, {5, 3, 1},  {4, 6, 1},
                       {5, 1, 7, 8, 9},     {6, 8}, {6, 9, 7}, {6, 8, 10}, {1, 9}},
        .blank = 1,
        .moveTime = 500ms,
        .winDelay = 300ms,
    };
}

} // namespace

// The static local is filled on the first call and lives until the program ends, so the returned
// reference stays valid between calls.
const Game& game3() {
    // Go by number and not by name: Diamond stands at 10, 12, 16, 26 and 38, yet zoom14 takes only
    // 10, 12 and 38, while 16 and 26 are asked for in zoom28. Board 61 is dealt without rules,
    // because SlidingMaze has its start and marked cells as constants of its own. Board 62 waits
    // for puzzle56, the state of iner15, where item 45 is examined. That item is a reward of
    // zoom28, the host of board 61, so 61 has to be solved before 62 can open.
    static const Game game{
        .number = 3,
        .Game_Name = "Tassel Arcade",
        .settings = {.playScreenOpening = PlayScreenOpening::banner,
                     .clockBanner = true,
                     .ending = Ending::promotionWithBannerOnClose},
        .variables = extendedVariables(),
        .strInventoryObject = {
            /*  1 */ "Brush", "CluePaper", "Hook", "Boot", "Lace",
            /*  6 */ "Box", "Scissor", "Cover", "Boot", "Diamond",
            /* 11 */ "Boot", "Diamond", "Boot", "CluePaper", "Boot",
            /* 16 */ "Diamond", "GiftBox", "Boot", "CluePaper", "ScrewDriver",
            /* 21 */ "Symbol", "Ball", "Symbol", "Ball", "Ball",
            /* 26 */ "Diamond", "Symbol", "Spray", "Key", "Symbol",
            /* 31 */ "Symbol", "Symbol", "Symbol", "Symbol", "Lace",
            /* 36 */ "Chisel", "Hook", "Diamond", "Scroll", "CluePaper",
            /* 41 */ "CluePiece", "Cheppal", "Knife", "Scroll", "Scroll"},
        .scenes = scenes(),
        .usedUp = usedUp(),
        .puzzle61 = {.room = "main3", .host = "zoom28", .removes = {44}, .deal = deals<SlidingMaze>()},
        .puzzle62 = {.room = "main4", .host = "zoom37", .gate = {{"puzzle56"}}, .removes = {45},
                     .deal = deals<SlideIntoBlank>(buttonBoard())},
    };
    return game;
}
// clang-format on

} // namespace latchkey
