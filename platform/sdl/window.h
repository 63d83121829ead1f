// The real host of the app: a resizable window with the stage stretched to it, its pointer, its clock and its sound.
#pragma once

#include "platform/sdl/mixer.h"
#include "platform/sdl/painter.h"
#include "platform/stage.h"

#include <SDL.h>

namespace latchkey {

// A mixer that opens the audio device for its first sound. Without a device it is silent.
class AudioOutput : public Mixer {
public:
    ~AudioOutput() override;

    void playEffect(const Sound& sound, double volume) override;
    void playMusic(const Sound& sound, double volume) override;
    void stopAll() override;

private:
    bool wake();

    bool _tried = false;
    SDL_AudioDeviceID _device = 0;
};

class Window : public Device {
public:
    // Throws if there is no display.
    Window(const char* title, const std::filesystem::path& packageFolder);

    // The user's own folder for this app's saves.
    static std::filesystem::path saveFolder();

    Speaker& speaker() { return _audio; }
    // Until the window is closed. It sleeps whenever nothing is due.
    void run(Stage& stage);
    void draw(const Stage& stage);

    void setKeepAwake(bool awake) override;
    void openInBrowser(const std::string& url) override;

private:
    struct Video {
        Video();
        ~Video();
    };

    void handle(const SDL_Event& event, Stage& stage);
    void handle(const SDL_WindowEvent& event, Stage& stage);
    void movePointer(Point point, Stage& stage);
    void setInFront(bool inFront, Stage& stage);
    Point toStage(int x, int y) const;
    Millis displayInterval() const;

    Video _video;
    Owned<SDL_Window, SDL_DestroyWindow> _window;
    Owned<SDL_Cursor, SDL_FreeCursor> _hand;
    // What the stage is painted on where the window's own pixels have another format.
    Owned<SDL_Surface, SDL_FreeSurface> _spare;
    Painter _painter;
    AudioOutput _audio;
    bool _open = true;
    bool _inFront = true;
    bool _pointerInside = false;
    bool _showsHand = false;
};

} // namespace latchkey
