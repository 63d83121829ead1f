/*
 * Reads the strings and sets them as SVG path data. The constructor has read fill _strings from
 * the folders' files; outlines then sets one key's text once per language through outline, which
 * tries sizes until the text fits and hands the cairo path to pathData. A key holds its texts in
 * the order of LanguageArray. languageTags must keep that same order, and callers match outlines
 * to languages by position.
 */
#include "tools/pack/lettering.h"

#include "platform/languages.h"
#include "platform/owned.h"
#include "tools/pack/values.h"

#include <pango/pangocairo.h>

#include <sstream>

namespace latchkey::pack {
namespace {

// They choose between the regional forms of Han characters, and the rules of line breaking.
constexpr std::array<const char*, LanguageArray.size()> languageTags{"en", "ar", "da", "fr",    "de",    "el", "it",
                                                                     "ja", "ko", "ms", "pl",    "pt",    "ru", "es",
                                                                     "sv", "tr", "vi", "zh-cn", "zh-tw", "nl"};

// Text is set large and scaled down, which keeps the rounding of glyph positions out of sight.
constexpr double settingSize = 64;
// From 16 the tries run 16, 15.2, 14.44 and so on down to about 6.04, twenty in all.
constexpr double shrinkStep = 0.95;
constexpr double smallestSize = 6;

std::string trimmed(const std::string& text) {
    // A carriage return counts as blank, so files with Windows line ends read the same.
    const std::size_t first = text.find_first_not_of(" \t\r");
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::string withLineBreaks(std::string text) {
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) {
        text.replace(at, 2, "\n");
    }
    return text;
}

std::string pathData(cairo_t* cairo, const Matrix& transform) {
    const Owned<cairo_path_t, cairo_path_destroy> path(cairo_copy_path(cairo));
    std::ostringstream data;
    // header.length counts the header itself: a curve has length 4, the header and three points,
    // and the next command starts that many entries on.
    for (int at = 0; at < path->num_data; at += path->data[at].header.length) {
        // Cairo numbers its path types from 0 as move, line, curve and close, which picks the
        // letter.
        data << "MLCZ"[path->data[at].header.type];
        for (int i = 1; i < path->data[at].header.length; ++i) {
            const Point point = transform * Point{path->data[at + i].point.x, path->data[at + i].point.y};
            data << point.x << ' ' << point.y << ' ';
        }
    }
    return data.str();
}

std::string outline(const std::string& words, const char* language, const Element& text) {
    // Nothing is painted; a cairo context needs some surface before it can hold a path.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    const Owned<PangoLayout, g_object_unref> layout(pango_cairo_create_layout(cairo.get()));
    pango_context_set_language(pango_layout_get_context(layout.get()), pango_language_from_string(language));

    const std::string weight = text.get("font-weight", "400");
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), (text.get("font-family", "Noto Sans") + ",Noto Sans Arabic").c_str());
    pango_font_description_set_weight(
        font.get(), weight == "bold" || weight[0] == '6' || weight[0] == '7' ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font.get(),
                                     text.get("font-style") == "italic" ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(font.get(), settingSize * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
    pango_layout_set_line_spacing(layout.get(), 1);
    pango_layout_set_text(layout.get(), words.c_str(), -1);

    const auto box = numbersOf(text, "lk:fit", 2, 2);
    for (double size = numberOf(text, "font-size", 16); size >= smallestSize;) {
        const double scale = size / settingSize;
        // The box is enlarged instead of the text being reduced: at size 16 the scale is 0.25, so
        // a box 100 wide wraps the text at 400. A smaller size leaves room for longer lines, so
        // the text may break differently on each try.
        pango_layout_set_width(layout.get(), static_cast<int>(box[0] / scale * PANGO_SCALE));
        PangoRectangle ink;
        pango_layout_get_pixel_extents(layout.get(), &ink, nullptr);
        // A single word can be wider than the wrapping width, so the width is tested as well as
        // the height.
        if (ink.width * scale <= box[0] && ink.height * scale <= box[1]) {
            pango_cairo_layout_path(cairo.get(), layout.get());
            const Point middle{numberOf(text, "x", 0), numberOf(text, "y", 0)};
            // Puts the centre of the ink, not the baseline, at the element's x and y.
            return pathData(cairo.get(), Matrix::translation(middle) * Matrix::scaling(scale, scale) *
                                             Matrix::translation({-ink.x - ink.width / 2.0, -ink.y - ink.height / 2.0}));
        }
        size *= shrinkStep;
    }
    text.fail("\"" + words + "\" does not fit");
}

} // namespace

Lettering::Lettering(const std::vector<fs::path>& folders) {
    for (const fs::path& folder : folders) {
        if (const auto content = readFile(folder / "strings.txt")) {
            read(folder / "strings.txt", *content);
        }
    }
}

void Lettering::read(const fs::path& file, const std::string& content) {
    std::map<std::string, Element> headings;
    std::string key;
    std::istringstream lines(content);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        const Element here{.place = file.string() + ":" + std::to_string(++number)};
        line = trimmed(line);
        if (line.starts_with('[') && line.ends_with(']')) {
            key = line.substr(1, line.size() - 2);
            headings[key] = here;
            // A key that comes again, in this file or a later folder's, starts empty, so its new
            // texts replace the earlier ones as a whole.
            _strings[key].assign(LanguageArray.size(), "");
        } else if (!line.empty() && !line.starts_with('#')) {
            // The first equals sign splits the line, so the text itself may hold others.
            const std::size_t equals = line.find('=');
            const auto* language = std::ranges::find(LanguageArray, trimmed(line.substr(0, equals)));
            if (key.empty() || equals == std::string::npos || language == LanguageArray.end()) {
                here.fail("expected [key] or language = text");
            }
            _strings[key][language - LanguageArray.begin()] = withLineBreaks(trimmed(line.substr(equals + 1)));
        }
    }
    for (const auto& [name, heading] : headings) {
        // A language with nothing after its equals sign counts as missing too. The check waits for
        // the end of the file, as a key's languages may come in any order.
        if (const auto gap = std::ranges::find(_strings[name], ""); gap != _strings[name].end()) {
            heading.fail("[" + name + "] is missing in " + std::string(LanguageArray[gap - _strings[name].begin()]));
        }
    }
}

std::vector<std::string> Lettering::outlines(const Element& text) const {
    const auto found = _strings.find(text.get("lk:string"));
    if (found == _strings.end()) {
        text.fail("unknown string \"" + text.get("lk:string") + "\"");
    }
    std::vector<std::string> paths;
    // Each language is fitted on its own, so a long translation may come out smaller than the
    // others.
    for (std::size_t language = 0; language < LanguageArray.size(); ++language) {
        paths.push_back(outline(found->second[language], languageTags[language], text));
    }
    return paths;
}

} // namespace latchkey::pack
