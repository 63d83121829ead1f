/*
 * Describes game number 7 as one constant table of rooms, close-up scenes, examine views, item
 * names and two boards. game7() combines scenes() with the used-up list and the rules of the
 * boards, with star() supplying those of the second. Examine views do more than show clues here,
 * since several turn one item into another: iner3 examines item 18 and rewards item 36. Five such
 * items meet in iner10, the view of item 35, which rewards item 40 for the exit door on zoom43.
 * Item numbers and flags tie these steps together across the tables.
 */
#include "games/game7/game7.h"

#include "games/game1/neighbour_swap.h"
#include "games/game7/pairs.h"

namespace latchkey {
namespace {

// The one setting handed to Pairs, the board of puzzle61, which is entered from zoom42 in main2.
constexpr int cardPairs = 17;

// clang-format off
std::vector<Scene> scenes() {
    // The lock on zoom30 needs two clues: its clue flag puzzle63 waits for puzzle49, revealed by
    // zoom28, and puzzle60, from iner9, the view of item 24. zoom26 rewards nothing, but its
    // target takes item 22, and i22_hit is the clue for zoom27 in another room. In iner10 the
    // stops rise from 1 to 96 and take items 37, 36, 29, 39 and 20 in that order, whatever order
    // they were won in. The exit door takes item 40 and also needs puzzle59, from iner8, the view
    // of item 38; item 38 is in its removesFirst list.
    return {
        // The stair hall
        {.scene = "main1"},
        {.scene = "zoom1", .room = "main1", .reveals = {{"puzzle46"}}, .closedWhen = {{"puzzle1"}}},
        {.scene = "zoom2", .room = "main1",
         .clip = CombinationLock{.state = "puzzle1", .answer = {7, 3, 7, 7}, .clue = "puzzle46"},
         .rewards = {{1}}, .closedWhen = {{"puzzle1", 2}}},
        {.scene = "zoom3", .room = "main1", .pickUp = PickUp{2}},
        {.scene = "zoom4", .room = "main1", .clip = ItemTarget{.item = 2}, .rewards = {{3}}, .closedWhen = {{"puzzle3"}}},
        {.scene = "zoom5", .room = "main1", .pickUp = PickUp{4}},
        {.scene = "zoom6", .room = "main1",
         .clip = CombinationLock{.state = "puzzle5", .answer = {10, 5, 4, 8, 3}, .clue = "puzzle54"},
         .removes = {4}, .rewards = {{5}}, .closedWhen = {{"puzzle5", 2}}},
        {.scene = "zoom7", .room = "main1", .pickUp = PickUp{6}},
        {.scene = "zoom14", .room = "main1", .pickUp = PickUp{13}},

        // The library
        {.scene = "main2"},
        {.scene = "zoom8", .room = "main2", .pickUp = PickUp{7}},
        {.scene = "zoom9", .room = "main2", .pickUp = PickUp{8}},
        {.scene = "zoom12", .room = "main2",
         .clip = MultiItemTarget{.items = {6, 7, 8, 9, 10}, .group = "puzzle11"},
         .rewards = {{11}}, .closedWhen = {{"puzzle11", 2}}},
        {.scene = "zoom13", .room = "main2",
         .clip = MultiItemTarget{.items = {11, 5, 3, 1}, .group = "puzzle12"},
         .rewards = {{12}}, .closedWhen = {{"puzzle12", 2}}},
        {.scene = "zoom15", .room = "main2",
         .clip = ItemTarget{.item = 13}, .rewards = {{14}}, .closedWhen = {{"puzzle14"}}},
        {.scene = "zoom16", .room = "main2",
         .clip = ItemTarget{.item = 14}, .rewards = {{15}}, .closedWhen = {{"puzzle15"}}},
        {.scene = "zoom27", .room = "main2",
         .clip = CombinationLock{.state = "puzzle23", .answer = {5, 4, 2, 3}, .clue = "i22_hit"},
         .rewards = {{23}}, .closedWhen = {{"puzzle23", 2}}},
        {.scene = "zoom31", .room = "main2", .reveals = {{"puzzle50"}}, .closedWhen = {{"puzzle26"}}},
        {.scene = "zoom32", .room = "main2",
         .clip = TapSequence{.state = "puzzle26", .buttons = 2, .presses = {1, 2, 2, 1, 2, 1, 2},
                             .gate = {{"puzzle50"}}, .openDelay = 260ms},
         .rewards = {{26}}, .closedWhen = {{"puzzle26", 2}}},
        {.scene = "zoom33", .room = "main2", .pickUp = PickUp{27}},
        {.scene = "zoom38", .room = "main2", .pickUp = PickUp{31}},
        {.scene = "zoom39", .room = "main2", .pickUp = PickUp{32}},
        {.scene = "zoom42", .room = "main2",
         .clip = PuzzleEntry{.puzzle = 61, .items = {30, 31, 32, 33, 34}, .trigger = "puzzle35", .done = "puzzle53"},
         .rewards = {{35}}, .closedWhen = {{"puzzle35", 2}}},

        // The potion cellar
        {.scene = "main3"},
        {.scene = "zoom10", .room = "main3", .pickUp = PickUp{9}},
        {.scene = "zoom19", .room = "main3", .pickUp = PickUp{18}},
        {.scene = "zoom21", .room = "main3",
         .clip = CombinationLock{.state = "puzzle19", .answer = {4, 2, 5}, .clue = "puzzle47"},
         .rewards = {{19}}, .closedWhen = {{"puzzle19", 2}}},
        {.scene = "zoom22", .room = "main3",
         .clip = CombinationLock{.state = "puzzle20", .answer = {13, 2, 5, 5}, .clue = "puzzle57"},
         .removes = {19}, .rewards = {{20}}, .closedWhen = {{"puzzle20", 2}}},
        {.scene = "zoom23", .room = "main3", .reveals = {{"puzzle48"}}, .closedWhen = {{"puzzle21"}}},
        {.scene = "zoom26", .room = "main3", .clip = ItemTarget{.item = 22}, .closedWhen = {{"puzzle23"}}},
        {.scene = "zoom29", .room = "main3", .pickUp = PickUp{24}},
        {.scene = "zoom34", .room = "main3", .pickUp = PickUp{28}},
        {.scene = "zoom37", .room = "main3",
         .clip = CombinationLock{.state = "puzzle30", .answer = {7, 9, 5, 8}, .clue = "puzzle52"},
         .rewards = {{30}}, .closedWhen = {{"puzzle30", 2}}},
        {.scene = "zoom40", .room = "main3", .pickUp = PickUp{33}},

        // The conservatory
        {.scene = "main4"},
        {.scene = "zoom11", .room = "main4", .pickUp = PickUp{10}},
        {.scene = "zoom17", .room = "main4",
         .clip = CombinationLock{.state = "puzzle16", .answer = {4, 5, 2, 3}, .clue = "puzzle55"},
         .removes = {15}, .rewards = {{16}}, .closedWhen = {{"puzzle16", 2}}},
        {.scene = "zoom18", .room = "main4",
         .clip = ItemTarget{.item = 12}, .rewards = {{17}}, .closedWhen = {{"puzzle17"}}},
        {.scene = "zoom20", .room = "main4", .reveals = {{"puzzle47"}}, .closedWhen = {{"puzzle19"}}},
        {.scene = "zoom24", .room = "main4",
         .clip = CombinationLock{.state = "puzzle21", .answer = {5, 4, 2, 3}, .clue = "puzzle48"},
         .rewards = {{21}}, .closedWhen = {{"puzzle21", 2}}},
        {.scene = "zoom25", .room = "main4", .pickUp = PickUp{22}},
        {.scene = "zoom28", .room = "main4", .reveals = {{"puzzle49"}}, .closedWhen = {{"puzzle25"}}},
        {.scene = "zoom30", .room = "main4",
         .clip = CombinationLock{.state = "puzzle25", .answer = {6, 10, 4, 8, 5, 3, 7}, .clue = "puzzle63",
                                 .clueWhen = {{"puzzle49"}, {"puzzle60"}}},
         .removes = {24}, .rewards = {{25}}, .closedWhen = {{"puzzle25", 2}}},
        {.scene = "zoom35", .room = "main4",
         .clip = PuzzleEntry{.puzzle = 62, .items = {17, 26, 27, 28}, .trigger = "puzzle29", .done = "puzzle51"},
         .rewards = {{29}}, .closedWhen = {{"puzzle29", 2}}},
        {.scene = "zoom36", .room = "main4", .reveals = {{"puzzle52"}}, .closedWhen = {{"puzzle30"}}},
        {.scene = "zoom41", .room = "main4", .pickUp = PickUp{34}},
        {.scene = "zoom43", .room = "main4", .clip = ExitDoor{{.item = 40, .needs = {{"puzzle59"}}, .removesFirst = {38}}}},

        // Examine views
        {.scene = "iner1", .examines = {4}, .clip = Prop{"puzzle54"}},
        {.scene = "iner2", .examines = {15}, .clip = Prop{"puzzle55"}},
        {.scene = "iner3", .examines = {18}, .clip = Prop{"puzzle56"}, .rewards = {{36}}},
        {.scene = "iner4", .examines = {19}, .clip = Prop{"puzzle57"}},
        {.scene = "iner5", .examines = {21}, .clip = Prop{"puzzle58"}, .rewards = {{37}}},
        {.scene = "iner6", .examines = {23}, .clip = ItemTarget{.item = 16, .removesFirst = {38}}, .rewards = {{38}}},
        {.scene = "iner7", .examines = {25}, .clip = Prop{"puzzle39"}, .rewards = {{39}}},
        {.scene = "iner8", .examines = {38}, .clip = Prop{"puzzle59"}},
        {.scene = "iner9", .examines = {24}, .clip = Prop{"puzzle60"}},
        {.scene = "iner10", .examines = {35},
         .clip = StagedTarget{.stops = {{1, {37}, "i37_hit"}, {26, {36}, "i36_hit"}, {55, {29}, "i29_hit"},
                                        {70, {39}, "i39_hit"}, {96, {20}, "i20_hit"}},
                              .group = "puzzle40"},
         .rewards = {{40}}},
    };
}

// Four arms of three places and two single places, round the hub 14.
NeighbourSwap::Rules star() {
    // The arms are places 1 to 3, 4 to 6, 7 to 9 and 10 to 12, joined to the hub at 3, 4, 9 and
    // 10; 13 and 15 hang on the hub alone. Value 5 is the blank, and the three blanks begin on 13,
    // 14 and 15, where goal wants them again. start and goal hold three of each value, which has
    // to stay so for the board to be solvable. The outer ends 1, 6, 7 and 12 begin with the right
    // value, while the other eight arm places begin wrong: place 2 holds 4 and needs 1. Each entry
    // of lights covers one arm.
    return {
        .start = {1, 4, 4,  3, 3, 2,  3, 1, 1,  2, 2, 4,  5, 5, 5},
        .goal  = {1, 1, 1,  2, 2, 2,  3, 3, 3,  4, 4, 4,  5, 5, 5},
        .neighbours = {{2},      {1, 3},                {2, 14},
                       {5, 14},  {4, 6},                {5},
                       {8},      {7, 9},                {8, 14},
                       {14, 11}, {10, 12},              {11},
                       {14},     {3, 4, 9, 10, 13, 15}, {14}},
        .winDelay = 300ms,
        .blank = 5,
        .lights = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}},
    };
}

} // namespace

// The table is a static local, built on the first call and returned by reference, so callers share
// one object and must not expect a fresh copy for a new round.
const Game& game7() {
    // Names go by position from 1, so item 40 is the last one, Bowl. In usedUp, the entries for
    // items 4, 15, 19 and 24 match the removes lists of zoom6, zoom17, zoom22 and zoom30. Those
    // for 18, 21, 23, 25 and 35 go with the views that turn one item into another: iner6 examines
    // item 23 and rewards item 38, so item 23 is listed under puzzle38. The entries on puzzle39
    // and puzzle40 ask for the value 2; these flags are also the state of the Prop in iner7 and
    // the group of the target in iner10.
    static const Game game{
        .number = 7,
        .Game_Name = "Umberley Manor",
        .settings = {.playScreenOpening = PlayScreenOpening::banner,
                     .skipBanner = true,
                     .exitDoorKind = ExitDoorKind::onePass,
                     .ending = Ending::banner},
        .variables = hitFlags(36, 46, {"i2_hit1", "i3_hit1", "i5_hit1", "i5_hit2", "i15_hit2", "i15_hit3", "i15_hit4"}),
        .strInventoryObject = {
            /*  1 */ "Bone", "Axe", "Bone", "Scroll", "Bone",
            /*  6 */ "Coin", "Coin", "Coin", "Coin", "Coin",
            /* 11 */ "Bone", "Hammer", "Stick", "Key", "Scroll",
            /* 16 */ "Magic Stick", "Symbol", "Solution", "Book", "Knife",
            /* 21 */ "Poison", "Broom", "Magic Ball", "Scroll", "Pure Blood",
            /* 26 */ "Symbol", "Symbol", "Symbol", "Holly Water", "Symbol",
            /* 31 */ "Symbol", "Symbol", "Symbol", "Symbol", "Bowl",
            /* 36 */ "Solution", "Poison", "Scroll", "Blood", "Bowl"},
        .scenes = scenes(),
        .usedUp = {{.when = {{"puzzle5"}}, .items = {4}},
                   {.when = {{"puzzle16"}}, .items = {15}},
                   {.when = {{"puzzle36"}}, .items = {18}},
                   {.when = {{"puzzle37"}}, .items = {21}},
                   {.when = {{"puzzle20"}}, .items = {19}},
                   {.when = {{"puzzle38"}}, .items = {23}},
                   {.when = {{"puzzle39", 2}}, .items = {25}},
                   {.when = {{"i40_hit"}}, .items = {38}},
                   {.when = {{"puzzle40", 2}}, .items = {35}},
                   {.when = {{"puzzle25"}}, .items = {24}}},
        .puzzle61 = {.room = "main2", .host = "zoom42", .skipLink = SkipLink::moreGames, .firstEntry = "puzzle67",
                     .deal = deals<Pairs>(cardPairs)},
        .puzzle62 = {.room = "main4", .host = "zoom35", .skipLink = SkipLink::moreGames, .firstEntry = "puzzle68",
                     .deal = deals<NeighbourSwap>(star())},
    };
    // The boards are entered through scenes, so host and room above have to agree with scenes():
    // zoom42 in main2 has the PuzzleEntry for 61, and zoom35 in main4 the one for 62. The two
    // firstEntry flags, puzzle67 and puzzle68, differ so that each board has its own.
    return game;
}
// clang-format on

} // namespace latchkey
