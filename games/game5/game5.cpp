/*
 * Describes game number 5 as one constant table of rooms, close-up scenes, examine views,
 * inventory names and two boards. game5() assembles it from scenes(), usedUp(), dealRailway() and
 * moonWheel(). Scenes are tied together by flag names and item numbers, so play runs as a chain:
 * zoom1 rewards item 1, iner1 examines item 1 and carries puzzle47, and zoom2 takes puzzle47 as
 * the clue of its lock. The compiler can't check these strings and numbers, so a renamed flag has
 * to be changed in every table that names it.
 */
#include "games/game5/game5.h"

#include "games/game1/neighbour_swap.h"
#include "games/game3/slide_into_blank.h"

namespace latchkey {
namespace {

// Every tap sequence of this game has the same brisk timing.
TapSequence brisk(TapSequence taps) {
    // The parameter is a copy, and these three fields are overwritten whatever the caller put in
    // them, while state, buttons, presses and gate go back unchanged. A sequence that needs its
    // own timing can't pass through here.
    taps.flash = 60ms;
    taps.openDelay = 100ms;
    taps.openFrame = 3;
    return taps;
}

// clang-format off
std::vector<Scene> scenes() {
    // Item 9 has two uses, on zoom13 and inside iner4, and both targets take this condition as
    // keptUntil. It names one flag for each use; iner4 sets its hit to i9_hit1 so that the two can
    // be told apart. The first entry of usedUp() lists the same pair, so a third use would have to
    // be added in both places.
    const Condition knifeSpent{{"i9_hit"}, {"i9_hit1"}};
    // A clue and its lock may stand in different rooms, joined by a flag: zoom5 in main2 reveals
    // puzzle42, the clue for zoom6 in main1. Both scenes close on puzzle4, so they have to be
    // changed together. The view iner6 serves items 13 and 14, with one piece for each, and
    // reveals puzzle51 on condition that puzzle13 and puzzle14 are both 2. That flag gates zoom19,
    // whose 25 presses are button 5 five times, 3 three times, 2 eight times, 1 seven times and 4
    // twice.
    return {
        // The parlour
        {.scene = "main1"},
        {.scene = "zoom1", .room = "main1",
         .clip = CombinationLock{.state = "puzzle1", .answer = {6, 4, 9, 13, 11, 10}},
         .rewards = {{1}}, .closedWhen = {{"puzzle1", 2}}},
        {.scene = "zoom6", .room = "main1",
         .clip = CombinationLock{.state = "puzzle4", .answer = {2, 1, 5, 4, 3}, .clue = "puzzle42"},
         .rewards = {{4}}, .closedWhen = {{"puzzle4", 2}}},
        {.scene = "zoom7", .room = "main1",
         .clip = CombinationLock{.state = "puzzle5", .answer = {4, 3, 5, 1, 2}, .clue = "puzzle48"},
         .removes = {4}, .rewards = {{5}}, .closedWhen = {{"puzzle5", 2}}},
        {.scene = "zoom21", .room = "main1", .pickUp = PickUp{17}},
        {.scene = "zoom30", .room = "main1",
         .clip = MultiItemTarget{.items = {23, 25}, .group = "puzzle26"},
         .rewards = {{26}}, .closedWhen = {{"puzzle26", 2}}},
        {.scene = "zoom31", .room = "main1", .pickUp = PickUp{27}},
        {.scene = "zoom34", .room = "main1", .clip = ExitDoor{{.item = 29}}},
        {.scene = "zoom35", .room = "main1", .pickUp = PickUp{31}},

        // The courtyard
        {.scene = "main2"},
        {.scene = "zoom2", .room = "main2",
         .clip = CombinationLock{.state = "puzzle2", .answer = {3, 1, 4, 6, 5}, .clue = "puzzle47"},
         .removes = {1}, .rewards = {{2}}, .closedWhen = {{"puzzle2", 2}}},
        {.scene = "zoom5", .room = "main2", .reveals = {{"puzzle42"}}, .closedWhen = {{"puzzle4"}}},
        {.scene = "zoom11", .room = "main2",
         .clip = CombinationLock{.state = "puzzle8", .answer = {14, 7, 1, 11}, .clue = "i7_hit"},
         .rewards = {{8}}, .closedWhen = {{"puzzle8", 2}}},
        {.scene = "zoom18", .room = "main2",
         .clip = CombinationLock{.state = "puzzle14", .answer = {13, 10, 8, 5, 3}, .clue = "puzzle43"},
         .rewards = {{14}}, .closedWhen = {{"puzzle14", 2}}},
        {.scene = "zoom23", .room = "main2", .pickUp = PickUp{19}},
        {.scene = "zoom27", .room = "main2",
         .clip = MultiItemTarget{.items = {2, 3, 8, 22, 31}, .group = "puzzle23"},
         .rewards = {{23}}, .closedWhen = {{"puzzle23", 2}}},
        {.scene = "zoom32", .room = "main2", .pickUp = PickUp{28}},
        {.scene = "zoom33", .room = "main2",
         .clip = PuzzleEntry{.puzzle = 62, .items = {26, 27, 28}, .trigger = "puzzle29", .done = "puzzle46"},
         .rewards = {{29}}, .closedWhen = {{"puzzle29", 2}}},

        // The toymaker's loft
        {.scene = "main3"},
        {.scene = "zoom3", .room = "main3", .reveals = {{"puzzle41"}}, .closedWhen = {{"puzzle3"}}},
        {.scene = "zoom8", .room = "main3", .clip = ItemTarget{.item = 5}, .rewards = {{6}}, .closedWhen = {{"puzzle6"}}},
        {.scene = "zoom10", .room = "main3", .clip = ItemTarget{.item = 7}, .closedWhen = {{"puzzle8"}}},
        {.scene = "zoom14", .room = "main3", .pickUp = PickUp{11}},
        {.scene = "zoom15", .room = "main3", .clip = ItemTarget{.item = 11}, .rewards = {{12}}, .closedWhen = {{"puzzle12"}}},
        {.scene = "zoom16", .room = "main3",
         .clip = brisk({.state = "puzzle13", .buttons = 2, .presses = {1, 2, 2, 1, 2, 1, 2, 2, 1, 2}, .gate = {{"puzzle50"}}}),
         .removes = {12}, .rewards = {{13}}, .closedWhen = {{"puzzle13", 2}}},
        {.scene = "zoom19", .room = "main3",
         .clip = brisk({.state = "puzzle15", .buttons = 5,
                        .presses = {5, 5, 5, 5, 5,  3, 3, 3,  2, 2, 2, 2, 2, 2, 2, 2,  1, 1, 1, 1, 1, 1, 1,  4, 4},
                        .gate = {{"puzzle51"}}}),
         .removes = {13, 14}, .rewards = {{15}}, .closedWhen = {{"puzzle15", 2}}},
        {.scene = "zoom24", .room = "main3", .pickUp = PickUp{20}},
        {.scene = "zoom25", .room = "main3",
         .clip = PuzzleEntry{.puzzle = 61, .items = {19, 20}, .trigger = "puzzle21", .done = "puzzle45"},
         .rewards = {{21}}, .closedWhen = {{"puzzle21", 2}}},
        {.scene = "zoom26", .room = "main3",
         .clip = CombinationLock{.state = "puzzle22", .answer = {5, 5, 2, 2}, .clue = "puzzle53"},
         .removes = {21}, .rewards = {{22}}, .closedWhen = {{"puzzle22", 2}}},
        {.scene = "zoom28", .room = "main3", .pickUp = PickUp{24}},
        {.scene = "zoom29", .room = "main3",
         .clip = brisk({.state = "puzzle25", .buttons = 2,
                        .presses = {1, 1, 1,  2, 2,  1, 1, 1, 1, 1,  2, 2, 2,  1, 1, 1,  2}, .gate = {{"puzzle54"}}}),
         .removes = {24}, .rewards = {{25}}, .closedWhen = {{"puzzle25", 2}}},

        // The kitchen
        {.scene = "main4"},
        {.scene = "zoom4", .room = "main4",
         .clip = CombinationLock{.state = "puzzle3", .answer = {2, 5, 3, 6, 4}, .clue = "puzzle41"},
         .rewards = {{3}}, .closedWhen = {{"puzzle3", 2}}},
        {.scene = "zoom9", .room = "main4",
         .clip = brisk({.state = "puzzle7", .buttons = 12, .presses = {3, 4, 7, 8, 11, 12, 7}, .gate = {{"puzzle49"}}}),
         .removes = {6}, .rewards = {{7}}, .closedWhen = {{"puzzle7", 2}}},
        {.scene = "zoom12", .room = "main4", .pickUp = PickUp{9}},
        {.scene = "zoom13", .room = "main4", .clip = ItemTarget{.item = 9, .keptUntil = knifeSpent},
         .rewards = {{10}}, .closedWhen = {{"puzzle10"}}},
        {.scene = "zoom17", .room = "main4", .reveals = {{"puzzle43"}}, .closedWhen = {{"puzzle14"}}},
        {.scene = "zoom20", .room = "main4", .clip = ItemTarget{.item = 15}, .rewards = {{16}}, .closedWhen = {{"puzzle16"}}},
        {.scene = "zoom22", .room = "main4",
         .clip = MultiItemTarget{.items = {16, 17, 30}, .group = "puzzle18"},
         .rewards = {{18}}, .closedWhen = {{"puzzle18", 2}}},

        // Examine views
        {.scene = "iner1", .examines = {1}, .clip = Prop{"puzzle47"}},
        {.scene = "iner2", .examines = {4}, .clip = Prop{"puzzle48"}},
        {.scene = "iner3", .examines = {6}, .clip = Prop{"puzzle49"}},
        {.scene = "iner4", .examines = {10},
         .clip = ItemTarget{.item = 9, .hit = "i9_hit1", .keptUntil = knifeSpent}, .rewards = {{30}}},
        {.scene = "iner5", .examines = {12}, .clip = Prop{"puzzle50"}},
        {.scene = "iner6", .examines = {13, 14},
         .reveals = {{.flag = "puzzle51", .when = {{"puzzle13", 2}, {"puzzle14", 2}}}},
         .pieces = {{{"puzzle13", 2}}, {{"puzzle14", 2}}}},
        {.scene = "iner7", .examines = {18}, .clip = Prop{"puzzle52"}},
        {.scene = "iner8", .examines = {21}, .clip = Prop{"puzzle53"}},
        {.scene = "iner9", .examines = {24}, .reveals = {{"puzzle54"}}},
    };
}

// Seven of these entries mirror a removes list in scenes() and must change with it: zoom2 has the
// lock state puzzle2 and removes item 1, hence puzzle2 with item 1 here. Item 18 mirrors the
// removes of puzzle61 in game5(). Item 10 goes with puzzle30 because iner4, the view of item 10,
// rewards item 30.
std::vector<UsedUp> usedUp() {
    return {
        {.when = {{"i9_hit1"}, {"i9_hit"}}, .items = {9}},
        {.when = {{"puzzle2"}},  .items = {1}},
        {.when = {{"puzzle5"}},  .items = {4}},
        {.when = {{"puzzle7"}},  .items = {6}},
        {.when = {{"puzzle30"}}, .items = {10}},
        {.when = {{"puzzle13"}}, .items = {12}},
        {.when = {{"puzzle15"}}, .items = {13, 14}},
        {.when = {{"puzzle61"}}, .items = {18}},
        {.when = {{"puzzle22"}}, .items = {21}},
        {.when = {{"puzzle25"}}, .items = {24}},
    };
}

// The railway can be reached long before its scroll is found, so until then it shows that it waits for one.
std::unique_ptr<Board> dealRailway(Table& table) {
    // The two children take opposite values from the same gate, so one of them shows and the other
    // is hidden. The gate is puzzle52, which belongs to iner7, the view of item 18. The choice is
    // made once per deal, and the board is built either way.
    table.clip().child("waiting").setVisible(!table.gateOpen());
    table.clip().child("stations").setVisible(table.gateOpen());
    // Places count from 1, and each link is written from both ends: the first list names 4, and
    // the fourth names 1. The blank, 9, is the eighth value of start, so it begins beside places 7
    // and 5.
    return std::make_unique<SlideIntoBlank>(table, SlideIntoBlank::Rules{
        .start = {2, 5, 6, 8, 1, 3, 4, 9, 7},
        .neighbours = {{4, 2}, {1, 3, 4, 5, 9}, {2, 5}, {1, 6, 2}, {2, 3, 8}, {4, 7}, {6, 8, 9}, {7, 5}, {2, 7}},
        .blank = 9,
        .moveTime = 200ms,
    });
}

NeighbourSwap::Rules moonWheel() {
    // Places 1 to 8 form a ring, each linked to the places before and after it and to the hub, 9;
    // place 8 closes the ring by listing 7 and 1. start holds the same nine values as goal, so
    // swaps can turn one into the other. Value 7 begins on the hub, and 9 on place 8.
    return {
        .start = {2, 5, 6, 8, 1, 3, 4, 9, 7},
        .goal  = {1, 2, 3, 4, 5, 6, 7, 8, 9},
        .neighbours = {{8, 2, 9}, {1, 3, 9}, {2, 4, 9}, {3, 5, 9}, {4, 6, 9}, {5, 7, 9}, {6, 8, 9}, {7, 1, 9},
                       {1, 2, 3, 4, 5, 6, 7, 8}},
        .winDelay = 500ms,
    };
}

} // namespace

// The static local is built on the first call, and later calls return the same object, so a
// reference to it can be kept while the program runs.
const Game& game5() {
    // Item numbers are positions in the name list counted from 1: item 9 is the ninth name, Knife.
    // A name inserted in the middle would shift the later items away from the numbers used in
    // scenes(). A board's host is the scene whose PuzzleEntry has its number, and room is that
    // scene's room: zoom25 in main3 for 61, zoom33 in main2 for 62.
    static const Game game{
        .number = 5,
        .Game_Name = "Frostbell Eve",
        .settings = {.introBanner = true,
                     .playScreenOpening = PlayScreenOpening::likePanel,
                     .skipBanner = true,
                     .usedUpOnDownArrow = true,
                     .volumeTrack = wideVolumeTrack,
                     .ending = Ending::promotionThenBanner},
        .variables = extendedVariables({"fbseen"}),
        .strInventoryObject = {
            /*  1 */ "Scroll", "Bell", "Bell", "Scroll", "Key",
            /*  6 */ "Book", "Chisel", "Bell", "Knife", "Gift",
            /* 11 */ "Hammer", "Scroll", "CluePiece", "CluePiece", "ScrewDriver",
            /* 16 */ "Star", "Star", "Scroll", "Symbol", "Symbol",
            /* 21 */ "Scroll", "Bell", "Tie", "CluePaper", "Tie",
            /* 26 */ "Symbol", "Symbol", "Symbol", "Key", "Star",
            /* 31 */ "Bell"},
        .scenes = scenes(),
        .usedUp = usedUp(),
        .puzzle61 = {.room = "main3", .host = "zoom25", .gate = {{"puzzle52"}}, .removes = {18}, .deal = dealRailway},
        .puzzle62 = {.room = "main2", .host = "zoom33", .deal = deals<NeighbourSwap>(moonWheel())},
    };
    return game;
}
// clang-format on

} // namespace latchkey
