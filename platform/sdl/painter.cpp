/*
 * Draws a list of sprites, back to front, into an image, scaled from stage units to pixels. update
 * drops what a full-stage backdrop hides, compares the rest with the list shown last, and repaints
 * only the boxes where they differ. The target must therefore still hold the previous result.
 * Pictures and lettered lines come from the image cache, which is prepared before painting so that
 * a scene's pictures are decoded together. A halo is drawn into an image of its own, turned into a
 * glow and laid down. picture paints a separate image in full and leaves the list alone.
 */
#include "platform/sdl/painter.h"

namespace latchkey {
namespace {

// In stage units.
constexpr double glowReach = 10;
constexpr int largestPixelSize = 400;

// Rounds outwards, so that partly covered pixels count: from 1.2 to 3.5 becomes 1 to 4.
Rect wholePixels(const Rect& rect) {
    const Point corner{std::floor(rect.x), std::floor(rect.y)};
    return rect.empty() ? Rect()
                        : Rect{corner.x, corner.y, std::ceil(rect.right()) - corner.x, std::ceil(rect.bottom()) - corner.y};
}

Rect areaOf(const Image& image) {
    return {0, 0, 1.0 * image.width(), 1.0 * image.height()};
}

Matrix stretchTo(const Image& target) {
    return Matrix::scaling(1.0 * target.width() / stageWidth, 1.0 * target.height() / stageHeight);
}

// On the stage.
Rect reachOf(const Sprite& sprite) {
    Rect reach;
    if (const auto* art = std::get_if<Sprite::Art>(&sprite.content)) {
        reach = sprite.pose.matrix * Rect{0, 0, 1.0 * art->width, 1.0 * art->height};
    } else if (const auto* text = std::get_if<Sprite::Text>(&sprite.content)) {
        reach = sprite.pose.matrix * Rect{0, 0, text->field.width, text->field.height};
    } else {
        for (const Sprite& part : std::get<Sprite::Halo>(sprite.content).shape) {
            reach = reach.united(reachOf(part).grown(glowReach));
        }
    }
    return reach.intersected(sprite.window);
}

bool hidesAllUnderIt(const Sprite& sprite) {
    // Lets a backdrop count whose edges fall a hair short of the stage through rounding.
    constexpr double rounding = 0.01;
    const auto* art = std::get_if<Sprite::Art>(&sprite.content);
    const Matrix& m = sprite.pose.matrix;
    return art != nullptr && art->opaque && sprite.pose.alpha == 1 && m.b == 0 && m.c == 0 &&
           reachOf(sprite).grown(rounding).intersected(stageRect) == stageRect;
}

std::span<const Sprite> fromLastBackdrop(std::span<const Sprite> sprites) {
    const auto backdrop = std::find_if(sprites.rbegin(), sprites.rend(), hidesAllUnderIt);
    // With the backdrop third of five sprites, the distance from the end is 2 and the last 3
    // remain.
    return backdrop == sprites.rend() ? sprites : sprites.last(backdrop - sprites.rbegin() + 1);
}

// The boxes, which do not overlap, of the sprites that came, went or changed places.
std::vector<Rect> changedAreas(std::span<const Sprite> before, std::span<const Sprite> after) {
    std::vector<Rect> areas;
    const auto mark = [&areas](const Sprite& sprite) {
        Rect area = reachOf(sprite).grown(1);
        const auto absorb = [&area](const Rect& other) {
            const bool meets = area.meets(other);
            area = meets ? area.united(other) : area;
            return meets;
        };
        // A box that has grown may now meet others that it missed, so this goes on until none is
        // absorbed.
        while (std::erase_if(areas, absorb) > 0) {
        }
        areas.push_back(area);
    };
    // Both lists are walked in order, since the order decides what covers what. From A B to B A, B
    // matches and A is marked at its old and new place.
    auto unmatched = before.begin();
    for (const Sprite& sprite : after) {
        if (const auto same = std::find(unmatched, before.end(), sprite); same == before.end()) {
            mark(sprite);
        } else {
            std::for_each(unmatched, same, mark);
            unmatched = same + 1;
        }
    }
    std::for_each(unmatched, before.end(), mark);
    return areas;
}

void composite(Image& target, const Image& source, const Pose& pose, const Rect& area, bool replaces = false) {
    if (!pose.matrix.invertible() || area.empty()) {
        return;
    }
    // Pixman asks where a target pixel lies in the source, which is the opposite direction.
    const Matrix m = pose.matrix.inverse();
    const pixman_f_transform exact{{{m.a, m.c, m.tx}, {m.b, m.d, m.ty}, {0, 0, 1}}};
    pixman_transform toSource;
    if (pixman_transform_from_pixman_f_transform(&toSource, &exact) == 0) {
        return;
    }
    // These settings stay on the image, which may be a cached one, so each draw sets them all.
    pixman_image_set_transform(source.get(), &toSource);
    pixman_image_set_filter(source.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // Smoothing at the edge would mix in clear pixels, and a replacing copy would store them;
    // repeating the edge pixels prevents that.
    pixman_image_set_repeat(source.get(), replaces ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
    const pixman_color_t opacity{.alpha = static_cast<std::uint16_t>(pose.alpha * 0xffff)};
    const Owned<pixman_image_t, pixman_image_unref> mask(pose.alpha < 1 ? pixman_image_create_solid_fill(&opacity)
                                                                        : nullptr);
    const int x = static_cast<int>(area.x);
    const int y = static_cast<int>(area.y);
    pixman_image_composite32(replaces ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, source.get(), mask.get(), target.get(), x, y, 0, 0,
                             x, y, static_cast<int>(area.width), static_cast<int>(area.height));
}

} // namespace

Painter::Painter(const std::filesystem::path& packageFolder) : _fontFile(packageFolder / "font.ttf") {
    TTF_Init();
}

Painter::~Painter() {
    // The font has to be closed before the library shuts down, and members are destroyed only
    // after this body.
    _font.reset();
    TTF_Quit();
}

std::vector<Rect> Painter::update(Image& target, std::vector<Sprite> sprites) {
    // Removed before the comparison, so changes under a backdrop cause no repainting.
    sprites.erase(sprites.begin(), sprites.end() - std::ssize(fromLastBackdrop(sprites)));
    std::vector<Rect> areas = _shown ? changedAreas(*_shown, sprites) : std::vector{stageRect};
    // Rounding can make boxes share pixels. That does no harm, as each box is painted from the
    // bottom up.
    for (Rect& area : areas) {
        area = wholePixels(stretchTo(target) * area).intersected(areaOf(target));
    }
    std::erase_if(areas, [](const Rect& area) { return area.empty(); });
    _cache.prepare(sprites);
    for (const Rect& area : areas) {
        paint(target, sprites, stretchTo(target), area);
    }
    _shown = std::move(sprites);
    return areas;
}

Image Painter::picture(const std::vector<Sprite>& sprites, double scale) {
    Image image(static_cast<int>(stageWidth * scale), static_cast<int>(stageHeight * scale));
    paint(image, fromLastBackdrop(sprites), stretchTo(image), areaOf(image));
    return image;
}

void Painter::paint(Image& target, std::span<const Sprite> sprites, const Matrix& toTarget, const Rect& area) {
    if (sprites.empty() || !hidesAllUnderIt(sprites.front())) {
        const pixman_color_t black{.alpha = 0xffff};
        const pixman_box32_t box{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.right()),
                                 static_cast<int>(area.bottom())};
        pixman_image_fill_boxes(PIXMAN_OP_SRC, target.get(), &black, 1, &box);
    }
    for (const Sprite& sprite : sprites) {
        draw(target, sprite, toTarget, area);
    }
}

void Painter::draw(Image& target, const Sprite& sprite, const Matrix& toTarget, const Rect& area) {
    const Rect reach = wholePixels(toTarget * reachOf(sprite));
    const Rect shown = reach.intersected(area);
    if (shown.empty()) {
        return;
    }
    const Pose pose{toTarget * sprite.pose.matrix, sprite.pose.alpha};
    if (const auto* art = std::get_if<Sprite::Art>(&sprite.content)) {
        const Image& image = _cache.get(*art);
        composite(target, image, pose, shown, hidesAllUnderIt(sprite));
    } else if (const auto* text = std::get_if<Sprite::Text>(&sprite.content)) {
        drawText(target, *text, pose, shown);
    } else {
        const auto& halo = std::get<Sprite::Halo>(sprite.content);
        // As large as the whole reach and not just the part shown, or the blur would differ with
        // the area being repainted.
        Image glow(static_cast<int>(reach.width), static_cast<int>(reach.height));
        for (const Sprite& part : halo.shape) {
            draw(glow, part, Matrix::translation({-reach.x, -reach.y}) * toTarget, areaOf(glow));
        }
        // At a scale of 2 the radius is 8 pixels. Two passes spread the shape by 16, within the 20
        // that reachOf allows.
        glow.turnIntoGlow(std::max(static_cast<int>(toTarget.scaleX() * glowReach * 0.4), 1), halo.kind == Glow::inner,
                          halo.colour);
        composite(target, glow, {Matrix::translation({reach.x, reach.y})}, shown);
    }
}

// Text is set at the size that it has on the target, and narrowed if its box is too short.
void Painter::drawText(Image& target, const Sprite::Text& text, const Pose& pose, const Rect& area) {
    const TextField& field = text.field;
    const int pixelSize =
        static_cast<int>(std::clamp<double>(std::round(field.fontSize * pose.matrix.scaleY()), 1, largestPixelSize));
    // Holds everything that letter depends on, so equal lines share one image.
    const std::string key = "text " + std::to_string(pixelSize) + " " + std::to_string(field.colour) + " " + text.text;
    const Image& image = _cache.get(key, [&] { return letter(text, pixelSize); });
    const double scale = 1 / pose.matrix.scaleY();
    const double width = std::min(image.width() * scale, field.width);
    // The alignment counts halves of the spare width: with 40 to spare, 1 gives 20 and 2 gives 40.
    const Point corner{(field.width - width) * static_cast<int>(field.align) / 2,
                       (field.height - image.height() * scale) / 2};
    Matrix placed = pose.matrix * Matrix::translation(corner) * Matrix::scaling(width / image.width(), scale);
    // At a fraction of a pixel the filter would blur the letters.
    placed.tx = std::round(placed.tx);
    placed.ty = std::round(placed.ty);
    composite(target, image, {placed, pose.alpha}, area);
}

Image Painter::letter(const Sprite::Text& text, int pixelSize) {
    if (!_font) {
        _font.reset(TTF_OpenFont(_fontFile.c_str(), pixelSize));
    }
    const std::uint32_t colour = text.field.colour;
    const SDL_Color ink{static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8), static_cast<Uint8>(colour), 0xff};
    const bool usable = _font && TTF_SetFontSize(_font.get(), pixelSize) == 0;
    const Owned<SDL_Surface, SDL_FreeSurface> line(usable ? TTF_RenderUTF8_Blended(_font.get(), text.text.c_str(), ink)
                                                          : nullptr);
    if (!line) {
        // One clear pixel shows nothing and keeps the width in drawText from being zero.
        return {1, 1};
    }
    Image image(line->w, line->h);
    // The rendered line has plain alpha and its own row length; the image needs premultiplied
    // pixels in packed rows.
    SDL_PremultiplyAlpha(line->w, line->h, SDL_PIXELFORMAT_ARGB8888, line->pixels, line->pitch, SDL_PIXELFORMAT_ARGB8888,
                         image.pixels().data(), line->w * 4);
    return image;
}

} // namespace latchkey
