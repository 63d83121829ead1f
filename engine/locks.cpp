/*
 * Arms closed clips and opens them when the right taps have been made. The three kinds end alike:
 * their handlers are taken off, input is disabled, the new state is set in the progress and the
 * opening animation is played. The handlers keep references to the lock, prop or sequence they
 * were armed with, so the game's data must outlive them.
 */
#include "engine/locks.h"

namespace latchkey {
namespace {

constexpr auto openLabel = "a1";
constexpr auto openSound = "slide";

void disarm(const Clip& clip) {
    clip.setButtonMode(false);
    clip.off(Pointer::click);
}

} // namespace

void Locks::openLock(const CombinationLock& lock, const Clip& clip) {
    for (int number = 1; number <= std::ssize(lock.answer); ++number) {
        const Clip dial = clip.child("q", number);
        dial.onClick([this, dial] {
            const int next = dial.currentFrame() + 1;
            // A dial's last frame is never reached by tapping: with 10 frames, frame 9 is followed
            // by 1.
            dial.gotoAndStop(next < dial.totalFrames() ? next : 1);
            _context.sound.playsound("click");
        });
    }
    const Clip button = _context.gameMc.child("lock1");
    button.onClick([this, &lock, clip, button] { checkfun_open(lock, clip, button); });
}

// Each press of the button checks the dials afresh; a wrong one ends the check without a sound or
// a reset.
void Locks::checkfun_open(const CombinationLock& lock, const Clip& clip, const Clip& button) {
    for (int number = 1; number <= std::ssize(lock.answer); ++number) {
        if (clip.child("q", number).currentFrame() != lock.answer[number - 1]) {
            return;
        }
    }
    // The right combination is not enough where the lock names a clue: until that is set, a
    // guessed answer does nothing.
    if (!lock.clue.empty() && !_context.progress.isSet(lock.clue)) {
        return;
    }
    for (int number = 1; number <= std::ssize(lock.answer); ++number) {
        disarm(clip.child("q", number));
    }
    disarm(button);
    _context.sound.playsound(openSound);
    _context.enablefalse();
    _context.progress.set(lock.state);
    button.gotoAndStop(2);
    clip.gotoAndPlay(openLabel);
}

// A room's copy lets taps through to its hotspot, but for as long as it is a closed prop.
void Locks::Click_Movefun(const Prop& prop, const Clip& clip) {
    clip.setMouseEnabled(true);
    clip.onClick([this, &prop, clip] {
        disarm(clip);
        clip.setMouseEnabled(!isRoom(_context.scene()));
        _context.enablefalse();
        _context.sound.playsound(openSound);
        _context.progress.set(prop.state);
        clip.gotoAndPlay(openLabel);
    });
}

void Locks::armTapSequence(const TapSequence& sequence, const Clip& clip) {
    // One count is shared by the handlers of all the buttons, and arming again starts a new one at
    // 0.
    const auto done = std::make_shared<int>(0);
    for (int number = 1; number <= sequence.buttons; ++number) {
        const Clip button = clip.child("q", number);
        button.setButtonMode(true);
        // The gate is read only at arming, so if it is met later, the clip has to be armed again.
        if (_context.progress.holds(sequence.gate)) {
            button.onPress([this, &sequence, clip, number, done] { press(sequence, clip, number, *done); });
        }
    }
}

void Locks::press(const TapSequence& sequence, const Clip& clip, int number, int& done) {
    const Clip button = clip.child("q", number);
    button.gotoAndStop(2);
    _delays.after(sequence.flash, [button] { button.gotoAndStop(1); });

    // A wrong press resets the count to 0 and is not taken as a new first press. For 3, 1, 2,
    // pressing 3, 1, 3 leaves 0, so 3 must be pressed again.
    done = number == sequence.presses.at(done) ? done + 1 : 0;
    // Counts 0, 1, 2 and 3 show frames 1, 2, 4 and 6.
    _context.gameMc.child("loadMc1").gotoAndStop(std::max(2 * done, 1));
    if (done < std::ssize(sequence.presses)) {
        return;
    }
    // The handlers must go now, since a further press would read past the end of the sequence.
    for (int other = 1; other <= sequence.buttons; ++other) {
        clip.child("q", other).off(Pointer::press);
    }
    _context.progress.set(sequence.state);
    _context.enablefalse();
    _delays.after(sequence.openDelay, [clip, frame = sequence.openFrame] { clip.gotoAndPlay(frame); });
}

} // namespace latchkey
