// What every part of a running game works with.
#pragma once

#include "engine/links.h"
#include "engine/progress.h"
#include "engine/sound_panel.h"
#include "platform/languages.h"

namespace latchkey {

struct GameContext {
    GameContext(Movie& movie, const Game& game)
        : movie(movie), game(game), container(movie.root().child("gamecontainer")), gameMc(container.child("gameMc")),
          progress(movie, game), links(movie, game), sound(movie, game.settings.volumeTrack) {}

    std::string scene() const { return gameMc.currentLabel(); }
    Clip hud() const { return gameMc.find("mcGamePlayUiContainer").find("mcGamePlayUI"); }

    // The input lock, on while an animation that changes state runs. It is one switch and not a counter.
    void enablefalse() const { gameMc.setInputEnabled(false); }
    void enabletrue() const { gameMc.setInputEnabled(true); }

    // Shows these text clips in the current language.
    void translate(const Clip& parent, std::initializer_list<const char*> names) const {
        for (const char* name : names) {
            parent.child(name).gotoAndStop(languge);
        }
    }

    Movie& movie;
    const Game& game;
    Clip container;
    // The game's timeline: one labelled frame for each screen and scene.
    Clip gameMc;
    Progress progress;
    Links links;
    soundMc sound;
    // The current language, spelt as its key in the save is.
    std::string languge{LanguageArray[0]};
    // Where the down arrow leads.
    std::string backFrame;
};

} // namespace latchkey
