/*
 * Describes game number 6 as one constant table of rooms, close-up scenes, examine views, item
 * names and two boards. game6() puts it together from scenes(), standingStone() and rink(). Flags
 * and item numbers link the scenes into a chain that ends at the exit door: zoom36 leads into
 * board 62 and rewards item 30, zoom37 takes items 24, 25 and 30 and rewards item 31, and the door
 * on zoom38 takes item 31. A change to a flag or an item number has to be followed through the
 * scenes that use it.
 */
#include "games/game6/game6.h"

#include "games/game2/rotating_wheels.h"
#include "games/game6/stepped_pieces.h"

namespace latchkey {
namespace {

// Shared by the five tap sequences of this game, zoom3, zoom19, zoom20, zoom22 and zoom28, so one
// change here retimes them all.
constexpr Millis sequenceOpenDelay = 150ms;

// clang-format off
std::vector<Scene> scenes() {
    // The lock on zoom25 takes door3 as its clue, and door3 needs clues from two rooms: puzzle23
    // from zoom23 in main4 and puzzle24 from zoom24 in main3. Both scenes carry this reveal after
    // their own, so the player may visit them in either order and the second visit completes the
    // pair.
    const Reveal bothWeatherClues{.flag = "door3", .when = {{"puzzle23"}, {"puzzle24"}}};
    // The same pattern for door1, the clue of the lock on zoom7, with the examine views of items 4
    // and 6 as its two halves. In iner3 the half puzzlein3 is a plain reveal, so this one follows
    // it in the same list. In iner4 the half puzzlein4 is the state of a Prop, so this one is
    // listed under revealsAtEnd instead.
    const Reveal bothSledgeClues{.flag = "door1", .when = {{"puzzlein3"}, {"puzzlein4"}}};
    // Items 1 to 7 are given without a flag name, and where closedWhen tests such a reward its
    // number matches: zoom6 rewards item 6 and closes on puzzle6. From item 8 on the numbers part,
    // so the flag is written out beside the item: zoom9 gives item 8 with puzzle9, and zoom37
    // gives item 31 with puzzle37. Leaving the name out there would lose that pairing. The view
    // iner5 serves items 15 and 16 and reveals puzzlein5 once puzzle17 is set and puzzle19 is 2;
    // that flag gates zoom20, which then removes both items.
    return {
        // The camp
        {.scene = "main1"},
        {.scene = "zoom1", .room = "main1", .pickUp = PickUp{1}},
        {.scene = "zoom5", .room = "main1", .pickUp = PickUp{5}},
        {.scene = "zoom6", .room = "main1", .clip = ItemTarget{.item = 5},
         .rewards = {{6}}, .closedWhen = {{"puzzle6"}}},
        {.scene = "zoom7", .room = "main1",
         .clip = CombinationLock{.state = "puzzle7", .answer = {2, 9, 2, 3}, .clue = "door1"},
         .removes = {4, 6}, .rewards = {{7}}, .closedWhen = {{"puzzle7", 2}}},
        {.scene = "zoom10", .room = "main1", .pickUp = PickUp{9, "puzzle10"}},
        {.scene = "zoom20", .room = "main1",
         .clip = TapSequence{.state = "puzzle20", .buttons = 4,
                             .presses = {1, 1, 1, 1, 1, 1, 1,  2, 2, 2, 2, 2,  3, 3, 3, 3, 3, 3, 3,  4, 4, 4, 4},
                             .gate = {{"puzzlein5"}}, .openDelay = sequenceOpenDelay},
         .removes = {15, 16}, .rewards = {{17, "puzzle20"}}, .closedWhen = {{"puzzle20", 2}}},
        {.scene = "zoom26", .room = "main1",
         .clip = MultiItemTarget{.items = {17, 19, 20}, .group = "i17_hit1"},
         .rewards = {{21, "puzzle26"}}, .closedWhen = {{"puzzle26"}}},
        {.scene = "zoom30", .room = "main1",
         .clip = MultiItemTarget{.items = {21, 22, 23}, .group = "i21_hit1"},
         .rewards = {{24, "puzzle30"}}, .closedWhen = {{"puzzle30"}}},
        {.scene = "zoom32", .room = "main1", .pickUp = PickUp{26, "puzzle32"}},

        // The hut
        {.scene = "main2"},
        {.scene = "zoom2", .room = "main2",
         .clip = CombinationLock{.state = "puzzle2", .answer = {7, 8, 9, 9, 10, 11}, .clue = "puzzlein1"},
         .removes = {1}, .rewards = {{2}}, .closedWhen = {{"puzzle2", 2}}},
        {.scene = "zoom4", .room = "main2", .clip = ItemTarget{.item = 3},
         .rewards = {{4}}, .closedWhen = {{"puzzle4"}}},
        {.scene = "zoom12", .room = "main2", .pickUp = PickUp{11, "puzzle12"}},
        {.scene = "zoom16", .room = "main2",
         .clip = CombinationLock{.state = "puzzle16", .answer = {7, 3, 6, 4, 8, 9, 5, 2}, .clue = "puzzle15"},
         .rewards = {{14, "puzzle16"}}, .closedWhen = {{"puzzle16", 2}}},
        {.scene = "zoom17", .room = "main2",
         .clip = MultiItemTarget{.items = {7, 8, 13, 14}, .group = "i7_hit1"},
         .rewards = {{15, "puzzle17"}}, .closedWhen = {{"puzzle17"}}},
        {.scene = "zoom25", .room = "main2",
         .clip = CombinationLock{.state = "puzzle25", .answer = {8, 3, 2}, .clue = "door3"},
         .rewards = {{20, "puzzle25"}}, .closedWhen = {{"puzzle25", 2}}},
        {.scene = "zoom28", .room = "main2",
         .clip = TapSequence{.state = "puzzle28", .buttons = 2, .presses = {1, 2, 2, 1, 2, 1, 1, 2, 2, 1},
                             .gate = {{"puzzle27"}}, .openDelay = sequenceOpenDelay},
         .rewards = {{22, "puzzle28"}}, .closedWhen = {{"puzzle28", 2}}},
        {.scene = "zoom33", .room = "main2", .pickUp = PickUp{27, "puzzle33"}},
        {.scene = "zoom38", .room = "main2", .clip = ExitDoor{{.item = 31}}},

        // The frozen waterfall
        {.scene = "main3"},
        {.scene = "zoom8", .room = "main3", .reveals = {{"puzzle8"}}, .closedWhen = {{"puzzle9"}}},
        {.scene = "zoom9", .room = "main3",
         .clip = CombinationLock{.state = "puzzle9", .answer = {5, 3, 2, 4, 3}, .clue = "puzzle8"},
         .rewards = {{8, "puzzle9"}}, .closedWhen = {{"puzzle9", 2}}},
        {.scene = "zoom13", .room = "main3", .pickUp = PickUp{12, "puzzle13"}},
        {.scene = "zoom14", .room = "main3",
         .clip = PuzzleEntry{.puzzle = 61, .items = {9, 10, 11, 12}, .trigger = "i9_hit1", .done = "door2",
                             .labelled = true},
         .rewards = {{13, "puzzle14"}}},
        {.scene = "zoom18", .room = "main3", .reveals = {{"puzzle18"}}, .closedWhen = {{"puzzle19"}}},
        {.scene = "zoom24", .room = "main3", .reveals = {{"puzzle24"}, bothWeatherClues}, .closedWhen = {{"puzzle25"}}},
        {.scene = "zoom31", .room = "main3", .pickUp = PickUp{25, "puzzle31"}},
        {.scene = "zoom34", .room = "main3", .pickUp = PickUp{28, "puzzle34"}},
        {.scene = "zoom36", .room = "main3",
         .clip = PuzzleEntry{.puzzle = 62, .items = {26, 27, 28, 29}, .trigger = "i26_hit1", .done = "door5",
                             .labelled = true},
         .rewards = {{30, "puzzle36"}}},

        // The pass
        {.scene = "main4"},
        {.scene = "zoom3", .room = "main4",
         .clip = TapSequence{.state = "puzzle3", .buttons = 16,
                             .presses = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
                             .gate = {{"puzzlein2"}}, .openDelay = sequenceOpenDelay},
         .removes = {2}, .rewards = {{3}}, .closedWhen = {{"puzzle3", 2}}},
        {.scene = "zoom11", .room = "main4", .pickUp = PickUp{10, "puzzle11"}},
        {.scene = "zoom15", .room = "main4", .reveals = {{"puzzle15"}}, .closedWhen = {{"puzzle16"}}},
        {.scene = "zoom19", .room = "main4",
         .clip = TapSequence{.state = "puzzle19", .buttons = 9, .presses = {1, 2, 3, 4, 5, 6, 7, 8, 9},
                             .gate = {{"puzzle18"}}, .openDelay = sequenceOpenDelay},
         .rewards = {{16, "puzzle19"}}, .closedWhen = {{"puzzle19", 2}}},
        {.scene = "zoom21", .room = "main4", .pickUp = PickUp{18, "puzzle21"}},
        {.scene = "zoom22", .room = "main4",
         .clip = TapSequence{.state = "puzzle22", .buttons = 2, .presses = {2, 1, 1, 2, 1, 2, 2, 1, 1},
                             .gate = {{"puzzlein6"}}, .openDelay = sequenceOpenDelay},
         .removes = {18}, .rewards = {{19, "puzzle22"}}, .closedWhen = {{"puzzle22", 2}}},
        {.scene = "zoom23", .room = "main4", .reveals = {{"puzzle23"}, bothWeatherClues}, .closedWhen = {{"puzzle25"}}},
        {.scene = "zoom27", .room = "main4", .reveals = {{"puzzle27"}}, .closedWhen = {{"puzzle28"}}},
        // This lock's clue stands right behind it, so it has no clue flag.
        {.scene = "zoom29", .room = "main4",
         .clip = CombinationLock{.state = "puzzle29", .answer = {1, 4, 9, 8, 1, 8, 10, 9}},
         .rewards = {{23, "puzzle29"}}, .closedWhen = {{"puzzle29", 2}}},
        {.scene = "zoom35", .room = "main4", .pickUp = PickUp{29, "puzzle35"}},
        {.scene = "zoom37", .room = "main4",
         .clip = MultiItemTarget{.items = {24, 25, 30}, .group = "i24_hit1"},
         .rewards = {{31, "puzzle37"}}, .closedWhen = {{"puzzle37"}}},

        // Examine views
        {.scene = "iner1", .examines = {1}, .clip = Prop{.state = "puzzlein1"}},
        {.scene = "iner2", .examines = {2}, .clip = Prop{.state = "puzzlein2"}},
        {.scene = "iner3", .examines = {4}, .reveals = {{"puzzlein3"}, bothSledgeClues}},
        {.scene = "iner4", .examines = {6}, .clip = Prop{.state = "puzzlein4"}, .revealsAtEnd = {bothSledgeClues}},
        {.scene = "iner5", .examines = {15, 16},
         .reveals = {{.flag = "puzzlein5", .when = {{"puzzle17"}, {"puzzle19", 2}}}},
         .pieces = {{{"puzzle17"}}, {{"puzzle19", 2}}}},
        {.scene = "iner6", .examines = {18}, .clip = Prop{.state = "puzzlein6"}},
    };
}

RotatingWheels::Rules standingStone() {
    // Each wheel lists three of the twelve places, and wheels overlap: place 3 lies on the first
    // two, and place 7 on three of them, so a turn of one wheel disturbs its neighbours. start
    // holds three 1s, three 2s, four 3s and two 4s. goal names eleven places and uses up all of
    // these but one 3, so place 12 is left with a 3 as long as turns only move values about. Any
    // new start has to keep these counts.
    return {
        .wheels = {{1, 2, 3}, {4, 3, 5}, {6, 4, 7}, {7, 5, 8}, {9, 6, 10}, {10, 7, 11}, {11, 8, 12}},
        .start = {1, 2,  3,  4, 1,  2, 3, 4,  1, 2, 3, 3},
        .goal  = {4, 4,  1,  1, 1,  2, 2, 2,  3, 3, 3},
        .turnTime = 200ms,
    };
}

SteppedPieces::Rules rink() {
    // The 42 squares are 37 cells, numbered without gaps, and five holes. With six pieces, an
    // empty cell shows frame 7. start and goal use the same six cells in a different order, and no
    // piece begins at home: piece 1 goes from cell 33 to cell 1, and piece 3 from cell 1 to cell
    // 15. start must name a different cell for each piece, because a cell can show just one frame.
    return {
        .grid = {{ 1,  2,  3,  4,  0,  5,  6},
                 { 7,  0,  8,  9, 10, 11, 12},
                 {13,  0, 14, 15, 16, 17,  0},
                 {18, 19, 20, 21, 22, 23, 24},
                 {25, 26, 27,  0, 28, 29, 30},
                 {31, 32, 33, 34, 35, 36, 37}},
        .start = {33, 15,  1, 24, 18,  4},
        .goal  = { 1,  4, 15, 18, 24, 33},
    };
}

} // namespace

const Game& game6() {
    // Built on the first call and shared by later ones. Of the names added to the variables,
    // i17_hit1, i21_hit1 and i24_hit1 are the groups of zoom26, zoom30 and zoom37, and i26_hit1 is
    // the trigger of zoom36, so each has to match its scene. Item names go by position from 1: the
    // exit door's item 31 is the last name, Key.
    static const Game game{
        .number = 6,
        .Game_Name = "Snowquill Trail",
        .settings = {.introBanner = true,
                     .playScreenOpening = PlayScreenOpening::likePanel,
                     .skipBanner = true,
                     .openButtonFrame = OpenButtonFrame::second,
                     .puzzClipNames = true,
                     .exitDoorKind = ExitDoorKind::onePassLocked,
                     .exitDelay = 2000ms,
                     .ending = Ending::promotionThenBanner},
        .variables = extendedVariables({"fbseen", "i17_hit1", "i21_hit1", "i24_hit1", "i26_hit1"}),
        .strInventoryObject = {
            /*  1 */ "Book", "Scroll", "Key", "CluePaper", "Hammer",
            /*  6 */ "Scroll", "Symbol", "Symbol", "Ball,", "Ball",
            /* 11 */ "Ball", "Ball", "Symbol", "Symbol", "CluePaper",
            /* 16 */ "CluePaper", "Cap", "Scroll", "Cap", "Cap",
            /* 21 */ "Symbol", "Symbol", "Symbol", "Symbol", "Symbol",
            /* 26 */ "Ball", "Ball", "Ball", "Ball", "Symbol",
            /* 31 */ "Key"},
        .scenes = scenes(),
        .puzzle61 = {.room = "main3", .host = "zoom14", .deal = deals<RotatingWheels>(standingStone())},
        .puzzle62 = {.room = "main3", .host = "zoom36", .deal = deals<SteppedPieces>(rink())},
    };
    return game;
}
// clang-format on

} // namespace latchkey
