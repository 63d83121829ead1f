// Reads the expanded sources as clips, scenes and close-ups, and says which pictures they need.
#pragma once

#include "tools/pack/baker.h"
#include "tools/pack/sources.h"

namespace latchkey::pack {

// Timelines whose art layers name a recipe and are posed in its strokes' coordinates.
struct Draft {
    std::vector<Symbol> symbols;
    std::vector<Recipe> recipes;
    // The recipes of pick-ups, which are tapped anywhere in their box.
    std::set<int> boxed;
    int root = 0;
    std::map<std::string, int, std::less<>> library;
};

// The first folder is the kit, which art borrowed by lk:from can use too.
Draft compose(const std::vector<fs::path>& folders, Baker& baker);

} // namespace latchkey::pack
