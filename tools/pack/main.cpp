// latchkey-pack OUTPUT CACHE FOLDER...: bakes the art in the folders, the kit first, into one package.

#include "platform/owned.h"
#include "platform/package.h"
#include "tools/pack/composer.h"
#include "tools/pack/score.h"

#include <zip.h>

#include <iostream>

namespace latchkey::pack {
namespace {

using Entries = std::map<std::string, std::string>;

// Poses that only repeat the first or the last need not be stored.
void trimPoses(Layer& layer) {
    std::vector<Pose>& poses = layer.poses;
    // Trimming the end first leaves a single pose when all are equal, and firstPosed then stays as
    // it was.
    while (poses.size() > 1 && poses.back() == poses[poses.size() - 2]) {
        poses.pop_back();
    }
    while (poses.size() > 1 && poses[0] == poses[1]) {
        poses.erase(poses.begin());
        // Keeps the remaining poses on their frames: A A B B from frame 3 becomes A B from frame
        // 4.
        ++layer.firstPosed;
    }
}

// Puts the baked pictures in the place of their recipes, and stores equal pictures and equal symbols once.
Timelines finish(Draft draft, const std::vector<Baked>& baked, Entries& entries) {
    Timelines timelines;
    std::map<std::pair<std::string, bool>, int> pictures;
    const auto pictureFor = [&](int recipe) {
        const bool boxed = draft.boxed.contains(recipe);
        // The size is taken before the picture is added, so it is the new picture's index. boxed
        // belongs to the key because a pick-up's picture loses its cells, while both kinds share
        // one file in entries.
        const auto [found, isNew] = pictures.try_emplace({baked[recipe].picture.file, boxed}, timelines.pictures.size());
        if (isNew) {
            Picture& picture = timelines.pictures.emplace_back(baked[recipe].picture);
            entries[picture.file] = baked[recipe].webp;
            if (boxed) {
                picture.cells.clear();
            }
        }
        return found->second;
    };

    std::map<std::string, int> symbols;
    std::vector<int> renumbered;
    for (Symbol& symbol : draft.symbols) {
        // Recipes that baked to no picture take their layers with them.
        std::erase_if(symbol.layers, [&](const Layer& layer) {
            const auto* art = std::get_if<Layer::Art>(&layer.content);
            return art != nullptr && baked[art->picture].webp.empty();
        });
        for (Layer& layer : symbol.layers) {
            trimPoses(layer);
            if (auto* art = std::get_if<Layer::Art>(&layer.content)) {
                for (Pose& pose : layer.poses) {
                    // fromPixels acts first and brings the picture's pixels into the coordinates
                    // of the strokes. It has to be looked up while art->picture is still a
                    // recipe's number, which the statement after this loop ends.
                    pose.matrix = pose.matrix * baked[art->picture].fromPixels;
                }
                art->picture = pictureFor(art->picture);
            } else if (auto* child = std::get_if<Layer::Child>(&layer.content)) {
                // Children have to stand before their parents in the draft, or their new number
                // would not exist yet.
                child->symbol = renumbered[child->symbol];
            }
        }
        // Pictures and children carry their final numbers by now, so symbols also match when their
        // children were merged.
        const auto [found, isNew] = symbols.try_emplace(toJson(symbol), timelines.symbols.size());
        if (isNew) {
            timelines.symbols.push_back(std::move(symbol));
        }
        renumbered.push_back(found->second);
    }
    timelines.root = renumbered[draft.root];
    for (const auto& [name, symbol] : draft.library) {
        timelines.library[name] = renumbered[symbol];
    }
    return timelines;
}

void writeZip(const fs::path& file, const Entries& entries) {
    Owned<zip_t, zip_discard> archive(zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr));
    if (!archive) {
        throw std::runtime_error("cannot write " + file.string());
    }
    for (const auto& [name, bytes] : entries) {
        // libzip reads the buffers in zip_close, so the entries must stay unchanged until then.
        const auto index =
            zip_file_add(archive.get(), name.c_str(), zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0), 0);
        // Pictures and sounds are compressed already, so deflating them would gain little.
        zip_set_file_compression(archive.get(), index, name == Package::timelinesEntry ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    }
    if (zip_close(archive.get()) != 0) {
        throw std::runtime_error("cannot write " + file.string() + ": " + zip_strerror(archive.get()));
    }
    // A successful zip_close has freed the archive, and discarding it again would free it twice.
    // After a failed one it is still open, to give its message and be discarded.
    std::ignore = archive.release();
}

void makePackage(const fs::path& output, const fs::path& cache, const std::vector<fs::path>& folders) {
    Baker baker(cache, output.stem());
    Draft draft = compose(folders, baker);
    Entries entries;
    for (const fs::path& folder : folders) {
        for (const fs::path& score : filesIn(folder, ".abc")) {
            // A score in a later folder replaces one of the same name.
            entries[Package::soundEntry(score.stem().string())] = bakeScore(score, score.stem() == "soundBg", cache);
        }
    }
    // baked[i] belongs to recipe i, which finish relies on.
    const std::vector<Baked> baked = baker.bake(draft.recipes);
    // finish also adds the pictures to entries, so the package can be written only after it.
    entries[std::string(Package::timelinesEntry)] = toJson(finish(std::move(draft), baked, entries));
    writeZip(output, entries);
}

} // namespace
} // namespace latchkey::pack

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: latchkey-pack OUTPUT CACHE FOLDER...\n";
        return 2;
    }
    try {
        latchkey::pack::makePackage(argv[1], argv[2], {argv + 3, argv + argc});
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
