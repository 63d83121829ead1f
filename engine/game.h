// What a game is made of: its settings, its items and one row for each scene. The engine runs these tables.
#pragma once

#include "engine/board.h"

#include <string>
#include <variant>
#include <vector>

namespace latchkey {

// An item's number, which is also its frame in a slot.
using ItemId = int;
using Items = std::vector<ItemId>;

// The name of a progress variable, such as "puzzle2" or "i6_hit". It counts stages up from 0.
using Variable = std::string;

struct AtLeast {
    Variable variable;
    int value = 1;
};

// Holds when every test does, and so when there is none: {{"puzzle2", 2}, {"puzzle3"}}.
using Condition = std::vector<AtLeast>;

// The clip "obj<item>". Taking it raises its variable, "puzzle<item>" unless another is named.
struct PickUp {
    ItemId item = 0;
    Variable variable;
};

// Sets a clue or gate flag to 1.
struct Reveal {
    Variable flag;
    Condition when;
};

// Dials q1, q2, ... and the scene's button lock1. The right code is ignored until `clue`, if there is one, is set.
struct CombinationLock {
    Variable state;
    std::vector<int> answer;
    Variable clue;
    // A combined clue: showing the closed lock sets `clue` once this holds.
    Condition clueWhen;
    int dialsStartOn = 1;
};

// Opens on one tap, from its label "a1".
struct Prop {
    Variable state;
    Condition armedWhen;
};

// Buttons q1, q2, ... to be pressed in order, with the scene's progress clip loadMc1.
struct TapSequence {
    Variable state;
    int buttons = 0;
    std::vector<int> presses;
    Condition gate;
    Millis flash = 100ms;
    Millis openDelay = 400ms;
    int openFrame = 2;
};

// One item dropped on the clip plays it.
struct ItemTarget {
    ItemId item = 0;
    // "i<item>_hit" unless another is named.
    Variable hit;
    Condition needs;
    Items removesFirst;
    // A twice-used item comes back to its slot after the animation, until this holds.
    Condition keptUntil;
    // Takes the item again and again, on any frame.
    bool reusable = false;
};

// The items, in any order, each set "i<item>_hit" and show their part i1, i2, ...; the last one plays the clip.
struct MultiItemTarget {
    Items items;
    Variable group;
};

// The clip plays on from stop to stop, one item at a time.
struct StagedTarget {
    struct Stop {
        int frame = 1;
        Items accepts;
        Variable flag;
    };
    std::vector<Stop> stops;
    Variable group;
};

// Leads into a framed puzzle once `trigger` is set, and plays the reward when that is solved. With items it is a
// multi-item target whose group flag is the trigger; without, it sets the trigger (if it has one) at its first showing.
struct PuzzleEntry {
    int puzzle = 0;
    Items items;
    Variable trigger;
    Variable done;
    // Stops at the labels "a1", "a2" and "a3" and not at frames 1, 3 and the last, and leads into the puzzle only once.
    bool labelled = false;
};

// The item target whose animation ends the game.
struct ExitDoor {
    ItemTarget key;
};

using SceneClip = std::variant<std::monostate, CombinationLock, Prop, TapSequence, ItemTarget, MultiItemTarget, StagedTarget,
                               PuzzleEntry, ExitDoor>;

struct Hide {
    std::string child;
    Condition when;
};

// A room ("main2"), close-up ("zoom3") or examine view ("iner1"). A room shows and arms its copies of the close-ups' clips
// and pick-ups by their rows, so its own row is usually just its label.
struct Scene {
    std::string scene;
    // Of a close-up: where the down arrow leads.
    std::string room;
    // Of an examine view: the items that open it.
    Items examines;
    // A close-up that goes on at once to another scene.
    std::string passesTo;
    // Flags set, in order, at every entry.
    std::vector<Reveal> reveals;
    // When each of the pictures i1, i2, ... is shown. They lie in the scene's clip if it has one.
    std::vector<Condition> pieces;
    // Lies loose in the scene.
    std::optional<PickUp> pickUp;

    // The clip is "zm3_mc" in "zoom3" and "in1_mc" in "iner1", unless it is named here.
    std::string clipName;
    SceneClip clip;
    // What the clip's last frame does, in this order, each time it is shown.
    Items removes;
    std::vector<Reveal> revealsAtEnd;
    std::vector<PickUp> rewards;
    void (*atEnd)(const Clip& clip) = nullptr;

    // When the room hides this close-up's hotspot. If it is not given: once the pick-up is taken, and without one never.
    Condition closedWhen;
    bool neverCloses = false;
    // Other children that the scene hides.
    std::vector<Hide> hides;
};

// Items that leave the inventory because their use is over.
struct UsedUp {
    Condition when;
    Items items;
    bool otherwiseShown = false;
};

enum class SkipLink { moreGames, otherGame };

// "zoom61" or "zoom62": a board inside the frame of hint, reset and skip.
struct FramedPuzzle {
    std::string room;
    std::string host;
    // The frame's buttons are hidden until this holds; the board asks its table for it.
    Condition gate;
    // Leave the inventory when it is solved.
    Items removes;
    SkipLink skipLink = SkipLink::otherGame;
    // The winning move locks input at once, for all of the win delay, and not only at the move to the host.
    bool locksAtWin = false;
    // A pass-through scene by which the reset enters the puzzle anew. Without one it deals again.
    std::string resetThrough;
    // An unstored flag: the first entry sets it and requests a banner.
    Variable firstEntry;
    Dealer deal;
};

enum class PlayScreenOpening { none, banner, likePanel };
enum class ExitDoorKind { twoPass, onePass, onePassLocked };
enum class Ending { plain, banner, bannerThenPromotion, promotionThenBanner, promotionWithBannerOnClose };

// The frame of lock1 when the close-up of an open lock is entered.
enum class OpenButtonFrame { first, second, stateNumber };

struct VolumeTrack {
    double length = 200;
    double knobStart = 213;
};
constexpr VolumeTrack wideVolumeTrack{.length = 250, .knobStart = 280};

struct Settings {
    bool startupBanner = true;
    bool introBanner = false;
    bool introEndBanner = false;
    PlayScreenOpening playScreenOpening = PlayScreenOpening::none;
    bool clockBanner = false;
    bool skipBanner = false;
    bool skipButtonTranslated = true;
    bool usedUpOnDownArrow = false;
    OpenButtonFrame openButtonFrame = OpenButtonFrame::first;
    // Close-ups name their clips "puzz3" and not "zm3_mc".
    bool puzzClipNames = false;
    VolumeTrack volumeTrack;
    // Whether the waiting frame of a puzzle entry clip releases the input lock.
    bool entryFrameInputOff = false;
    ExitDoorKind exitDoorKind = ExitDoorKind::twoPass;
    Millis exitDelay = 1000ms;
    Ending ending = Ending::plain;
};

struct Game {
    // 1 to 10: its place in the menu and in the publisher's settings.
    int number = 0;
    std::string Game_Name;
    Settings settings;
    // Progress variables beyond those that every game has.
    std::vector<Variable> variables;
    // The names of items 1, 2, ...
    std::vector<std::string> strInventoryObject;
    std::vector<Scene> scenes;
    std::vector<UsedUp> usedUp;
    FramedPuzzle puzzle61;
    FramedPuzzle puzzle62;
};

// What follows from a game's rows.
const Scene* findScene(const Game& game, std::string_view label);
bool isRoom(std::string_view label);
bool isExamineView(std::string_view label);
// Empty if the scene has no clip.
std::string clipNameOf(const Game& game, const Scene& scene);
// The variable that the clip itself raises to 1, if any.
Variable stateOf(const SceneClip& clip);
// An item target, or the key of an exit door.
const ItemTarget* itemTargetOf(const SceneClip& clip);
// The set of a multi-item target or a puzzle entry clip; empty for other clips.
MultiItemTarget itemSetOf(const SceneClip& clip);
Variable hitFlagOf(ItemId item);
Variable hitFlagOf(const ItemTarget& target);
Variable variableOf(const PickUp& pickUp);
// A reward that shares its clip's variable is taken at 2, any other pick-up at 1.
AtLeast takenWhen(const PickUp& pickUp, const Scene& scene);
// Holds once the clip rests on its last frame.
AtLeast finishedWhen(const SceneClip& clip);
// Empty if the room never hides the close-up's hotspot.
Condition closedWhen(const Scene& scene);
// All of the game's progress variables.
std::vector<Variable> variablesOf(const Game& game);

// The further variables that most games declare ("i3_hit1", "i5_hit1", "i5_hit2", "i9_hit1", "i15_hit2" to "i15_hit4",
// "i19_hit1", "i19_hit2" and "i36_hit" to "i48_hit"), with the game's own.
std::vector<Variable> extendedVariables(std::vector<Variable> own = {});

// "i<first>_hit" to "i<last>_hit", with the game's own.
std::vector<Variable> hitFlags(ItemId first, ItemId last, std::vector<Variable> own = {});

} // namespace latchkey
