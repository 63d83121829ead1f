/*
 * Loads a package after a short delay, hangs its root in the container and ends its movie on
 * destruction.
 */
#include "platform/loader.h"

#include "platform/node.h"
#include "platform/stage.h"

namespace latchkey {

Loader::Loader(Movie& host, const std::string& package, std::function<void(const Clip&)> onComplete) : _pending(host) {
    // The delay lets the caller set the container with showIn first; with an empty container
    // nothing is loaded.
    _pending.after(1ms, [this, &stage = host.stage(), package, onComplete = std::move(onComplete)] {
        const Node::Ptr container = _container.node();
        if (const Movie* movie = container ? stage.load(package) : nullptr) {
            _content = movie->root();
            container->add(_content.node());
            onComplete(movie->root());
        }
    });
}

Loader::~Loader() {
    if (const Node::Ptr root = _content.node()) {
        root->movie().end();
    }
}

} // namespace latchkey
