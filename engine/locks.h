// The closed clips that open by taps: combination locks, props and tap sequences. Each handler belongs to its own clip.
#pragma once

#include "engine/context.h"

namespace latchkey {

class Locks {
public:
    explicit Locks(GameContext& context) : _context(context), _delays(context.movie) {}

    void openLock(const CombinationLock& lock, const Clip& clip);
    // Arms a prop.
    void Click_Movefun(const Prop& prop, const Clip& clip);
    void armTapSequence(const TapSequence& sequence, const Clip& clip);

private:
    void checkfun_open(const CombinationLock& lock, const Clip& clip, const Clip& button);
    // `done` counts the right presses in a row.
    void press(const TapSequence& sequence, const Clip& clip, int number, int& done);

    GameContext& _context;
    Scope _delays;
};

} // namespace latchkey
