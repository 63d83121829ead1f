// Draws display lists with the processor alone, stretched to any target, and redraws only what has changed.
#pragma once

#include "platform/display_list.h"
#include "platform/sdl/image.h"

#include <SDL_ttf.h>

#include <list>

namespace latchkey {

class Painter {
public:
    // The font lies beside the packages.
    explicit Painter(const std::filesystem::path& packageFolder);
    ~Painter();

    // Brings a target that shows the previous list up to this one, and returns the boxes of pixels that it touched.
    std::vector<Rect> update(Image& target, std::vector<Sprite> sprites);
    // The next update draws everything.
    void invalidate() { _shown.reset(); }
    Image picture(const std::vector<Sprite>& sprites, double scale = 1);

private:
    struct Cached {
        std::string key;
        Image image;
    };

    void paint(Image& target, std::span<const Sprite> sprites, const Matrix& toTarget, const Rect& area);
    void draw(Image& target, const Sprite& sprite, const Matrix& toTarget, const Rect& area);
    void drawText(Image& target, const Sprite::Text& text, const Pose& pose, const Rect& area);
    const Image& cached(const std::string& key, const std::function<Image()>& make);
    Image letter(const Sprite::Text& text, int pixelSize);

    std::filesystem::path _fontFile;
    Owned<TTF_Font, TTF_CloseFont> _font;
    std::optional<std::vector<Sprite>> _shown;
    // Most recently used first.
    std::list<Cached> _cache;
    std::map<std::string, std::list<Cached>::iterator> _cacheIndex;
    std::size_t _cachedBytes = 0;
};

} // namespace latchkey
