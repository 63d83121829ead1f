// Turns an ABC score into Ogg Vorbis, by way of abc2midi, FluidSynth and SoX.
#pragma once

#include "tools/pack/files.h"

namespace latchkey::pack {

// Music is cut to its last bar, and what still rings then is laid over its start, so that it loops without a seam. An
// effect loses its silent end. Each is brought to the loudness of its kind.
std::string bakeScore(const fs::path& score, bool isMusic, const fs::path& cache);

} // namespace latchkey::pack
