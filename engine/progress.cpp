/*
 * Keeps the player's flags and counts in a map and passes changes on to the save store as they are
 * made. The constructor gives each variable of the game a zero, so a lookup of another name is
 * reported as a fault and reads as 0. Values saved earlier come in through sharedfun, which reads
 * the store without writing to it.
 */
#include "engine/progress.h"

#include "platform/stage.h"

namespace latchkey {
namespace {

constexpr auto firstRoom = "main1";
// Far beyond any real play time or stage, and far from overflow.
constexpr int largestCount = 1'000'000'000;

} // namespace

Progress::Progress(Movie& movie, const Game& game) : _movie(movie), _game(game), _store(movie.openStore("EPISODE1")) {
    resets();
}

int Progress::operator[](const Variable& variable) const {
    const auto found = _values.find(variable);
    if (found == _values.end()) {
        _movie.stage().reportFault(_movie.name() + " has no progress variable \"" + variable + "\"");
        return 0;
    }
    return found->second;
}

bool Progress::holds(const Condition& condition) const {
    // An empty condition holds, because all_of is true for an empty list.
    return std::ranges::all_of(condition, [this](const AtLeast& test) { return (*this)[test.variable] >= test.value; });
}

void Progress::set(const Variable& variable, int value) {
    setUnstored(variable, value);
    _store.set(variable, value);
}

void Progress::setUnstored(const Variable& variable, int value) {
    if ((*this)[variable] != value) {
        _values[variable] = value;
    }
}

void Progress::reveal(const std::vector<Reveal>& reveals) {
    // The list runs in order, so a flag set by one reveal can satisfy the condition of a later
    // one.
    for (const Reveal& reveal : reveals) {
        if (holds(reveal.when)) {
            set(reveal.flag);
        }
    }
}

void Progress::enterScene(const std::string& label) {
    _currentlabel = label;
    _store.set("labelname", label);
    _store.set("saved", std::string("saved"));
}

void Progress::countSecond() {
    _store.set("timeCount", ++_timeCount);
}

void Progress::sharedfun() {
    const auto* label = _store.get<std::string>("labelname");
    const bool resumable = label != nullptr && !isExamineView(*label) &&
                           (findScene(_game, *label) != nullptr || *label == "zoom61" || *label == "zoom62");
    _currentlabel = resumable ? *label : firstRoom;
    _timeCount = storedCount("timeCount");
    for (auto& [variable, value] : _values) {
        value = storedCount(variable);
    }
}

int Progress::storedCount(const std::string& key) const {
    const int* value = _store.get<int>(key);
    // A stored -5 becomes 0 and a stored 2'000'000'000 becomes largestCount, which leaves
    // countSecond room to add.
    return value != nullptr ? std::clamp(*value, 0, largestCount) : 0;
}

void Progress::startOver() {
    resets();
    _store.clear();
}

// Touches memory only, so the constructor leaves an earlier save in place for saved() and
// sharedfun to find.
void Progress::resets() {
    for (const Variable& variable : variablesOf(_game)) {
        _values[variable] = 0;
    }
    _currentlabel = firstRoom;
    _timeCount = 0;
}

} // namespace latchkey
