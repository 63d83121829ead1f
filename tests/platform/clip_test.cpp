/*
 * Exercises clips, pointer events, scopes, the loader, the scrollbar and links on a bare stage
 * that shows the package "Clips". Callbacks write short words into one shared list, and the tests
 * compare that list to learn what ran, how often and in which order. Time is passed with waits,
 * and presses are sent either as whole taps or as separate pointer steps.
 */
#include "platform/loader.h"
#include "platform/scrollbar.h"
#include "tests/support/bare_stage.h"

#include <gmock/gmock.h>

namespace latchkey::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Clips : testing::Test, BareStage {
    Clips() : BareStage("Clips") {}

    // The action keeps its own copy of the text but points to the fixture, so it must not run
    // after the test is over.
    Action note(const std::string& what) {
        return [this, what] { notes.push_back(what); };
    }

    std::vector<std::string> notes;
    // These handles are looked up once. A clip that is removed and made again needs a new lookup,
    // as the old handle does not follow it.
    Clip book = root.child("book");
    Clip panel = root.child("panel");
    Clip ring = panel.child("ring");
};

constexpr Point onRing{120, 150};

TEST_F(Clips, AFrameScriptRunsInsideTheGoToAndBeforeItsNewChildrensScripts) {
    book.addFrameScript(2, [this] {
        book.child("mark").addFrameScript(1, note("mark"));
        book.child("leaf").addFrameScript(1, note("leaf 1"));
        book.child("leaf").addFrameScript(3, note("leaf 3"));
        // Frame 99 is past the end, so the leaf lands on its last frame, 3, and runs that script
        // at once. It has then left frame 1, which is why "leaf 1" is never noted.
        book.child("leaf").gotoAndStop(99);
        notes.emplace_back("page");
    });
    book.gotoAndStop("page");
    book.gotoAndStop(2);
    // Two go-tos were made, yet the script ran once.
    EXPECT_THAT(notes, ElementsAre("leaf 3", "page", "mark"));
}

TEST_F(Clips, AChildLastsAcrossItsFramesAndIsMadeAnewAfterThem) {
    book.gotoAndStop(2);
    const Clip mark = book.child("mark");
    mark.setVisible(false);
    book.gotoAndStop(3);
    EXPECT_EQ(book.child("mark"), mark);
    EXPECT_EQ(book.currentLabel(), "page");

    book.gotoAndStop("back");
    book.gotoAndStop(2);
    EXPECT_FALSE(mark);
    // Calls on a clip that is gone do nothing and record no fault, as the last check confirms.
    mark.child("anything").gotoAndStop("nowhere");
    // The new mark does not inherit the hidden state of the old one.
    EXPECT_TRUE(book.child("mark").visible());
    EXPECT_THAT(stage.faults(), IsEmpty());
}

TEST_F(Clips, AScriptMayRemoveTheClipThatItRunsIn) {
    book.gotoAndStop(2);
    book.child("leaf").addFrameScript(2, [this] {
        // This takes away the leaf while its own script is running; the note after it shows that
        // the script still finishes.
        book.gotoAndStop("back");
        notes.emplace_back("went on");
    });
    book.child("leaf").play();
    app.wait(1s);
    EXPECT_THAT(notes, ElementsAre("went on"));
    EXPECT_FALSE(stage.nextDue()) << "with nothing left to play, the app can sleep";
}

TEST_F(Clips, PlayAtTwentyFourFramesASecondAlongTheirKeys) {
    const Clip slider = root.child("slider");
    app.wait(1ms);
    slider.play();
    app.wait(210ms);
    // 210 ms at 24 frames a second is 5.04 frames, so five steps on from frame 1.
    EXPECT_EQ(slider.currentFrame(), 6);
    EXPECT_NEAR(slider.bounds().x, 50, 0.6);
}

TEST_F(Clips, AreHitWhereTheyAreDrawnAndMeasuredWithoutTheirShadow) {
    EXPECT_EQ(stage.targetAt(onRing), ring);
    EXPECT_EQ(stage.targetAt({150, 150}), panel) << "through the hole";
    EXPECT_EQ(stage.targetAt({235, 150}), panel.child("wire")) << "by its hit area";
    EXPECT_NEAR(ring.bounds().bottom(), 190, 1);

    // With its children off, the panel takes their hits; once disabled as well, it lets them
    // through to the root. Turning the children on again makes the ring hittable although the
    // panel itself stays disabled.
    panel.setMouseChildren(false);
    EXPECT_EQ(stage.targetAt(onRing), panel);
    panel.setMouseEnabled(false);
    EXPECT_EQ(stage.targetAt(onRing), root);
    panel.setMouseChildren(true);
    EXPECT_EQ(stage.targetAt(onRing), ring);
    ring.setVisible(false);
    EXPECT_EQ(stage.targetAt(onRing), root);
}

TEST_F(Clips, EventsBubbleToTheHandlersThatWereThereAndAClickNeedsOneClip) {
    panel.on(Pointer::click, [this](const Clip& target) {
        notes.push_back("panel saw " + target.name());
        // A handler added during delivery waits for the next click. The first tap thus notes no
        // "root", and the last one notes it once, although it has just added a second handler.
        root.onClick(note("root"));
    });
    tap(onRing);
    stage.pointerDown(onRing);
    // Pressed on the ring but released through its hole on the panel, so no click arises.
    stage.pointerUp({150, 150});
    EXPECT_THAT(notes, ElementsAre("panel saw ring"));
    tap(onRing);
    EXPECT_THAT(notes, ElementsAre("panel saw ring", "panel saw ring", "root"));
}

TEST_F(Clips, WhatAScopeStartedEndsWithIt) {
    {
        Scope scope(movie);
        scope.tween(book, {.duration = 100ms, .position = Point{10, 0}, .onComplete = note("tween")});
        scope.after(100ms, note("delay"));
        scope.every(80ms, note("tick"));
        scope.after(300ms, note("late"));
        scope.onStageRelease(note("release"));
        // The limits allow x from 100 to 150 and y 100 alone, so the pointer at 400,400 leaves the
        // panel at 150,100.
        scope.startDrag(panel, Rect{100, 100, 50, 0});
        stage.pointerMove({400, 400});
        app.wait(170ms);
    }
    tap({0, 0});
    app.wait(1s);
    // Ticks fall at 80 and 160 ms, with the tween and the delay at 100 between them, in the order
    // they were started. The scope ends at 170, before "late" is due and before the tap could
    // bring a release.
    EXPECT_THAT(notes, ElementsAre("tick", "tween", "delay", "tick"));
    EXPECT_EQ(book.position(), (Point{10, 0}));
    EXPECT_EQ(panel.position(), (Point{150, 100}));
}

TEST_F(Clips, AHandlerMayUnloadThePackageThatItIsDeliveredIn) {
    std::optional<Loader> loader;
    std::optional<Scope> scope;
    Clip loaded;
    loader.emplace(movie, "Clips", [&](const Clip& content) { loaded = content; });
    loader->showIn(root);
    app.wait(10ms);
    // The loader's callback must have run by now, as this reaches through the clip that it hands
    // over.
    Movie& inner = loaded.node()->movie();
    scope.emplace(inner);
    scope->every(10ms, note("timer"));
    scope->onStageRelease(note("release"));
    loaded.child("panel").child("ring").onPress([&] {
        inner.openStore("LAST").set("word", 1);
        // From here on inner must not be used, and scope outlives the package it was made for. The
        // word set just before is not committed by hand, so the unloading has to save it.
        loader.reset();
    });
    loaded.onPress(note("bubbled"));
    tap(onRing);
    app.wait(1s);
    EXPECT_FALSE(loaded);
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_TRUE(Store(saves.path() / "Clips-LAST.sqlite").has("word"));
}

TEST_F(Clips, AScrollbarJumpsToAPressOnItsTrackAndItsThumbDrags) {
    double fraction = -1;
    const Scrollbar scrollbar(movie, root.child("track"), [&](double value) { fraction = value; });
    tap({720, 220});
    EXPECT_NEAR(fraction, 0.5, 0.01);
    stage.pointerDown({720, 230});
    stage.pointerMove({600, 280});
    app.wait(50ms);
    // The thumb keeps the distance at which it was grabbed: 50 down on a travel of 200 adds 0.25
    // to 0.5. Jumping to the pointer would give 0.8. Moving sideways off the track makes no
    // difference.
    EXPECT_NEAR(fraction, 0.75, 0.01);
    stage.pointerUp({720, 470});
    // Read without a wait, so the release itself reports the value, held at 1 although the pointer
    // is far below the track.
    EXPECT_EQ(fraction, 1);
}

TEST_F(Clips, OnlyWebAddressesReachTheBrowser) {
    for (const char* url : {"file:///etc/passwd", "--help", "https://example.com/a b"}) {
        movie.openLink(url);
    }
    movie.openLink("https://example.com/s", {{"u", "a&b"}, {"t", "c d"}});
    // One line proves that the three addresses above were refused. The ampersand inside a value is
    // escaped, or it would begin another parameter.
    EXPECT_THAT(app.takeLog(), ElementsAre("link https://example.com/s?u=a%26b&t=c%20d"));
}

} // namespace
} // namespace latchkey::test
