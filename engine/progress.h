// How far the player has come. Every change is also written to the save store, so there is no separate save step.
#pragma once

#include "engine/game.h"
#include "platform/movie.h"

namespace latchkey {

class Progress {
public:
    Progress(Movie& movie, const Game& game);

    int operator[](const Variable& variable) const;
    bool isSet(const Variable& variable) const { return (*this)[variable] >= 1; }
    bool holds(const Condition& condition) const;
    void set(const Variable& variable, int value = 1);
    void setUnstored(const Variable& variable, int value);
    void reveal(const std::vector<Reveal>& reveals);

    // The resume scene: the last room, close-up or framed puzzle entered.
    const std::string& currentlabel() const { return _currentlabel; }
    void enterScene(const std::string& label);
    // Play time in seconds.
    int timeCount() const { return _timeCount; }
    void countSecond();

    bool saved() const { return _store.has("saved"); }
    // Loads everything from the store. What is absent or unusable there starts afresh.
    void sharedfun();
    // Back to the start of a new game, with an empty store.
    void startOver();
    Store& store() { return _store; }

private:
    void resets();
    int storedCount(const std::string& key) const;

    Movie& _movie;
    const Game& _game;
    Store& _store;
    std::map<Variable, int> _values;
    std::string _currentlabel;
    int _timeCount = 0;
};

} // namespace latchkey
