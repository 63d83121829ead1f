// latchkey-bench: measures the app against its budgets, in a 1280x768 window. bench/run gives it a display.

#include "platform/sdl/window.h"
#include "tests/support/solver.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

// Xlib has a Window of its own.
namespace x11 {
#include <X11/Xlib.h>
#include <X11/Xutil.h>
} // namespace x11

namespace latchkey::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Wall time on a steady clock, so a change of the system time cannot disturb it.
double millisecondsOf(const Action& action) {
    const auto start = Clock::now();
    action();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Sorts its own copy and rounds the rank down: of 15 samples the 50th percentile is index 14 * 50
// / 100 = 7, the median. Without samples at() throws.
double percentile(std::vector<double> samples, std::size_t rank) {
    std::ranges::sort(samples);
    return samples.at((samples.size() - 1) * rank / 100);
}

// A value equal to the budget meets it. A miss is only printed and does not change the exit
// status.
void report(const char* what, double measured, double budget, const char* unit) {
    std::printf("%-50s %8.2f %-2s  budget %5.1f  %s\n", what, measured, unit, budget, measured <= budget ? "" : "MISSED");
    std::fflush(stdout);
}

double residentMegabytes() {
    double size = 0;
    double pages = 0;
    // The second field is the resident size in pages: 10000 pages of 4096 bytes are 40.96 MB, as a
    // megabyte is 1e6 bytes here.
    std::ifstream("/proc/self/statm") >> size >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// Another program, which runs until this goes out of scope.
class Process {
public:
    // Needs the program's path and at least one argument. vfork holds this process until the child
    // has become the other program or has exited, and the child borrows its memory until then, so
    // the child must do nothing but execl and _exit.
    explicit Process(std::vector<std::string> arguments) : _id(vfork()) {
        if (_id == 0) {
            // With one argument the first null already ends the list; with two, the last one does.
            execl(arguments[0].c_str(), arguments[0].c_str(), arguments[1].c_str(),
                  arguments.size() > 2 ? arguments[2].c_str() : nullptr, nullptr);
            // Reached only if execl fails. Unlike exit, it runs no exit handlers and flushes no
            // buffers that belong to the parent.
            _exit(1);
        }
    }
    ~Process() {
        kill(_id, SIGKILL);
        // Collects the killed child, so that it is gone for good before the next program starts.
        waitpid(_id, nullptr, 0);
    }

    // Processor seconds over wall seconds: 0.05 s of work in a span of 10 s is 0.5 %. All threads
    // count, so several busy ones can exceed 100 %.
    double percentOfACore(std::chrono::seconds span) const {
        const double before = secondsRun();
        std::this_thread::sleep_for(span);
        return (secondsRun() - before) / static_cast<double>(span.count()) * 100;
    }

private:
    double secondsRun() const {
        clockid_t clock = 0;
        timespec time{};
        clock_getcpuclockid(_id, &clock);
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    }

    pid_t _id;
};

// From the start of the program until the middle of the display is no longer black.
double timeToFirstPicture(x11::Display* display, const std::vector<std::string>& command) {
    // Polls one pixel of the root window until it is lit, or black if `wanted` is false. Starting
    // from the opposite makes it look at least once, and the sleep after each look limits the
    // precision to about half a millisecond.
    const auto awaitPicture = [display](bool wanted) {
        for (bool shown = !wanted; shown != wanted; std::this_thread::sleep_for(500us)) {
            x11::XImage* image = XGetImage(display, XDefaultRootWindow(display), 640, 300, 1, 1, 0xffffff, ZPixmap);
            shown = XGetPixel(image, 0, 0) != 0;
            XDestroyImage(image);
        }
    };
    // The window of an earlier run may still be on the display, and its picture would end the
    // timing at once.
    awaitPicture(false);
    // Declared outside the timed action, so that killing the program is not part of the time.
    std::optional<Process> process;
    return millisecondsOf([&] {
        process.emplace(command);
        awaitPicture(true);
    });
}

void click(Point point) {
    // Stage points times 1.6 are pixels of the window, which has to lie at the display's corner:
    // 400, 240 becomes 640, 384.
    const std::string command = "xdotool mousemove " + std::to_string(std::lround(point.x * 1.6)) + " " +
                                std::to_string(std::lround(point.y * 1.6)) + " click 1";
    std::ignore = std::system(command.c_str());
    std::this_thread::sleep_for(1s);
}

void measureTheRealApp() {
    const ScratchFolder folder;
    // The real app is another process and cannot be asked where its clips are. This model of it
    // runs in parallel and tells where to click, with a save folder of its own.
    Headless model({.saves = folder.path() / "model"});
    const Package shell(packageFolder() / "Shell.latchkey");
    // The bare program shows the shell's largest opaque picture. Pictures with transparency count
    // as size 0.
    const Picture& backdrop = *std::ranges::max_element(shell.timelines().pictures, {}, [](const Picture& picture) {
        return picture.opaque ? picture.width * picture.height : 0;
    });
    std::ofstream(folder.path() / "picture.webp", std::ios::binary) << *shell.entry(backdrop.file);

    const std::vector<std::string> app{packageFolder() / "latchkey", "--data", folder.path()};
    const Owned<x11::Display, x11::XCloseDisplay> display(x11::XOpenDisplay(nullptr));
    std::vector<double> ours;
    std::vector<double> bare;
    // The two programs take turns, so that a slow spell of the machine falls on both.
    for (int run = 0; run < 15; ++run) {
        bare.push_back(
            timeToFirstPicture(display.get(), {packageFolder() / "latchkey-bare", folder.path() / "picture.webp"}));
        ours.push_back(timeToFirstPicture(display.get(), app));
    }
    report("first picture (budget: 1.4 times a bare program)", percentile(ours, 50), percentile(bare, 50) * 1.4, "ms");

    const Process process(app);
    // Looked up before the clock moves on. at() needs a point where a press reaches the door, and
    // value() throws if something covers all of it.
    const Point door = model.at(model.stage().root().child("gameMc").child("b1")).value();
    // The model's virtual clock and the real one advance by the same 8 seconds, so that both show
    // the same state.
    model.wait(8s);
    std::this_thread::sleep_for(8s);
    // An open card is closed in the real app before its resting menu is measured.
    if (const auto cards = model.stage().root().child("adLayer").children(); !cards.empty()) {
        click(model.at(cards.front().child("adClose")).value());
    }
    report("processor, resting menu", process.percentOfACore(10s), 0.5, "%");
    click(door);
    report("processor, still room with clock and music", process.percentOfACore(10s), 2, "%");
}

// Plays every game through on the virtual clock, drawing into the real window.
void measurePlay() {
    Window window("Latchkey", packageFolder());
    Player player(1);
    std::vector<double> loads;
    std::vector<double> scenes;
    std::vector<double> frames;
    const auto draw = [&] { window.draw(player.app().stage()); };
    // Times the way from the press on a game's door to its drawn room. The return to the menu and
    // the search for the door come before the clock starts.
    const auto load = [&](int game) {
        player.home();
        draw();
        const Point door = player.at(player.app().stage().root().child("gameMc").child("b", game)).value();
        loads.push_back(millisecondsOf([&] {
            player.pointerDown(door);
            player.pointerUp(door);
            player.wait(1ms);
            draw();
        }));
    };

    double most = 0;
    for (const Game* game : allGames()) {
        player.home();
        player.choose(game->number);
        std::string shown;
        // Times a change together with its drawing. The sample goes to `scenes` if the scene
        // differs from that of the previous frame, and otherwise to `frames`. `shown` starts
        // empty, so a game's first sample counts as a new scene.
        const auto frame = [&](const Action& change) {
            const double time = millisecondsOf([&] {
                change();
                draw();
            });
            (std::exchange(shown, player.scene()) == player.scene() ? frames : scenes).push_back(time);
            most = std::max(most, residentMegabytes());
        };
        // Draws once for what has just been done, then steps the virtual clock frame by frame
        // while the stage is busy, so that each frame of an animation gives a sample.
        player.beforeSettling = [&] {
            for (frame([] {}); player.app().stage().busy();) {
                frame([&] { player.wait(1000ms / framesPerSecond); });
            }
        };
        Solver(player).win();
        // The hook refers to locals of this pass of the loop and must not outlive them.
        player.beforeSettling = {};
    }
    report("tap to new scene, 99th percentile", percentile(scenes, 99), 50, "ms");
    report("frame of an animation, 99th percentile", percentile(frames, 99), 8, "ms");
    report("most resident while playing every game through", most, 80, "MB");

    player.home();
    player.choose(1);
    player.take("zoom1", {1});
    player.pointerDown(player.slotOf(1).bounds().centre());
    draw();
    // The animation samples are reported by now, and the drag is judged by its own.
    frames.clear();
    for (int step = 0; step < 500; ++step) {
        frames.push_back(millisecondsOf([&] {
            // Sweeps x between 50 and 650 and y between 50 and 450, at different rates, so the
            // item crosses much of the stage.
            player.pointerMove({350 + 300 * std::sin(step / 9.0), 250 + 200 * std::cos(step / 7.0)});
            draw();
        }));
    }
    player.pointerUp({0, 0});
    report("frame of a drag, 99th percentile", percentile(frames, 99), 8, "ms");

    std::vector<double> resident;
    for (std::size_t run = 0; run < 240; ++run) {
        load(allGames()[run % allGames().size()]->number);
        resident.push_back(residentMegabytes());
    }
    report("choosing a game to its room, 99th percentile", percentile(loads, 99), 150, "ms");
    // The highest of 19 samples. peak(20) covers runs 20 to 38 and peak(220) runs 220 to 238. As
    // the ten games take turns, each window holds every game, and the difference shows growth and
    // not the size of one game. The first 20 loads are left out as warm-up.
    const auto peak = [&](int first) { return *std::max_element(&resident[first], &resident[first + 19]); };
    report("growth over 200 loads and unloads", peak(220) - peak(20), 1, "MB");
}

void measurePackages() {
    // file_size throws if a package is missing, which ends the whole benchmark.
    std::uintmax_t bytes = file_size(packageFolder() / "Shell.latchkey");
    for (const Game* game : allGames()) {
        bytes += file_size(packageFolder() / (packageOf(*game) + std::string(Package::extension)));
    }
    report("all packages", static_cast<double>(bytes) / 1e6, 50, "MB");
}

} // namespace
} // namespace latchkey::test

int main() {
    latchkey::test::measurePackages();
    latchkey::test::measureTheRealApp();
    latchkey::test::measurePlay();
}
