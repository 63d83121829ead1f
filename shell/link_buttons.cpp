/*
 * Gives clips that serve as link buttons their press handlers, by looking up each clip's class
 * name in a fixed table of pages while walking down the tree.
 */
#include "shell/link_buttons.h"

#include "settings/publisher.h"

namespace latchkey {
namespace {

const std::map<std::string, std::string>& pagesByClass() {
    using publisher::portal;
    // Built on the first call and kept for the whole run, so references to its strings stay valid.
    static const std::map<std::string, std::string> pages{
        {"Symbol11copy3_37", publisher::microblogPage}, {"Symbol12copy2_39", publisher::socialPage},
        {"Symbol2copy16_41", publisher::developerPage}, {"Symbol32copy_29", publisher::moreGamesPage},
        {"Symbol9copy5_34", portal[0].video()},         {"Symbol9copy6_52", portal[1].video()},
        {"Symbol9copy7_53", portal[2].video()},         {"Symbol9copy8_54", portal[3].video()},
        {"Symbol9copy10_55", portal[4].video()},        {"dfscopy2_56", portal[5].video()},
        {"Symbol9copy11_57", portal[6].video()},        {"Symbol9copy12_58", portal[7].video()},
        {"Symbol9copy13_59", portal[8].video()},        {"Symbol9copy19_60", portal[9].video()},
    };
    return pages;
}

} // namespace

void wireLinkButtons(Movie& movie, const Clip& clip) {
    if (const auto page = pagesByClass().find(clip.className()); page != pagesByClass().end()) {
        // The handler holds references to the movie and to the table's string, so the movie must
        // outlive the clip's handler.
        clip.onPress([&movie, &url = page->second] { movie.openLink(url); });
    }
    // A clip without a page is still searched. Children added after this call get no handler until
    // it is run on them.
    for (const Clip& child : clip.children()) {
        wireLinkButtons(movie, child);
    }
}

} // namespace latchkey
