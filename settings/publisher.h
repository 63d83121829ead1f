// Every address, key and advertising unit of the app. They are placeholders: a publisher puts their own here.
#pragma once

#include <array>
#include <string>

namespace latchkey::publisher {

// The maker's pages.
constexpr auto moreGamesPage = "https://games.example.com/";
constexpr auto developerPage = "https://store.example.com/developer?id=Latchkey";
constexpr auto commentPage = "https://blog.example.com/comments";
constexpr auto socialPage = "https://social.example.com/latchkey";
constexpr auto microblogPage = "https://microblog.example.com/latchkey";

// Where a game is shared.
constexpr auto sharerPage = "https://social.example.com/sharer.php";
constexpr auto statusPage = "https://microblog.example.com/home";
constexpr auto sharePage = "https://circles.example.com/share?url=";

// The advertising network's units, and our id at the portal's banner service.
constexpr auto bannerUnit = "example-pub-0000000000000000/0000000001";
constexpr auto interstitialUnit = "example-pub-0000000000000000/0000000002";
constexpr auto publisherId = "00000000-0000-0000-0000-000000000000-s1";

// A game on the maker's portal: its number there, and its title with hyphens.
struct PortalEntry {
    int id;
    const char* slug;

    std::string playPage() const { return moreGamesPage + ("play.php?games&" + query()); }
    std::string walkthroughPage() const { return moreGamesPage + ("walkthrough.php?" + query()); }
    std::string article() const { return "https://walkthroughs.example.com/" + std::string(slug); }
    std::string video() const { return "https://videos.example.com/watch?v=" + std::string(slug); }
    std::string query() const { return "id=" + std::to_string(id) + "&game=" + slug; }
};

constexpr std::array<PortalEntry, 10> portal{{{101, "Pellwick-Hollow"},
                                              {102, "Grommet-Lane"},
                                              {103, "Tassel-Arcade"},
                                              {104, "Brindle-Vault"},
                                              {105, "Frostbell-Eve"},
                                              {106, "Snowquill-Trail"},
                                              {107, "Umberley-Manor"},
                                              {108, "Rustmoor-Shed"},
                                              {109, "Gourdhaven-Night"},
                                              {110, "Easelgate-Studio"}}};
constexpr PortalEntry otherGameA{201, "Another-Escape"};
constexpr PortalEntry otherGameB{202, "One-More-Escape"};

// The app-store ids of the three apps that an ending's promotion panel offers.
using Promotion = std::array<const char*, 3>;
constexpr auto appPage = "https://store.example.com/details?id=";
constexpr Promotion usualApps{"com.example.first", "com.example.second", "com.example.third"};
constexpr Promotion winterApps{"com.example.fourth", "com.example.fifth", "com.example.sixth"};
constexpr Promotion autumnApps{"com.example.seventh", "com.example.first", "com.example.eighth"};

struct GameSettings {
    const char* portalGameKey;
    // Where the skips of puzzles 61 and 62 lead, in the games that do not open the more-games page.
    std::array<PortalEntry, 2> skipPages{otherGameA, otherGameB};
    Promotion promotion = usualApps;
};

// Games 1 to 10.
constexpr std::array<GameSettings, 10> games{{
    {.portalGameKey = "00000000000000000000000000000001"},
    {.portalGameKey = "00000000000000000000000000000002", .skipPages = {otherGameA, portal[2]}},
    {.portalGameKey = "00000000000000000000000000000003"},
    {.portalGameKey = "00000000000000000000000000000004"},
    {.portalGameKey = "00000000000000000000000000000005", .promotion = winterApps},
    {.portalGameKey = "00000000000000000000000000000006", .promotion = winterApps},
    {.portalGameKey = "00000000000000000000000000000007"},
    {.portalGameKey = "00000000000000000000000000000008"},
    {.portalGameKey = "00000000000000000000000000000009", .promotion = autumnApps},
    {.portalGameKey = "0000000000000000000000000000000a", .skipPages = {portal[7], otherGameB}},
}};

} // namespace latchkey::publisher
