/*
 * Hosts the stage in an SDL window. Window::run sleeps until an SDL event arrives or the stage's
 * next moment falls due, brings the stage's clock forward, hands over the waiting input and then
 * lets draw repaint, at most once per display interval except after a button event. Input goes
 * through movePointer and setInFront, which keep the last known state, so the stage hears of
 * changes and not of repeated reports. Sound is separate: AudioOutput opens its device on the
 * first sound and mixes on SDL's callback.
 */
#include "platform/sdl/window.h"

#include "platform/diagnostics.h"

#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace latchkey {
namespace {

constexpr int startWidth = 1280;
constexpr int startHeight = 768;
constexpr int usualRefreshRate = 60;
constexpr Uint16 audioBufferFrames = 1024;

} // namespace

// Closing the device ends the callback, which reads the Mixer base. This body runs before that
// base is destroyed, so the order holds.
AudioOutput::~AudioOutput() {
    SDL_CloseAudioDevice(_device);
}

void AudioOutput::playEffect(const Sound& sound, double volume) {
    if (wake()) {
        Mixer::playEffect(sound, volume);
    }
}

void AudioOutput::playMusic(const Sound& sound, double volume) {
    if (wake()) {
        Mixer::playMusic(sound, volume);
    }
}

void AudioOutput::stopAll() {
    Mixer::stopAll();
    SDL_PauseAudioDevice(_device, 1);
}

bool AudioOutput::wake() {
    // The flag is set before the attempt, so the device is tried once. After a failure _device
    // stays 0, and each later sound is dropped without another try.
    if (!std::exchange(_tried, true) && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        const auto fill = [](void* mixer, Uint8* stream, int bytes) {
            static_cast<Mixer*>(mixer)->fill({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
        };
        // The callback casts its void pointer back to Mixer, so userdata has to be a Mixer pointer
        // too, not one to AudioOutput.
        const SDL_AudioSpec format{.freq = soundRate,
                                   .format = AUDIO_F32SYS,
                                   .channels = soundChannels,
                                   .samples = audioBufferFrames,
                                   .callback = fill,
                                   .userdata = static_cast<Mixer*>(this)};
        // With no changes allowed, SDL converts to whatever the hardware wants, and the callback
        // can count on floats at soundRate.
        _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    }
    // SDL opens a device paused, and stopAll pauses it again, so it is resumed for each sound.
    SDL_PauseAudioDevice(_device, 0);
    return _device != 0;
}

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const std::string_view driver = SDL_Init(SDL_INIT_VIDEO) == 0 ? SDL_GetCurrentVideoDriver() : "";
    // Without a display SDL falls back on a driver that shows nothing.
    const bool unseen = (driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr;
    // A dummy driver is accepted if SDL_VIDEODRIVER is set, since somebody then asked for it.
    if (driver.empty() || unseen) {
        // The destructor does not run for an object whose constructor throws, so SDL is shut down
        // by hand.
        SDL_Quit();
        throw std::runtime_error("there is no display to open a window on");
    }
    // The picture is made by the processor, and X takes it as it is; OpenGL, perhaps emulated, would only be in the way.
    if (driver == "x11") {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
}

// Video is Window's first member: SDL starts before the window is created, and quits after the
// window, cursor, spare surface and audio device are gone.
Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const char* title, const std::filesystem::path& packageFolder)
    : _window(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, startWidth, startHeight,
                               SDL_WINDOW_RESIZABLE)),
      _painter(packageFolder) {
    if (!_window) {
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    }
    SDL_SetWindowMinimumSize(_window.get(), stageWidth / 2, stageHeight / 2);
#ifdef __GLIBC__
    // Pictures go back to the system when they are freed. Left to itself, the allocator would soon keep them all.
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
#endif
}

std::filesystem::path Window::saveFolder() {
    const Owned<char, SDL_free> folder(SDL_GetPrefPath("", "latchkey"));
    // The path copies the characters before the folder string is freed. Without a preference
    // folder, saves go to a folder relative to the working directory.
    return folder ? folder.get() : "latchkey-saves";
}

// Stage time is counted in milliseconds from this call. The first pass draws at once, because the
// picture starts stale and nextPicture is zero.
void Window::run(Stage& stage) {
    const Uint64 start = SDL_GetTicks64();
    const auto now = [start] { return Millis(SDL_GetTicks64() - start); };
    Millis nextPicture{};
    bool stale = true;
    while (_open) {
        if (stale && now() >= nextPicture) {
            // The next slot is counted from before the drawing, so the time spent painting is part
            // of the interval.
            nextPicture = now() + displayInterval();
            draw(stage);
            stale = false;
        }
        Millis wake = stage.nextDue().value_or(now() + 1h);
        // A stale picture waits for its slot, and a tween needs one at every slot. Otherwise the
        // loop sleeps until the stage's next moment. With a picture allowed at 116 ms and a timer
        // due at 110 ms, it wakes at 110.
        if (stale || stage.tweening()) {
            wake = std::min(wake, nextPicture);
        }
        SDL_Event event;
        // An overdue moment gives a negative wait, and SDL takes -1 as waiting without end, hence
        // the floor of zero.
        bool pending = SDL_WaitEventTimeout(&event, static_cast<int>(std::max(wake - now(), 0ms).count())) != 0;
        // Timers and frames that fell due during the sleep run before the input that ended it.
        stage.advanceTo(now());
        // The whole queue is emptied before the next picture, so a burst of motion costs one
        // repaint.
        for (; pending; pending = SDL_PollEvent(&event) != 0) {
            handle(event, stage);
            // Only motion is held to the display's rate; a tap is answered at once.
            if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
                nextPicture = {};
            }
        }
        stale = true;
    }
}

// SDL reports a touch as the left button too.
void Window::handle(const SDL_Event& event, Stage& stage) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        movePointer(toStage(event.motion.x, event.motion.y), stage);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const Point point = toStage(event.button.x, event.button.y);
        // The position is brought up to date first, since a touch may come down where no motion
        // was reported. This also settles _pointerInside for the test below.
        movePointer(point, stage);
        if (event.button.button == SDL_BUTTON_LEFT && _pointerInside) {
            event.type == SDL_MOUSEBUTTONDOWN ? stage.pointerDown(point) : stage.pointerUp(point);
        }
        break;
    }
    case SDL_WINDOWEVENT:
        handle(event.window, stage);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        setInFront(event.type == SDL_APP_DIDENTERFOREGROUND, stage);
        break;
    case SDL_QUIT:
        _open = false;
        break;
    default:
        break;
    }
}

void Window::handle(const SDL_WindowEvent& event, Stage& stage) {
    switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // The window's pixels may be lost or replaced, so the painter's record of what they show
        // no longer holds.
        _painter.invalidate();
        break;
    case SDL_WINDOWEVENT_LEAVE:
        movePointer({-1, -1}, stage);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        setInFront(false, stage);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        setInFront(true, stage);
        break;
    default:
        break;
    }
}

// Points inside are passed on as moves. Crossing the edge outwards gives one pointerLeave, and
// further points outside give nothing.
void Window::movePointer(Point point, Stage& stage) {
    const bool wasInside = std::exchange(_pointerInside, stageRect.contains(point));
    if (_pointerInside) {
        stage.pointerMove(point);
    } else if (wasInside) {
        stage.pointerLeave();
    }
}

void Window::setInFront(bool inFront, Stage& stage) {
    // Minimising and losing focus can both be reported for one change; the second finds the state
    // already set. As _inFront starts true, the first focus gain does not activate the stage
    // either.
    if (std::exchange(_inFront, inFront) == inFront) {
        return;
    }
    if (inFront) {
        stage.activate();
    } else {
        // The pointer leaves first, so that no press is still held when the stage is deactivated.
        movePointer({-1, -1}, stage);
        stage.deactivate();
    }
}

Point Window::toStage(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(_window.get(), &width, &height);
    // Each axis is stretched on its own: x = 320 in a window 1280 wide is a quarter of stageWidth.
    // The leading 1.0 keeps the division from dropping fractions.
    return {1.0 * x * stageWidth / width, 1.0 * y * stageHeight / height};
}

Millis Window::displayInterval() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    // Whole milliseconds: 60 Hz gives 16 ms. SDL reports an unknown rate as 0, which takes the
    // usual one.
    return 1000ms / (mode.refresh_rate > 0 ? mode.refresh_rate : usualRefreshRate);
}

void Window::draw(const Stage& stage) {
    // SDL owns this surface and replaces it after a resize, so it is asked for at each draw and
    // not kept.
    SDL_Surface* screen = SDL_GetWindowSurface(_window.get());
    if (screen == nullptr) {
        return;
    }
    const bool direct = screen->format->format == SDL_PIXELFORMAT_RGB888;
    // The spare has to last from one draw to the next, because the painter adds only the changes
    // to what it already shows.
    if (!direct && (!_spare || _spare->w != screen->w || _spare->h != screen->h)) {
        _spare.reset(SDL_CreateRGBSurfaceWithFormat(0, screen->w, screen->h, 0, SDL_PIXELFORMAT_RGB888));
    }
    SDL_Surface* canvas = direct ? screen : _spare.get();
    Image target(canvas->w, canvas->h, canvas->pixels, canvas->pitch);
    std::vector<SDL_Rect> changed;
    for (const Rect& area : _painter.update(target, displayList(stage.root()))) {
        SDL_Rect& box = changed.emplace_back(SDL_Rect{static_cast<int>(area.x), static_cast<int>(area.y),
                                                      static_cast<int>(area.width), static_cast<int>(area.height)});
        if (!direct) {
            SDL_BlitSurface(canvas, &box, screen, &box);
        }
    }
    if (!changed.empty()) {
        SDL_UpdateWindowSurfaceRects(_window.get(), changed.data(), static_cast<int>(changed.size()));
    }

    // The stage keeps its last pointer position after the pointer leaves, so _pointerInside has to
    // be asked as well.
    if (const bool hand = _pointerInside && stage.handCursor(); std::exchange(_showsHand, hand) != hand) {
        if (!_hand) {
            _hand.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
        }
        SDL_SetCursor(hand ? _hand.get() : SDL_GetDefaultCursor());
    }
}

void Window::setKeepAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::openInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        warn("cannot open " + url + ": " + SDL_GetError());
    }
}

} // namespace latchkey
