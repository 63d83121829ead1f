// latchkey-drive --data DIR: the whole app without a window, played by one command a line. See docs/testing.md.

#include "app/headless.h"
#include "platform/node.h"

#include <nlohmann/json.hpp>

#include <csignal>
#include <iostream>
#include <sstream>

namespace latchkey {
namespace {

using Json = nlohmann::ordered_json;

// In milliseconds, so about eleven and a half days. The bound also keeps std::lround() in
// duration() within its result type, as 1e9 fits even a 32-bit long.
constexpr double longestWait = 1e9;

double rounded(double value) {
    return std::round(value * 100) / 100;
}

// Goes depth first. A hidden child is left out together with all that it holds, but the node
// passed in is not tested, so the root is described even while it is hidden.
Json describe(const Node& node) {
    const Rect box = node.bounds();
    Json children = Json::array();
    for (const Node::Ptr& child : node.children()) {
        if (child->visible) {
            children.push_back(describe(*child));
        }
    }
    return {{"id", node.id()},
            {"name", node.name},
            {"frame", node.frame()},
            {"frames", node.symbol().frames},
            {"label", node.label()},
            {"text", node.text},
            {"bounds", {rounded(box.x), rounded(box.y), rounded(box.width), rounded(box.height)}},
            {"children", std::move(children)}};
}

// Takes the first match, depth first, and gives an empty Clip, which tests as false, if there is
// none. It makes no visibility test of its own, unlike describe().
Clip withId(const Clip& clip, double id) {
    if (clip.node()->id() == id) {
        return clip;
    }
    for (const Clip& child : clip.children()) {
        if (Clip found = withId(child, id)) {
            return found;
        }
    }
    return {};
}

// One app lives through all lines, so each command acts on the state that the earlier ones left.
// The readers below take their arguments from _words in order, which makes the order of calls
// matter.
class Driver {
public:
    explicit Driver(const std::filesystem::path& saves) : _app({.saves = saves}) {}

    Json answer(const std::string& line) {
        // A new stream drops words left over from the line before, and the failed state that a
        // missing argument leaves behind.
        _words = std::istringstream(line);
        std::string command;
        _words >> command;
        try {
            return run(command);
        } catch (const std::exception& error) {
            // A bad command becomes an answer instead of ending the session. An empty line also
            // comes here, as an unknown command with an empty name.
            return {{"error", error.what()}};
        }
    }

private:
    Json run(const std::string& command) {
        Stage& stage = _app.stage();
        if (command == "press") {
            stage.pointerDown(point());
        } else if (command == "move") {
            stage.pointerMove(point());
        } else if (command == "release") {
            stage.pointerUp(point());
        } else if (command == "leave") {
            stage.pointerLeave();
        } else if (command == "deactivate") {
            stage.deactivate();
        } else if (command == "activate") {
            stage.activate();
        } else if (command == "wait") {
            _app.wait(duration());
        } else if (command == "tree") {
            return describe(*stage.root().node());
        } else if (command == "at") {
            return at(number());
        } else if (command == "store") {
            // The store gives text, which is parsed so that it is answered as an object and not as
            // one quoted string.
            return stage.store() != nullptr ? Json::parse(stage.store()->toJson()) : Json::object();
        } else if (command == "log") {
            return {{"log", _app.takeLog()}};
        } else if (command == "shot" || command == "shot2") {
            _app.shot(file(), command == "shot" ? 1 : 2);
        } else {
            throw std::runtime_error("unknown command \"" + command + "\"");
        }
        return Json::object();
    }

    Json at(double id) {
        const Clip clip = withId(_app.stage().root(), id);
        if (!clip) {
            throw std::runtime_error("no object has this id");
        }
        const auto point = _app.at(clip);
        // An object that is there but yields no point gives null, which tells it from an unknown
        // id, reported as an error above.
        return {{"at", point ? Json{std::lround(point->x), std::lround(point->y)} : Json()}};
    }

    double number() {
        double value = 0;
        if (!(_words >> value)) {
            throw std::runtime_error("a number is missing");
        }
        return value;
    }

    // Braces guarantee that x is read before y; as arguments in parentheses the two calls could
    // run in either order.
    Point point() { return {number(), number()}; }

    Millis duration() {
        const double time = number();
        if (time < 0 || time > longestWait) {
            throw std::runtime_error("that is no time to wait");
        }
        return Millis(std::lround(time));
    }

    std::string file() {
        std::string name;
        // Takes the rest of the line, so a name may hold spaces. If nothing follows the command,
        // getline fails and the error is raised.
        if (!std::getline(_words >> std::ws, name)) {
            throw std::runtime_error("a file name is missing");
        }
        return name;
    }

    Headless _app;
    std::istringstream _words;
};

} // namespace
} // namespace latchkey

int main(int argc, char** argv) {
    if (argc != 3 || std::string_view(argv[1]) != "--data") {
        std::cerr << "usage: latchkey-drive --data DIR\n";
        return 2;
    }
    // By default this signal ends the process when a file outgrows the size limit. Ignored, the
    // write fails with an ordinary error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        latchkey::Driver driver(argv[2]);
        for (std::string line; std::getline(std::cin, line);) {
            // The dump runs outside the try block in answer(), so invalid UTF-8 is replaced rather
            // than thrown on. No indent keeps an answer to one line, and std::endl flushes it for
            // a caller that waits at the other end of a pipe.
            std::cout << driver.answer(line).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "latchkey-drive: " << error.what() << '\n';
        return 1;
    }
}
