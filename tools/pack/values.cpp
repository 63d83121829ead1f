/*
 * Turns the text of attributes into numbers, matrices, labels, frame flags and poses. words() cuts
 * the text up, parseNumbers and wholeNumber convert the pieces, and bad input is reported through
 * the element it came from. Labels and the last named frame are read without a clip; framesOf and
 * posesOf need one whose frame count and labels are already filled in, since frameNamed checks
 * against them. Frames count from 1, but the vectors returned are indexed from 0.
 */
#include "tools/pack/values.h"

#include <charconv>
#include <sstream>

namespace latchkey::pack {
namespace {

// Spaces and commas separate numbers but are not required: strtod stops where a number ends, so
// "10-5" gives 10 and -5. Empty text gives an empty list. The test of end against at also keeps
// the loop from standing still on text that is no number, and isfinite refuses "nan", "inf" and
// overflow such as 1e999.
std::vector<double> parseNumbers(const std::string& text, const Element& element) {
    std::vector<double> numbers;
    for (const char* at = text.c_str(); *at != '\0';) {
        if (std::isspace(*at) != 0 || *at == ',') {
            ++at;
            continue;
        }
        char* end = nullptr;
        numbers.push_back(std::strtod(at, &end));
        if (end == at || !std::isfinite(numbers.back())) {
            element.fail("\"" + text + "\" is not a list of numbers");
        }
        at = end;
    }
    return numbers;
}

// The whole text must be the number: "12a", "+3", empty text and values beyond int give nothing,
// but "-3" passes, so callers check the range.
std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

// The rightmost matrix acts first: the centre goes to the origin, the change is made there, and
// the centre goes back, so it stays fixed.
Matrix about(Point centre, const Matrix& change) {
    return Matrix::translation(centre) * change * Matrix::translation(centre * -1);
}

std::optional<Matrix> transformStep(const std::string& name, const std::vector<double>& n) {
    // A lambda, because n may be empty here; n[0] is read only after a branch has checked the
    // size.
    const auto slope = [&n] { return std::tan(n[0] * std::numbers::pi / 180); };
    if (name == "translate" && (n.size() == 1 || n.size() == 2)) {
        return Matrix::translation({n[0], n.size() == 2 ? n[1] : 0});
    }
    if (name == "scale" && (n.size() == 1 || n.size() == 2)) {
        return Matrix::scaling(n.front(), n.back());
    }
    if (name == "rotate" && (n.size() == 1 || n.size() == 3)) {
        return about(n.size() == 3 ? Point{n[1], n[2]} : Point{}, Matrix::rotation(n[0]));
    }
    if (name == "skewX" && n.size() == 1) {
        return Matrix{.c = slope()};
    }
    if (name == "skewY" && n.size() == 1) {
        return Matrix{.b = slope()};
    }
    if (name == "matrix" && n.size() == 6) {
        return Matrix{n[0], n[1], n[2], n[3], n[4], n[5]};
    }
    return std::nullopt;
}

// "last" goes before labels, and labels before numbers: with a label "3" at frame 7, the name "3"
// means 7. An unknown name becomes 0, which the range check refuses.
int frameNamed(const std::string& name, const Symbol& clip, const Element& element) {
    const auto label = std::ranges::find(clip.labels, name, &Label::name);
    const int frame = name == "last"               ? clip.frames
                      : label != clip.labels.end() ? label->frame
                                                   : wholeNumber(name).value_or(0);
    if (frame < 1 || frame > clip.frames) {
        element.fail("the enclosing clip, of " + std::to_string(clip.frames) + " frames, has no frame \"" + name + "\"");
    }
    return frame;
}

struct Key {
    int frame = 1;
    // Applies to the stretch that leads up to this key, not the one after it.
    bool linear = false;
    std::map<std::string, double> values{{"x", 0}, {"y", 0}, {"rotate", 0}, {"sx", 1}, {"sy", 1}, {"opacity", 1}};
};

std::vector<Key> keysOf(const Element& element, const Symbol& clip) {
    std::vector<Key> keys;
    for (const std::string& text : words(element.get("lk:keys"), ";")) {
        const auto terms = words(text);
        if (terms.empty()) {
            continue;
        }
        // A key starts as a copy of the one before, so values it leaves out are held; "1 x=5; 9"
        // keeps x at 5. Only linear has to be asked for anew each time.
        Key key = keys.empty() ? Key() : keys.back();
        key.frame = frameNamed(terms[0], clip, element);
        key.linear = false;
        for (const std::string& term : std::vector(terms.begin() + 1, terms.end())) {
            const auto sides = words(term, "=");
            if (term == "linear") {
                key.linear = true;
            } else if (sides.size() == 2 && sides[0] == "scale") {
                key.values["sx"] = key.values["sy"] = parseNumbers(sides[1], element).at(0);
            } else if (sides.size() == 2 && key.values.contains(sides[0])) {
                key.values[sides[0]] = parseNumbers(sides[1], element).at(0);
            } else {
                element.fail("\"" + term + "\" means nothing in lk:keys");
            }
        }
        // valueAt finds its keys by binary search, which needs them sorted by frame.
        if (!keys.empty() && key.frame <= keys.back().frame) {
            element.fail("the frames of lk:keys must rise");
        }
        keys.push_back(key);
    }
    return keys;
}

// Needs at least one key. Before the first key and after the last, their values hold. Between two
// keys the motion eases in and out unless the later one is linear: from x=0 at frame 1 to x=8 at
// frame 5, frame 2 has t = 0.25, which eases to 0.15625 and gives 1.25, where linear gives 2.
double valueAt(const std::vector<Key>& keys, int frame, const std::string& name) {
    const auto next = std::ranges::lower_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin() || next == keys.end()) {
        return (next == keys.end() ? keys.back() : keys.front()).values.at(name);
    }
    const Key& previous = *(next - 1);
    const double t = 1.0 * (frame - previous.frame) / (next->frame - previous.frame);
    return std::lerp(previous.values.at(name), next->values.at(name), next->linear ? t : t * t * (3 - 2 * t));
}

} // namespace

// Runs of separators count as one, so no piece is ever empty. After the last piece end is npos,
// and the search from there finds nothing and ends the loop.
std::vector<std::string> words(std::string_view text, std::string_view separators) {
    std::vector<std::string> found;
    for (std::size_t at = text.find_first_not_of(separators); at != std::string_view::npos;) {
        const std::size_t end = text.find_first_of(separators, at);
        found.emplace_back(text.substr(at, end - at));
        at = text.find_first_not_of(separators, end);
    }
    return found;
}

bool matches(std::string_view pattern, std::string_view name) {
    return pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern;
}

std::vector<double> numbersOf(const Element& element, std::string_view attribute, std::size_t least, std::size_t most) {
    auto numbers = parseNumbers(element.get(attribute), element);
    if (numbers.size() < least || numbers.size() > most) {
        element.fail(std::string(attribute) + " needs " + std::to_string(least) + " numbers");
    }
    return numbers;
}

double numberOf(const Element& element, std::string_view attribute, double fallback) {
    return element.has(attribute) ? numbersOf(element, attribute, 1, 1)[0] : fallback;
}

Rect rectOf(const Element& element, std::string_view attribute) {
    const auto n = numbersOf(element, attribute, 4, 4);
    const Rect rect{n[0], n[1], n[2], n[3]};
    if (rect.empty()) {
        element.fail(std::string(attribute) + " has no area");
    }
    return rect;
}

// Splitting at ")" leaves pieces such as "scale(2". Steps multiply from left to right, so the last
// one acts first: "translate(10 0) scale(2)" takes x = 3 to 6 and then to 16.
Matrix transformOf(const Element& element) {
    Matrix matrix;
    for (const std::string& call : words(element.get("transform"), ")")) {
        const std::size_t bracket = call.find('(');
        const auto name = words(call.substr(0, bracket), " ,\t\r\n");
        if (name.empty()) {
            continue;
        }
        const auto step = transformStep(name[0], parseNumbers(call.substr(bracket + 1), element));
        if (!step) {
            element.fail("bad transform \"" + call + ")\"");
        }
        matrix = matrix * *step;
    }
    return matrix;
}

std::string toSvg(const Matrix& m) {
    std::ostringstream text;
    // The default of six digits would turn 1234.5678 into 1234.57.
    text.precision(9);
    text << "matrix(" << m.a << ' ' << m.b << ' ' << m.c << ' ' << m.d << ' ' << m.tx << ' ' << m.ty << ')';
    return text.str();
}

std::vector<Label> labelsOf(const Element& element) {
    std::vector<Label> labels;
    for (const std::string& term : words(element.get("lk:labels"))) {
        const auto sides = words(term, "=");
        const int frame = sides.size() == 2 ? wholeNumber(sides[1]).value_or(0) : 0;
        if (frame < 1) {
            element.fail("a label is written name=frame, not \"" + term + "\"");
        }
        labels.push_back({sides[0], frame});
    }
    return labels;
}

// Splitting at the dash makes "3-8" count as 3 and 8. Label names, "last" and terms like "x=50"
// are no whole numbers and count as 1, so they never raise the result.
int lastFrameNamedBy(const Element& element) {
    int last = 1;
    for (const std::string& term : words(element.get("lk:on"), " -")) {
        last = std::max(last, wholeNumber(term).value_or(1));
    }
    for (const std::string& term : words(element.get("lk:keys"), " ;\t\r\n")) {
        last = std::max(last, wholeNumber(term).value_or(1));
    }
    return last;
}

std::vector<bool> framesOf(const Element& element, const Symbol& clip) {
    std::vector<bool> on(clip.frames, !element.has("lk:on"));
    for (const std::string& term : words(element.get("lk:on"))) {
        if (term.ends_with('*')) {
            for (const Label& label : clip.labels) {
                // A pattern turns on just the frames where matching labels sit, not those that
                // follow. The index is valid only if the clip is long enough for its labels.
                on[label.frame - 1] = on[label.frame - 1] || matches(term, label.name);
            }
            continue;
        }
        // Without a dash, both substr calls return the whole term, as npos + 1 is 0, so "4" runs
        // from 4 to 4. In a clip of 6 frames, "3-" runs from 3 to 6. A label with a dash in its
        // name can be reached only by a pattern.
        const std::size_t dash = term.find('-');
        const int first = frameNamed(term.substr(0, dash), clip, element);
        const int last = term.ends_with('-') ? clip.frames : frameNamed(term.substr(dash + 1), clip, element);
        for (int frame = first; frame <= last; ++frame) {
            on[frame - 1] = true;
        }
    }
    return on;
}

std::vector<Pose> posesOf(const Element& element, const Symbol& clip) {
    const Matrix placed = transformOf(element);
    const std::vector<Key> keys = keysOf(element, clip);
    if (keys.empty()) {
        return {{placed}};
    }
    const auto pivot = element.has("lk:pivot") ? numbersOf(element, "lk:pivot", 2, 2) : std::vector{0.0, 0.0};
    std::vector<Pose> poses;
    for (int frame = 1; frame <= clip.frames; ++frame) {
        const auto value = [&](const std::string& name) { return valueAt(keys, frame, name); };
        const Matrix change = Matrix::rotation(value("rotate")) * Matrix::scaling(value("sx"), value("sy"));
        // Scaling and rotation happen about the pivot, in the element's own coordinates, before
        // its transform. The x and y shift comes last, in the parent's: under "scale(2)", x=10
        // still moves it by 10, not 20.
        poses.push_back({Matrix::translation({value("x"), value("y")}) * placed * about({pivot[0], pivot[1]}, change),
                         std::clamp(value("opacity"), 0.0, 1.0)});
    }
    return poses;
}

} // namespace latchkey::pack
