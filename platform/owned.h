// Owning pointers for the handles of C libraries.
#pragma once

#include <memory>

namespace latchkey {

template <auto release> struct Releaser {
    template <class T> void operator()(T* handle) const { release(handle); }
};

template <class T, auto release> using Owned = std::unique_ptr<T, Releaser<release>>;

} // namespace latchkey
