// Loads one package into a clip, and unloads it when it is destroyed.
#pragma once

#include "platform/movie.h"
#include "platform/scope.h"

namespace latchkey {

class Loader {
public:
    // The package is loaded in a later turn. `onComplete` gets its root once its first-frame scripts have run; a package
    // that cannot be loaded is reported on stderr and completes nothing.
    Loader(Movie& host, const std::string& package, std::function<void(const Clip& root)> onComplete);
    ~Loader();

    // Call it before the load completes.
    void showIn(const Clip& container) { _container = container; }

private:
    Scope _pending;
    Clip _container;
    Clip _content;
};

} // namespace latchkey
