/*
 * Draws a stage into an image and mixes sound into a buffer, then judges the pixels and samples
 * themselves. The painter is tested by comparing a screen updated step by step with one painted
 * from nothing. The mixer is tested through repeated stretches, peak levels and silence.
 */
#include "platform/sdl/mixer.h"
#include "platform/sdl/painter.h"
#include "tests/support/bare_stage.h"

#include <gtest/gtest.h>

namespace latchkey::test {
namespace {

TEST(Painter, RedrawsOnlyWhatChangedAndLeavesNoTrace) {
    BareStage bare("Clips");
    Painter painter(packageFolder());
    Image screen(1000, 700);
    const auto update = [&] { return painter.update(screen, displayList(bare.root)); };
    // The first update paints everything and its areas are ignored; the second has nothing left to
    // do.
    update();
    EXPECT_TRUE(update().empty());

    const Clip ring = bare.root.child("panel").child("ring");
    const std::vector<Action> changes{[&] {
                                          ring.setPosition({333.3, 71});
                                      },
                                      [&] { ring.setGlow(Glow::outer); },
                                      [&] { ring.setRotation(30); },
                                      [&] { bare.root.child("slider").gotoAndStop(4); },
                                      [&] { bare.root.child("field").setText("12:34"); },
                                      [&] { ring.setVisible(false); }};
    for (const Action& change : changes) {
        const std::vector<std::uint32_t> before(screen.pixels().begin(), screen.pixels().end());
        change();
        for (const Rect& area : update()) {
            // The screen has 700000 pixels, so no single area may reach a seventh of it.
            EXPECT_LT(area.width * area.height, 100000);
        }
        Image whole(screen.width(), screen.height());
        // A new painter on an empty image knows no earlier state. Any remnant of an old position
        // on the updated screen therefore shows as a difference.
        Painter(packageFolder()).update(whole, displayList(bare.root));
        EXPECT_TRUE(std::ranges::equal(screen.pixels(), whole.pixels()));
        // Guards against a change that draws nothing, which would satisfy the other checks.
        EXPECT_FALSE(std::ranges::equal(screen.pixels(), before));
    }
}

float peakOf(std::span<const float> samples) {
    // The projection finds the sample furthest from zero but returns it with its sign, hence the
    // second abs: 0.2 and -0.7 give 0.7. The span must not be empty.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

TEST(Mixer, LoopsMusicOnTheBarWithoutAGapAndHasRoomForTheLoudestVolume) {
    const Package package(packageFolder() / "Fixture.latchkey");
    // Counts samples of all channels together, as they lie in the buffer.
    constexpr std::size_t second = std::size_t{soundRate} * soundChannels;
    constexpr std::size_t loop = 32 * second;
    Mixer mixer;
    std::vector<float> samples(loop + second);
    mixer.playMusic({"soundBg", package.entry(Package::soundEntry("soundBg"))}, 1);
    mixer.fill(samples);
    const std::span<const float> heard(samples);
    // The second that follows the 32 second loop must equal the opening one sample for sample.
    EXPECT_TRUE(std::ranges::equal(heard.first(second), heard.last(second)));
    // A hundredth of a second on either side of the seam must not be near silence.
    EXPECT_GT(peakOf(heard.subspan(loop - second / 100, second / 100)), peakOf(heard) / 10);
    EXPECT_GT(peakOf(heard.subspan(loop, second / 100)), peakOf(heard) / 10);

    mixer.setMusicVolume(Speaker::loudest);
    for (const char* effect : {"click", "itemcollect", "arrowsnd", "slide"}) {
        // The music plays on under each effect, so the peak is that of both at full volume, and
        // has to stay below 1.
        samples.resize(2 * second);
        mixer.playEffect({effect, package.entry(Package::soundEntry(effect))}, Speaker::loudest);
        mixer.fill(samples);
        EXPECT_GT(peakOf(samples), 0.3) << effect;
        EXPECT_LT(peakOf(samples), 1) << effect;
    }

    // Silences what came before, so that the zero peak speaks for the damaged music alone.
    mixer.stopAll();
    mixer.playMusic({"damaged", std::make_shared<std::string>("no sound at all")}, 1);
    mixer.fill(samples);
    EXPECT_EQ(peakOf(samples), 0);
}

} // namespace
} // namespace latchkey::test
