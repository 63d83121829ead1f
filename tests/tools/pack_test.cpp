/*
 * Feeds small drawings to the packer and checks its error messages, which pictures it bakes again
 * after a change, and how it draws a close-up seen from its neighbour. The drawings are files in a
 * scratch folder that compose() reads as a whole: art.svg is rewritten by each call, while other
 * files that a test adds stay for its later calls. Baked results gather in a second folder, so a
 * test can count them between two bakes.
 */
#include "tests/support/scratch_folder.h"
#include "tools/pack/composer.h"

#include <gmock/gmock.h>

namespace latchkey::test {
namespace {

using testing::HasSubstr;

struct Packer : testing::Test {
    // The content stands on line 2 of "art.svg".
    pack::Draft compose(const std::string& content) {
        pack::writeFile(folder.path() / "art.svg", "<svg><g lk:root=''>\n" + content + "\n</g></svg>");
        return pack::compose({folder.path()}, baker);
    }

    std::string complaintAbout(const std::string& content) {
        try {
            compose(content);
            // Lets a drawing that is wrongly accepted show up as a plain mismatch in the test's
            // output.
            return "none";
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    }

    ScratchFolder folder;
    ScratchFolder cache;
    // Declared after cache, because it is built from that folder's path.
    pack::Baker baker{cache.path(), "test"};
};

TEST_F(Packer, StopsWithFileLineAndReason) {
    const std::map<std::string, std::string> cases{
        {"<use href='#nothing'/>", "unknown symbol \"#nothing\""},
        {"<rect fill='url(#nothing)'/>", "unknown symbol \"#nothing\""},
        {"<filter><feDropShadow/></filter>", "<feDropShadow> would not be drawn"},
        {"<rect fill='var(--ink)'/>", "var()"},
        {"<g lk:nmae='a'/>", "unknown attribute lk:nmae"},
        {"<g id='a'/><g id='a'/>", "id \"a\" is already used"},
        {"<g id='a'><use href='#a'/></g>", "this drawing contains itself"},
        {"<g lk:name='a' lk:frames='2'><g lk:on='3'/></g>", "lk:frames is less than frame 3"},
        {"<g lk:on='open'/>", "the enclosing clip, of 1 frames, has no frame \"open\""},
        {"<g lk:keys='1 spin=4'/>", "\"spin=4\" means nothing"},
        {"<text lk:string='hello' lk:fit='90 20'/>", "unknown string \"hello\""},
    };
    for (const auto& [content, reason] : cases) {
        // The prefix belongs to the check: the right reason with the wrong file or line fails too.
        EXPECT_THAT(complaintAbout(content), HasSubstr("art.svg:2: " + reason));
    }
    pack::writeFile(folder.path() / "strings.txt", "\n[hello]\nenglish = Hello\n");
    EXPECT_THAT(complaintAbout(""), HasSubstr("strings.txt:2: [hello] is missing in arabic"));
}

TEST_F(Packer, BakesAgainOnlyTheCloseUpsThatSeeAChange) {
    const auto bakeWith = [this](const std::string& colour) {
        // The coloured square covers 0 to 40 both ways. The circle of zoom1 has a radius of 99 *
        // 0.2 = 19.8 around the origin and overlaps it; that of zoom2 lies around (500, 300), far
        // from it.
        pack::writeFile(folder.path() / "room.svg",
                        "<svg lk:scene='main1'><g><rect width='40' height='40' fill='" + colour +
                            "'/></g>"
                            "<g lk:closeup='zoom1' transform='scale(.2)'><circle r='99'/></g>"
                            "<g lk:closeup='zoom2' transform='translate(500 300) scale(.2)'><circle r='99'/></g></svg>");
        baker.bake(compose("<g lk:name='gameMc' lk:scenes='main* zoom*'><g lk:scenery=''/></g>").recipes);
        return std::distance(std::filesystem::directory_iterator(cache.path()), {});
    };
    const auto entries = bakeWith("blue");
    EXPECT_EQ(bakeWith("blue"), entries);
    // Old entries stay in the cache, so the two new pictures add to the count. An unchanged zoom2
    // adds none.
    EXPECT_EQ(bakeWith("green"), entries + 2) << "the room and zoom1";
}

TEST_F(Packer, ShowsAnOpenedNeighbourWithItsLockButtonOpen) {
    // Each state has a colour of its own, so the markup tells which frame was drawn: #111 and #222
    // for the clip before and on its last frame, #333 and #444 for the lock button closed and
    // open.
    pack::writeFile(folder.path() / "room.svg",
                    "<svg lk:scene='main1'>"
                    "<g lk:closeup='zoom1' transform='scale(.5)'><circle r='99'/></g>"
                    "<g lk:closeup='zoom2' transform='translate(100 100) scale(.5)'>"
                    "<g lk:name='puzz2' lk:frames='3'><rect width='90' height='90' fill='#111' lk:on='1-2'/>"
                    "<rect width='90' height='90' fill='#222' lk:on='3'/></g>"
                    "<g lk:name='lock1' transform='translate(50 50)'><rect width='60' height='30' fill='#333' lk:on='1'/>"
                    "<rect width='60' height='30' fill='#444' lk:on='2'/></g></g></svg>");
    const pack::Draft draft = compose("<g lk:name='gameMc' lk:scenes='main* zoom*'><g lk:scenery=''/></g>");
    const auto patch =
        std::ranges::find_if(draft.recipes, [](const pack::Recipe& recipe) { return recipe.patched.has_value(); });
    // Has to stop the test here, since the loop below dereferences patch.
    ASSERT_NE(patch, draft.recipes.end());
    std::string shown;
    for (const auto& stroke : patch->strokes) {
        shown += stroke->markup;
    }
    EXPECT_THAT(shown, HasSubstr("#222")) << "the clip on its last frame";
    EXPECT_THAT(shown, HasSubstr("#444")) << "the lock button open";
    // The open states alone would also be found if both states were drawn on top of each other, so
    // the closed ones must be absent.
    EXPECT_THAT(shown, testing::Not(testing::AnyOf(HasSubstr("#111"), HasSubstr("#333"))));
}

} // namespace
} // namespace latchkey::test
