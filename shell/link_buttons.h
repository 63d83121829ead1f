// The menu's buttons that open the maker's pages and videos.
#pragma once

#include "platform/movie.h"

namespace latchkey {

// Wires every link button in the clip, however deep. A button is known by its class name.
void wireLinkButtons(Movie& movie, const Clip& clip);

} // namespace latchkey
