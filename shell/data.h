// The shell's static state, which lasts for the whole run.
#pragma once

#include "platform/clip.h"

namespace latchkey {

struct Data {
    // Seconds during which the pause overlay was hidden.
    static inline int timeCount = 0;
    // The shell's root clip.
    static inline Clip stageIns;
};

} // namespace latchkey
