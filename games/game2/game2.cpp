/*
 * Describes one game as a table of data: what each view holds, which items it takes and gives, and
 * which flags open and close it. game2() gathers the scene rows, the list of spent items and two
 * board puzzles into one constant. The rows are tied together only by item numbers and flag names,
 * so a flag raised in one row is what another waits for as its clue, gate or closing condition.
 * The names are plain strings: a misspelt one still compiles, and a renamed one has to change
 * wherever it is mentioned.
 */
#include "games/game2/game2.h"

#include "games/game2/direction_slide.h"
#include "games/game2/rotating_wheels.h"

namespace latchkey {
namespace {

// The spice left in the sieve must not catch the taps meant for the key and the pin.
void letTapsThroughSpice(const Clip& sieve) {
    // This runs as the atEnd hook of iner5, the view that gives items 34 and 35. Only the child
    // mask1 stops taking input. The clip comes in as const and the change still reaches the
    // screen, since a Clip acts as a handle.
    sieve.child("mask1").setInputEnabled(false);
}

// clang-format off
Condition knifeUsedTwice() {
    // The knife, item 2, has two targets: zoom8 raises i2_hit, the name that follows from the item
    // number, and iner2 raises i2_hit1, which it names itself. zoom8 comes first, because its
    // reward, item 6, is the item examined in iner2. If the condition held i2_hit alone, the knife
    // would be gone before that second use.
    return {{"i2_hit"}, {"i2_hit1"}};
}

// Numbers run in step: item N is used under iN_hit, and puzzleN goes with gaining item N. Where
// the state of a lock or board has the number of its own reward, as puzzle2 and item 2 in zoom4,
// the closing condition asks for the value 2. A second reward such as item 3, or the reward of a
// plain item target, is tested by its bare flag. iner7 mixes both forms for this reason: puzzle16
// at 2, puzzle17 and puzzle18 bare. Each of the 38 items has exactly one row that gives it.
std::vector<Scene> scenes() {
    // One chain shows how rows connect. zoom5 reveals puzzle43, the clue of the lock in zoom6,
    // which gives item 4; examining item 4 in iner1 leads to puzzle47, the gate of the tap
    // sequence in zoom7, which takes item 4 away and gives item 5. The sequence in zoom26 waits
    // for three flags, from iner8, zoom23 and zoom25, and then wants 3, 5, 8 and 6 presses of its
    // four buttons, 22 in all. An answer can pass 9, as 14 does in zoom6, so its numbers are not
    // decimal digits.
    return {
        // The parlour
        {.scene = "main1"},
        {.scene = "zoom1", .room = "main1", .reveals = {{"puzzle41"}}, .closedWhen = {{"puzzle1"}}},
        {.scene = "zoom20", .room = "main1", .pickUp = PickUp{18}},
        {.scene = "zoom22", .room = "main1", .clip = ItemTarget{.item = 19},
         .rewards = {{20}}, .closedWhen = {{"puzzle20"}}},
        {.scene = "zoom24", .room = "main1", .pickUp = PickUp{21}},
        {.scene = "zoom25", .room = "main1", .clip = ItemTarget{.item = 37}, .closedWhen = {{"puzzle22"}}},
        {.scene = "zoom27", .room = "main1", .pickUp = PickUp{23}},
        {.scene = "zoom28", .room = "main1", .pickUp = PickUp{24}},
        {.scene = "zoom31", .room = "main1", .clip = ItemTarget{.item = 36},
         .rewards = {{27}}, .closedWhen = {{"puzzle27"}}},
        {.scene = "zoom35", .room = "main1", .pickUp = PickUp{30}},

        // The hall
        {.scene = "main2"},
        {.scene = "zoom7", .room = "main2",
         .clip = TapSequence{.state = "puzzle5", .buttons = 9, .presses = {3, 2, 6, 5, 8, 4, 1}, .gate = {{"puzzle47"}}},
         .removes = {4}, .rewards = {{5}}, .closedWhen = {{"puzzle5", 2}}},
        {.scene = "zoom9", .room = "main2", .pickUp = PickUp{7}},
        {.scene = "zoom10", .room = "main2",
         .clip = MultiItemTarget{.items = {1, 3, 7, 32}, .group = "puzzle8"},
         .rewards = {{8}}, .closedWhen = {{"puzzle8", 2}}},
        {.scene = "zoom15", .room = "main2",
         .clip = CombinationLock{.state = "puzzle13", .answer = {5, 2, 4, 3}, .clue = "i11_hit"},
         .removes = {12}, .rewards = {{13}}, .closedWhen = {{"puzzle13", 2}}},
        {.scene = "zoom23", .room = "main2", .clip = ItemTarget{.item = 20}, .closedWhen = {{"puzzle22"}}},
        {.scene = "zoom26", .room = "main2",
         .clip = TapSequence{.state = "puzzle22", .buttons = 4,
                             .presses = {1, 1, 1,  2, 2, 2, 2, 2,  3, 3, 3, 3, 3, 3, 3, 3,  4, 4, 4, 4, 4, 4},
                             .gate = {{"puzzle50"}, {"i20_hit"}, {"i37_hit"}}},
         .removes = {21}, .rewards = {{22}, {38}}, .closedWhen = {{"puzzle22", 2}, {"puzzle38"}}},
        {.scene = "zoom30", .room = "main2",
         .clip = PuzzleEntry{.puzzle = 62, .items = {22, 23, 24, 25}, .trigger = "puzzle26", .done = "puzzle45"},
         .rewards = {{26}}, .closedWhen = {{"puzzle26", 2}}},
        {.scene = "zoom36", .room = "main2",
         .clip = MultiItemTarget{.items = {28, 29, 30}, .group = "puzzle31"},
         .rewards = {{31}}, .closedWhen = {{"puzzle31", 2}}},
        {.scene = "zoom37", .room = "main2", .clip = ExitDoor{{.item = 31}}},

        // The kitchen
        {.scene = "main3"},
        {.scene = "zoom4", .room = "main3",
         .clip = CombinationLock{.state = "puzzle2", .answer = {5, 3, 4, 5}, .clue = "puzzle42"},
         .rewards = {{2}, {3}}, .closedWhen = {{"puzzle2", 2}, {"puzzle3"}}},
        {.scene = "zoom6", .room = "main3",
         .clip = CombinationLock{.state = "puzzle4", .answer = {14, 8, 7, 5}, .clue = "puzzle43"},
         .rewards = {{4}}, .closedWhen = {{"puzzle4", 2}}},
        {.scene = "zoom12", .room = "main3",
         .clip = CombinationLock{.state = "puzzle10", .answer = {4, 3, 2, 5}, .clue = "puzzle48"},
         .removes = {9}, .rewards = {{10}}, .closedWhen = {{"puzzle10", 2}}},
        {.scene = "zoom13", .room = "main3", .clip = ItemTarget{.item = 34},
         .rewards = {{11}}, .closedWhen = {{"puzzle11"}}},
        {.scene = "zoom16", .room = "main3", .pickUp = PickUp{14}},
        {.scene = "zoom18", .room = "main3",
         .clip = PuzzleEntry{.puzzle = 61, .items = {13, 14, 15}, .trigger = "puzzle16", .done = "puzzle44"},
         .rewards = {{16}, {37}}, .closedWhen = {{"puzzle16", 2}, {"puzzle37"}}},
        {.scene = "zoom21", .room = "main3",
         .clip = CombinationLock{.state = "puzzle19", .answer = {1, 3, 11, 9, 2, 1, 13}, .clue = "puzzle49"},
         .removes = {16, 17, 18}, .rewards = {{19}}, .closedWhen = {{"puzzle19", 2}}},
        {.scene = "zoom29", .room = "main3", .pickUp = PickUp{25}},
        {.scene = "zoom32", .room = "main3",
         .clip = CombinationLock{.state = "puzzle28", .answer = {3, 2, 5, 7, 1}, .clue = "puzzle51"},
         .removes = {27}, .rewards = {{28}}, .closedWhen = {{"puzzle28", 2}}},
        {.scene = "zoom33", .room = "main3", .reveals = {{"puzzle46"}}, .closedWhen = {{"puzzle29"}}},

        // The attic
        {.scene = "main4"},
        {.scene = "zoom2", .room = "main4",
         .clip = CombinationLock{.state = "puzzle1", .answer = {2, 5, 4, 1, 3}, .clue = "puzzle41"},
         .rewards = {{1}}, .closedWhen = {{"puzzle1", 2}}},
        {.scene = "zoom3", .room = "main4", .reveals = {{"puzzle42"}}, .closedWhen = {{"puzzle2"}}},
        {.scene = "zoom5", .room = "main4", .reveals = {{"puzzle43"}}, .closedWhen = {{"puzzle4"}}},
        {.scene = "zoom8", .room = "main4", .clip = ItemTarget{.item = 2, .keptUntil = knifeUsedTwice()},
         .rewards = {{6}}, .closedWhen = {{"puzzle6"}}},
        {.scene = "zoom11", .room = "main4", .pickUp = PickUp{9}},
        {.scene = "zoom14", .room = "main4", .pickUp = PickUp{12}},
        {.scene = "zoom17", .room = "main4", .pickUp = PickUp{15}},
        {.scene = "zoom19", .room = "main4", .clip = ItemTarget{.item = 35},
         .rewards = {{17}}, .closedWhen = {{"puzzle17"}}},
        {.scene = "zoom34", .room = "main4",
         .clip = TapSequence{.state = "puzzle29", .buttons = 2, .presses = {2, 1, 2, 2, 2, 1, 1, 1, 2, 2, 1},
                             .gate = {{"puzzle46"}}},
         .rewards = {{29}}, .closedWhen = {{"puzzle29", 2}}},

        // Examine views
        {.scene = "iner1", .examines = {4}, .clip = Prop{.state = "puzzle47"}},
        {.scene = "iner2", .examines = {6},
         .clip = ItemTarget{.item = 2, .hit = "i2_hit1", .keptUntil = knifeUsedTwice()}, .rewards = {{32}}},
        {.scene = "iner3", .examines = {9}, .clip = Prop{.state = "puzzle48"}},
        {.scene = "iner4", .examines = {8}, .clip = ItemTarget{.item = 10}, .rewards = {{33}}},
        {.scene = "iner5", .examines = {5}, .clip = ItemTarget{.item = 33},
         .rewards = {{34}, {35}}, .atEnd = letTapsThroughSpice},
        {.scene = "iner6", .examines = {12}, .clip = ItemTarget{.item = 11}},
        {.scene = "iner7", .examines = {16, 17, 18},
         .reveals = {{.flag = "puzzle49", .when = {{"puzzle16", 2}, {"puzzle17"}, {"puzzle18"}}}},
         .pieces = {{{"puzzle16", 2}}, {{"puzzle17"}}, {{"puzzle18"}}}},
        {.scene = "iner8", .examines = {21}, .clip = Prop{.state = "puzzle50"}},
        {.scene = "iner9", .examines = {26}, .clip = Prop{.state = "puzzle36"}, .rewards = {{36}}},
        {.scene = "iner10", .examines = {27}, .clip = Prop{.state = "puzzle51"}},
        {.scene = "iner11", .examines = {38}, .clip = Prop{.state = "puzzle52"}},
    };
}

// Items that a view or board lists in removes appear here again, under the state of that same view
// or board: zoom7 removes item 4, and the entry for puzzle5 names item 4. A change to one place
// needs the same change in the other.
std::vector<UsedUp> usedUp() {
    // The remaining entries, apart from the knife's, spend an item once an examine view has given
    // what it held. Item 5 gives both 34 and 35, so its entry lists both flags. Item 26 waits for
    // puzzle36 at 2, because puzzle36 is also the state of the Prop in iner9.
    return {
        {.when = knifeUsedTwice(), .items = {2}},
        {.when = {{"puzzle5"}}, .items = {4}},
        {.when = {{"puzzle32"}}, .items = {6}},
        {.when = {{"puzzle10"}}, .items = {9}},
        {.when = {{"puzzle33"}}, .items = {8}},
        {.when = {{"puzzle34"}, {"puzzle35"}}, .items = {5}},
        {.when = {{"puzzle13"}}, .items = {12}},
        {.when = {{"puzzle19"}}, .items = {16, 17, 18}},
        {.when = {{"puzzle22"}}, .items = {21}},
        {.when = {{"puzzle36", 2}}, .items = {26}},
        {.when = {{"puzzle28"}}, .items = {27}},
        {.when = {{"puzzle62"}}, .items = {38}},
    };
}

// Two rings that turn either way and trade pictures where they meet. Frame 9 is an empty cell.
RotatingWheels::Rules clockWheels() {
    // Buttons 1 and 2 turn cells 1 to 8 one way and the other, 3 and 4 do the same for cells 9 to
    // 16, and 5 and 6 both swap cells 4 and 12. Pressed first, button 5 puts picture 3 into cell
    // 12 and leaves frame 9 in cell 4. All eight pictures must cross by this swap, since no other
    // wheel links the rings.
    return {
        .wheels = {{1, 2, 3, 4, 5, 6, 7, 8},        {8, 7, 6, 5, 4, 3, 2, 1},
                   {9, 10, 11, 12, 13, 14, 15, 16}, {16, 15, 14, 13, 12, 11, 10, 9},
                   {4, 12},                         {4, 12}},
        .start = {8, 1, 6, 3, 4, 5, 2, 7,  9, 9, 9, 9, 9, 9, 9, 9},
        .goal  = {9, 9, 9, 9, 9, 9, 9, 9,  1, 2, 3, 4, 5, 6, 7, 8},
    };
}

} // namespace

// The game is built on the first call, once even if several threads arrive together, and later
// calls return the same object, so a caller may keep the reference.
const Game& game2() {
    // The place of a name in strInventoryObject is its item number, so an entry put in the middle
    // would shift every later number used in the rows. Names repeat: Coin stands at 1, 3, 7 and
    // 32, the four items that zoom10 asks for. The room and host of each board repeat the
    // PuzzleEntry row with its number, zoom18 for 61 and zoom30 for 62. Board 62 also waits for
    // puzzle52, the state of iner11, where item 38 is examined.
    static const Game game{
        .number = 2,
        .Game_Name = "Grommet Lane",
        .settings = {.startupBanner = false,
                     .introEndBanner = true,
                     .clockBanner = true,
                     .ending = Ending::bannerThenPromotion},
        .variables = extendedVariables({"i2_hit1"}),
        .strInventoryObject = {
            /*  1 */ "Coin", "Knife", "Coin", "Scroll", "Filter",
            /*  6 */ "Ball", "Coin", "MasalaPowder", "Scroll", "Scissor",
            /* 11 */ "Reel", "Gramophone", "Symbol", "Symbol", "Symbol",
            /* 16 */ "CluePiece", "CluePiece", "CluePiece", "Chisel", "Cloth",
            /* 21 */ "Book", "Symbol", "Symbol", "Symbol", "Symbol",
            /* 26 */ "Purse", "Scroll", "Symbol", "Symbol", "Symbol",
            /* 31 */ "Key", "Coin", "MasalaPowder", "Key", "Pin",
            /* 36 */ "Key", "ScrewDiver", "Scroll"},
        .scenes = scenes(),
        .usedUp = usedUp(),
        .puzzle61 = {.room = "main3", .host = "zoom18", .deal = deals<DirectionSlide>()},
        .puzzle62 = {.room = "main2", .host = "zoom30", .gate = {{"puzzle52"}}, .removes = {38},
                     .deal = deals<RotatingWheels>(clockWheels())},
    };
    return game;
}
// clang-format on

} // namespace latchkey
