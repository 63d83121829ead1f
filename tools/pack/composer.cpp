/*
 * Turns the drawings in the source folders into a draft: symbols with layers, and recipes that
 * list the strokes of each picture to be baked. Elements are first collected and expanded, then
 * every scene and close-up is registered, and only then are the root and the library symbols
 * built, because the root's timeline and scenery look scenes up by label. A Context is handed down
 * the element tree mostly by value, so what a branch changes does not reach its siblings, while
 * finished symbols, recipes and lights gather in shared state. Strokes end up in a light, in the
 * current backdrop, or in a picture on the current clip.
 */
#include "tools/pack/composer.h"

#include "platform/languages.h"
#include "tools/pack/expander.h"
#include "tools/pack/values.h"

#include <span>
#include <utility>

namespace latchkey::pack {
namespace {

constexpr double smallestHotspot = 44;
// Art that is keyed to grow is baked larger, up to this many times.
constexpr double mostEnlargement = 2;

// The length test demands at least one character between prefix and suffix, and keeps the substr
// length from wrapping when the two would overlap. So "zm3_mc" passes with "zm" and "_mc", while
// "zm_mc" does not.
bool isNumbered(std::string_view name, std::string_view prefix, std::string_view suffix = {}) {
    return name.starts_with(prefix) && name.ends_with(suffix) && name.size() > prefix.size() + suffix.size() &&
           std::ranges::all_of(name.substr(prefix.size(), name.size() - prefix.size() - suffix.size()), isdigit);
}

bool isPickUp(std::string_view name) {
    return isNumbered(name, "obj");
}

bool isHotspot(std::string_view name) {
    return isNumbered(name, "zoom");
}

bool isSceneClip(std::string_view name) {
    return isNumbered(name, "zm", "_mc") || isNumbered(name, "puzz");
}

// Clips that keep their name when a close-up is drawn as part of its room; placeClip() blanks the
// names of others that lie directly in the scene.
bool hasRoomCopy(std::string_view name) {
    return isPickUp(name) || isHotspot(name) || isSceneClip(name);
}

// The strokes that are in only one of the two lists.
Strokes differenceOf(Strokes a, Strokes b) {
    Strokes difference;
    // The lists are taken by value so that they can be sorted here without disturbing the drawing
    // order of the caller's strokes.
    std::ranges::sort(a, {}, &Stroke::key);
    std::ranges::sort(b, {}, &Stroke::key);
    // Repeats count: a key that is twice in one list and once in the other comes out once.
    std::ranges::set_symmetric_difference(a, b, std::back_inserter(difference), {}, &Stroke::key, &Stroke::key);
    return difference;
}

// These act on a group as a whole, which must then be drawn as one stroke.
constexpr std::array groupEffects{"filter", "opacity", "clip-path", "mask"};

bool hasGroupEffect(const Element& element) {
    // A style or class can carry any of these effects without naming it as an attribute, so either
    // one counts as an effect.
    return std::ranges::any_of(groupEffects, [&](const char* name) { return element.has(name); }) || element.has("style") ||
           element.has("class");
}

// Where an element stands: in which clip, on which of its frames, in which picture's coordinates, seen how.
struct Context {
    enum class View {
        plain,
        // Inside a close-up, seen from its room.
        far,
        // Inside the close-up that is being composed.
        near,
        // The room round that close-up, as a still picture.
        around
    };

    // Points at a symbol that is a local of makeSymbol() or placeStill(), so a context must not
    // outlive that call.
    Symbol* clip = nullptr;
    Matrix clipToStage;
    // One flag for each frame of the clip; index 0 is frame 1.
    std::vector<bool> on;
    std::optional<Rect> window;

    // Art is merged into one picture only within one space. Its poses place it in the clip, frame by frame.
    int space = 0;
    // Either a single pose that holds on all frames, or one pose for each frame.
    std::vector<Pose> poses{Pose{}};
    // Takes the element's own coordinates into those of the space; beginSpace() sets it back to
    // identity.
    Matrix toSpace;
    // The opening tags of the groups round the element: within the space, and all of them reduced to their paint.
    std::vector<std::string> groups;
    // A new space starts from these tags, so inherited paint carries over while the poses take
    // care of the transforms.
    std::vector<std::string> paints;
    // Set below a group with an effect. Plain groups and shapes are then kept together in one run,
    // since splitting them would apply the effect piece by piece.
    bool fused = false;

    View view = View::plain;
    bool inScene = false;
    // Only used with View::around: the element belongs to another close-up than the one being
    // composed.
    bool inNeighbour = false;
    // In a still picture: whether scene clips stand on their last frame, and whether the enclosing clip does.
    bool finishing = false;
    bool finished = false;
    // Whether the element and what encloses it are visible on the first frame, or on the last
    // where the clip is finished. Stills and measured hotspots leave out what is not.
    bool atRest = true;
    bool inert = false;
    bool boxed = false;
    bool front = false;
    // The recipe that takes the art for now. While it is empty, recipeFor() picks or opens a
    // picture.
    std::optional<int> backdrop;
    // Shared, not copied, so that lights met late in a scene still reach recipes that were opened
    // before them.
    std::shared_ptr<Light> light;
    bool unlit = false;
    // While this is set, strokes go to the light with this matrix and not into a picture.
    std::optional<Matrix> asLight;
    // Gathers the box of a close-up as its room shows it.
    Rect* spot = nullptr;

    // Where the space lies when it is first seen.
    Matrix spaceToStage() const {
        // Poses that squash the space flat are passed over, as are frames where the layer is off.
        // A single pose is not tied to one frame, so its flag is not consulted; for a longer list,
        // `on` must be at least as long.
        for (std::size_t frame = 0; frame < poses.size(); ++frame) {
            if ((poses.size() == 1 || on[frame]) && poses[frame].matrix.invertible()) {
                return clipToStage * poses[frame].matrix;
            }
        }
        return clipToStage;
    }

    // The largest that the space is ever drawn, along each of its axes.
    Matrix magnification() const {
        Point most;
        for (const Pose& pose : poses) {
            most = {std::max(most.x, (clipToStage * pose.matrix).scaleX()),
                    std::max(most.y, (clipToStage * pose.matrix).scaleY())};
        }
        const Matrix first = spaceToStage();
        // With the clip at scale 1, a first pose of 0.5 and a later one of 3, the limit is 1 * 2,
        // so the art is baked at 2 and not at 3. The lower bound of 0.01 keeps the matrix from
        // collapsing when every pose is flat.
        const double limit = std::max({first.scaleX(), first.scaleY(), clipToStage.scaleX()}) * mostEnlargement;
        return Matrix::scaling(std::clamp(most.x, 0.01, limit), std::clamp(most.y, 0.01, limit));
    }

    Layer layer(decltype(Layer::content) content) const {
        Layer layer{.content = std::move(content), .poses = poses, .window = window};
        // A layer that stands on every frame keeps `frames` empty; recipeFor() relies on this to
        // tell such art from art on chosen frames.
        if (std::ranges::count(on, false) > 0) {
            for (int frame = 1; frame <= std::ssize(on); ++frame) {
                // Neighbouring frames grow one range, so flags of on, on, off, on become 1 to 2
                // and 4 to 4.
                if (on[frame - 1] && frame > 1 && on[frame - 2]) {
                    layer.frames.back().last = frame;
                } else if (on[frame - 1]) {
                    layer.frames.push_back({frame, frame});
                }
            }
        }
        return layer;
    }
};

using View = Context::View;

// One entry for each scene and one for each close-up directly inside it. The pointers lead into
// `_tops`, which must not change once these entries exist.
struct SceneSource {
    std::string label;
    const Element* scene;
    // One of the scene's children, if this is that close-up.
    const Element* closeUp;
};

// Another close-up of the room, and its strokes in the backdrop of the one being composed.
struct Neighbour {
    // The range is half open and indexes the backdrop recipe's strokes, so that list may only grow
    // at its end while these are in use.
    const Element& closeUp;
    std::ptrdiff_t first;
    std::ptrdiff_t end;
};

class Composer {
public:
    // The first folder also serves as the kit that borrowed folders are read with; an empty list
    // throws at once. All collecting ends here, before compose() takes pointers to the elements.
    Composer(const std::vector<fs::path>& folders, Baker& baker) : _kit(folders.at(0)), _sources(folders), _baker(baker) {
        const Lettering lettering(folders);
        const Expander expander(_sources, lettering);
        for (const Element& document : _sources.documents()) {
            collect(document, expander);
        }
    }

    // Works once for each composer, since the draft is moved out at the end.
    Draft compose() {
        const Element* root = nullptr;
        for (const Element& element : _tops) {
            if (element.has("lk:root")) {
                root = &element;
            } else if (element.has("lk:scene")) {
                addSceneSource(element);
            }
        }
        if (root == nullptr) {
            throw std::runtime_error("no group is marked lk:root");
        }
        _draft.root = makeSymbol(*root, {});
        for (const Element& element : _tops) {
            if (&element != root && !element.has("lk:scene")) {
                _draft.library[element.get("lk:class")] = makeSymbol(element, {});
            }
        }
        return std::move(_draft);
    }

private:
    // Finds the root, the scenes and the library symbols.
    void collect(const Element& element, const Expander& expander) {
        // A match is expanded whole and not searched any further. An element with both a class and
        // a name is not a library symbol but a clip, which is built where it stands.
        if (element.has("lk:root") || element.has("lk:scene") || (element.has("lk:class") && !element.has("lk:name"))) {
            std::ranges::move(expander.expand(element), std::back_inserter(_tops));
        } else {
            for (const Element& child : element.children) {
                collect(child, expander);
            }
        }
    }

    void addSceneSource(const Element& scene) {
        const auto add = [&](const Element& named, const std::string& label, const Element* closeUp) {
            // Scenes and close-ups share one set of labels, because each label becomes a frame
            // label on the same timeline.
            if (std::ranges::count(_scenes, label, &SceneSource::label) > 0) {
                named.fail("there is another scene \"" + label + "\"");
            }
            _scenes.push_back({label, &scene, closeUp});
        };
        add(scene, scene.get("lk:scene"), nullptr);
        for (const Element& child : scene.children) {
            if (child.has("lk:closeup")) {
                add(child, child.get("lk:closeup"), &child);
            }
        }
    }

    void labelScenes(const Element& timeline, Symbol& symbol) {
        // Sorting by length before text puts "room2" ahead of "room10" where one pattern matches
        // both.
        std::ranges::sort(_scenes, {}, [](const SceneSource& scene) { return std::pair(scene.label.size(), scene.label); });
        for (const std::string& pattern : words(timeline.get("lk:scenes"))) {
            for (const SceneSource& scene : _scenes) {
                if (matches(pattern, scene.label)) {
                    // The frame is the label's position counted from 1. The order of the patterns
                    // comes first, then the sorted order within each pattern.
                    symbol.labels.push_back({scene.label, static_cast<int>(symbol.labels.size()) + 1});
                }
            }
        }
        for (const SceneSource& scene : _scenes) {
            if (std::ranges::count(symbol.labels, scene.label, &Label::name) == 0) {
                scene.scene->fail("\"" + scene.label + "\" is not a scene that lk:scenes lists");
            }
        }
        symbol.frames = static_cast<int>(symbol.labels.size());
    }

    // Gathers a clip's labels and frame count from what lies in it.
    static void survey(const Element& element, Symbol& symbol) {
        for (const Label& label : labelsOf(element)) {
            // The first label of a name wins, so an outer element beats its content, and the scene
            // labels set beforehand beat both.
            if (std::ranges::count(symbol.labels, label.name, &Label::name) == 0) {
                symbol.labels.push_back(label);
            }
            symbol.frames = std::max(symbol.frames, label.frame);
        }
        symbol.frames = std::max(symbol.frames, static_cast<int>(numberOf(element, "lk:frames", 1)));
        for (const Element& child : element.children) {
            // A named child has a timeline of its own and is not searched, yet the frames that its
            // own attributes name belong to this clip and still count.
            symbol.frames = std::max(symbol.frames, lastFrameNamedBy(child));
            if (!child.has("lk:name")) {
                survey(child, symbol);
            }
        }
    }

    Symbol timelineOf(const Element& element) {
        Symbol symbol{.className = element.get("lk:class"), .plays = element.has("lk:play")};
        if (element.has("lk:scenes")) {
            labelScenes(element, symbol);
        }
        survey(element, symbol);
        // The survey can only raise the count, so a total above the declared one means that some
        // content asks for a later frame.
        if (element.has("lk:frames") && symbol.frames > numberOf(element, "lk:frames", 1)) {
            element.fail("lk:frames is less than frame " + std::to_string(symbol.frames) + ", which its content names");
        }
        // Labels on the same frame stay in the order in which they were found.
        std::ranges::stable_sort(symbol.labels, {}, &Label::frame);
        return symbol;
    }

    // `context` is the clip's own place in its parent.
    int makeSymbol(const Element& element, Context context) {
        Symbol symbol = timelineOf(element);
        // This reads the poses and frames of the clip in its parent, so it has to come before they
        // are reset below.
        const Matrix drawn = context.spaceToStage();
        context.clipToStage = drawn;
        context.clip = &symbol;
        context.on.assign(symbol.frames, true);
        // The window, like the poses, belongs to the layer that the parent makes for this clip, so
        // the content starts without it.
        context.window.reset();
        context.poses = {Pose{}};
        context.inScene = context.front = false;
        beginSpace(context);
        if (element.has("lk:field")) {
            symbol.field = fieldOf(element);
        } else {
            // The transform is left out because move() has already put it into the poses of the
            // parent's layer.
            enter(element, context, false);
        }
        // Clips inside this one were added while it was being entered, so they have lower indices.
        // Its own index is known only now.
        _draft.symbols.push_back(std::move(symbol));
        return static_cast<int>(_draft.symbols.size()) - 1;
    }

    static TextField fieldOf(const Element& text) {
        const auto size = numbersOf(text, "lk:field", 2, 2);
        std::string colour = text.get("fill", "#000000");
        if (colour.size() == 4) {
            // Doubles each digit of the short form, so "#f80" becomes "#ff8800".
            colour = {'#', colour[1], colour[1], colour[2], colour[2], colour[3], colour[3]};
        }
        if (colour.size() != 7 || colour[0] != '#') {
            text.fail("a text field's fill is written #rrggbb");
        }
        const std::string anchor = text.get("text-anchor");
        using enum TextField::Align;
        return {size[0], size[1], numberOf(text, "font-size", 16),
                static_cast<std::uint32_t>(std::stoul(colour.substr(1), nullptr, 16)),
                anchor == "middle" ? middle
                : anchor == "end"  ? end
                                   : start};
    }

    void beginSpace(Context& context) {
        // Counting up first makes 1 the lowest space in use, which leaves 0 to mean a picture that
        // no space owns.
        context.space = ++_lastSpace;
        context.toSpace = {};
        context.groups = context.paints;
        context.fused = false;
        // A backdrop belongs to the space it was opened in. Dropping it here keeps moving art out
        // of the still picture, and means that a caller must open a backdrop after this call, not
        // before.
        context.backdrop.reset();
    }

    // Gives the element a space of its own, which its transform and keys move about.
    void move(const Element& element, Context& context) {
        if (element.has("lk:window")) {
            // The window is written in the parent's coordinates, so it is worked out before the
            // poses are replaced. It follows the first pose only and can only shrink a window that
            // is already there.
            const Rect window = context.poses[0].matrix * context.toSpace * rectOf(element, "lk:window");
            context.window = context.window ? context.window->intersected(window) : window;
        }
        // A text field's symbol holds no position, so its x and y are folded into the poses.
        const Point corner = element.has("lk:field") ? Point{numberOf(element, "x", 0), numberOf(element, "y", 0)} : Point{};
        const std::vector<Pose> own = posesOf(element, *context.clip);
        std::vector<Pose> poses;
        // The shorter list repeats its last pose. A parent with one pose and an element with five
        // give five, each with the parent's pose applied.
        for (std::size_t frame = 0; frame < std::max(own.size(), context.poses.size()); ++frame) {
            const Pose& outer = context.poses[std::min(frame, context.poses.size() - 1)];
            const Pose& inner = own[std::min(frame, own.size() - 1)];
            // The rightmost matrix acts first: corner, the element's own pose, the way into the
            // old space, then the outer pose. As this uses up `toSpace`, a new space must begin
            // afterwards.
            poses.push_back(
                {outer.matrix * context.toSpace * inner.matrix * Matrix::translation(corner), outer.alpha * inner.alpha});
        }
        context.poses = std::move(poses);
        context.atRest = context.atRest && own[0].alpha > 0;
        beginSpace(context);
    }

    static bool isSeen(const Element& element, const Context& context) {
        const std::string only = element.get("lk:only");
        if (!only.empty() && only != "near" && only != "far") {
            element.fail("lk:only is near or far");
        }
        // Plain and far views count as far, as does another close-up in the surroundings. Art
        // marked near therefore shows only in the close-up being composed or in the room directly
        // round it.
        const bool isNear = context.view == View::near || (context.view == View::around && !context.inNeighbour);
        const bool inOtherCloseUp = context.view == View::far || context.inNeighbour;
        return only != (isNear ? "far" : "near") && !(element.has("lk:light") && inOtherCloseUp);
    }

    void place(const Element& element, Context context) {
        const std::vector<bool> on = framesOf(element, *context.clip);
        // An element is on only where its parent is on as well. The rest can be skipped if no
        // frame is left.
        std::transform(on.begin(), on.end(), context.on.begin(), context.on.begin(), std::logical_and());
        if (!isSeen(element, context) || std::ranges::count(context.on, true) == 0) {
            return;
        }
        // Looks at the element's own frames; what encloses it has already been taken into account
        // in the old value.
        context.atRest = context.atRest && (context.finished ? on.back() : on.front());
        context.unlit = context.unlit || element.has("lk:unlit");
        context.inert = context.inert || element.has("lk:inert");

        // The order of these cases matters. Borrowed art and lights are dealt with before the
        // still view, and in that view the case below catches names, keys and windows, so nothing
        // there becomes a clip or a moving space.
        if (element.has("lk:scenery")) {
            for (const SceneSource& scene : _scenes) {
                placeScene(scene, seenPartOf(scene, element), context);
            }
        } else if (element.has("lk:from")) {
            borrow(element, context);
        } else if (element.has("lk:light") && context.inScene) {
            context.asLight =
                element.get("lk:light") == "lens" && context.view != View::near ? Matrix() : context.spaceToStage();
            enter(element, context, true);
        } else if (context.view == View::around) {
            placeStill(element, context);
        } else if (element.has("lk:name")) {
            placeClip(element, context);
        } else if (element.has("lk:keys") || element.has("lk:window")) {
            move(element, context);
            enter(element, context, false);
        } else {
            if (element.has("lk:backdrop")) {
                addBackdrop(stageRect, context);
            } else if (element.has("lk:front")) {
                // Without a backdrop the following art opens a picture on top of the clip.
                context.backdrop.reset();
                context.front = true;
            }
            enter(element, context, true);
        }
    }

    void placeClip(const Element& element, Context context) {
        std::string name = element.get("lk:name");
        if (context.view == View::far) {
            // In a close-up seen from its room, only the zoom clips stay live.
            context.inert = !isHotspot(name);
            if (context.inScene && !hasRoomCopy(name)) {
                name.clear();
            }
        }
        context.boxed = isPickUp(name);
        // move() has to run first: makeSymbol() takes the clip's scale from the new poses, and the
        // layer carries them. The layer goes in last, into the parent, because makeSymbol()
        // changes only its own copy of the context.
        move(element, context);
        const int symbol = makeSymbol(element, context);
        context.clip->layers.push_back(context.layer(Layer::Child{symbol, name, context.inert}));
    }

    // Round a close-up, clips are plain art, without what may have been taken or not yet placed.
    void placeStill(const Element& element, Context context) {
        const std::string name = element.get("lk:name");
        const std::vector<Pose> poses = posesOf(element, *context.clip);
        // `finished` still speaks of the enclosing clip here; it is set for this clip further
        // down, once its own pose has been chosen.
        const Pose& pose = context.finished ? poses.back() : poses.front();
        const bool absent = isPickUp(name) || name.starts_with("main") || (isNumbered(name, "i") && !context.finished);
        if (absent || !context.atRest || pose.alpha == 0 || !pose.matrix.invertible()) {
            return;
        }
        Element still = element;
        // The chosen pose replaces the transform in a copy, so that enter() draws the clip as an
        // ordinary group standing in that pose.
        still.attributes["transform"] = toSvg(pose.matrix);
        // A named clip brings a timeline of its own for its content's frames to be looked up in.
        // It is dropped after this call, since the strokes go to the backdrop.
        Symbol timeline = name.empty() ? Symbol() : timelineOf(element);
        if (!name.empty()) {
            context.clip = &timeline;
            context.on.assign(timeline.frames, true);
            // An opened lock's button shows its open shackle too, as its close-up does.
            context.finished = context.finishing && (isSceneClip(name) || name == "lock1");
        }
        context.inNeighbour = context.inNeighbour || element.has("lk:closeup");
        enter(still, context, true);
    }

    // Steps into a group and places its children.
    void enter(const Element& group, Context context, bool withTransform) {
        wrap(group, context, withTransform);
        if (group.has("lk:hit") && !context.inScene) {
            Layer area = context.layer(Layer::HitArea{rectOf(group, "lk:hit")});
            // Art carries its group transforms in its markup, but a hit area is a bare rectangle,
            // so the way into the space goes into its poses.
            for (Pose& pose : area.poses) {
                pose.matrix = pose.matrix * context.toSpace;
            }
            context.clip->layers.push_back(std::move(area));
        }
        placeAll(group.children, context);
    }

    static void wrap(const Element& group, Context& context, bool withTransform) {
        // The transform is kept twice, in the tag for drawing and in `toSpace` for rectangles and
        // new spaces. When the poses already hold it, it must appear in neither.
        Element tag{.tag = "g", .attributes = group.attributes};
        if (withTransform) {
            context.toSpace = context.toSpace * transformOf(group);
        } else {
            tag.take("transform");
        }
        context.groups.push_back(tag.openingTag());
        context.fused = context.fused || hasGroupEffect(group);
        tag.take("transform");
        for (const char* effect : groupEffects) {
            tag.take(effect);
        }
        context.paints.push_back(tag.openingTag());
    }

    // Plain shapes in a row are one stroke. Whatever costs the rasteriser a canvas of its own is a stroke of its own.
    void placeAll(std::span<const Element> elements, const Context& context) {
        std::string run;
        const Element* first = nullptr;
        const auto flush = [&] {
            if (first != nullptr) {
                // Both variables are emptied as they are handed over, so a second flush in a row
                // does nothing.
                addStroke(std::exchange(run, {}), *std::exchange(first, nullptr), _sources, context);
            }
        };
        for (const Element& element : elements) {
            if (element.has("lk:closeup") && context.view == View::plain) {
                // What came before must be drawn first, or the painting order would change.
                flush();
                placeFromRoom(element, context);
            } else if (holdsMarks(element) || (element.tag == "g" && !context.fused)) {
                flush();
                place(element, context);
            } else {
                // A rect, a path, a use and another rect give three strokes: the first two
                // together, the use alone, and the last rect. Below an effect nothing is split
                // off.
                const bool alone = !context.fused && (element.tag == "use" || hasGroupEffect(element));
                if (alone) {
                    flush();
                }
                first = first == nullptr ? &element : first;
                run += element.markup();
                if (alone) {
                    flush();
                }
            }
        }
        flush();
    }

    void borrow(const Element& use, const Context& context) {
        const fs::path folder = fs::path(use.place).parent_path() / use.get("lk:from");
        if (!fs::is_directory(folder)) {
            use.fail("there is no folder " + use.get("lk:from"));
        }
        // A folder's sources are built on first use and kept; later uses find them by path.
        addStroke(use.markup(), use, _borrowed.try_emplace(folder, std::vector{_kit, folder}).first->second, context);
    }

    void addStroke(const std::string& markup, const Element& origin, const Sources& sources, const Context& context) {
        std::string opening;
        std::string closing;
        for (const std::string& tag : context.groups) {
            if (tag != "<g>") {
                opening += tag;
                closing += "</g>";
            }
        }
        // The group tags come from the main folders even round borrowed art, so their definitions
        // are looked up there and only the markup's own in the borrowed folder.
        const std::string definitions =
            &sources == &_sources ? sources.definitionsFor(opening + markup, origin)
                                  : _sources.definitionsFor(opening, origin) + sources.definitionsFor(markup, origin);
        const auto stroke = std::make_shared<const Stroke>(definitions + opening + markup + closing, origin.place);
        if (context.asLight) {
            context.light->push_back({stroke, *context.asLight});
            return;
        }
        if (context.spot != nullptr && context.atRest) {
            *context.spot = context.spot->united(context.spaceToStage() * _baker.measure(*stroke).shapes);
        }
        // recipeFor() may lengthen the list, so the reference is taken only after it has returned.
        Recipe& recipe = _draft.recipes[context.backdrop ? *context.backdrop : recipeFor(context)];
        recipe.strokes.push_back(stroke);
    }

    // The picture on top of the clip if the art can join it, else a new one.
    int recipeFor(const Context& context) {
        const int next = static_cast<int>(_draft.recipes.size());
        Layer layer = context.layer(Layer::Art{next, !context.front});
        std::vector<Layer>& layers = context.clip->layers;
        const auto* top = layers.empty() ? nullptr : std::get_if<Layer::Art>(&layers.back().content);
        // Only the topmost picture will do, as joining a lower one would put the art beneath what
        // lies between. Backdrops have no entry in `_spaceOf` and read as space 0, so art never
        // joins one by this route.
        if (top != nullptr && _spaceOf[top->picture] == context.space && layers.back().frames == layer.frames) {
            return top->picture;
        }
        layers.push_back(std::move(layer));
        _spaceOf[next] = context.space;
        if (context.boxed) {
            _draft.boxed.insert(next);
        }
        // Art on chosen frames of a clip that has a label for the first language is baked as
        // lettering.
        const bool isText =
            std::ranges::count(context.clip->labels, LanguageArray[0], &Label::name) > 0 && !layers.back().frames.empty();
        _draft.recipes.push_back({.kind = isText ? Recipe::Kind::lettering : Recipe::Kind::sprite,
                                  .toPixels = Matrix::scaling(pixelsPerUnit, pixelsPerUnit) * context.magnification(),
                                  .toStage = context.spaceToStage(),
                                  .light = context.unlit ? nullptr : context.light});
        return next;
    }

    // From here on, the plain art of this context goes into it.
    void addBackdrop(const Rect& seen, Context& context) {
        // The index is taken before the recipe is added, so the layer and the recipe below must be
        // added as a pair.
        context.backdrop = static_cast<int>(_draft.recipes.size());
        context.clip->layers.push_back(context.layer(Layer::Art{*context.backdrop}));
        _draft.recipes.push_back({.kind = Recipe::Kind::backdrop,
                                  .toPixels = Matrix::scaling(pixelsPerUnit, pixelsPerUnit) * context.spaceToStage(),
                                  .toStage = context.spaceToStage(),
                                  .light = context.light,
                                  .seen = seen});
    }

    static Rect seenPartOf(const SceneSource& source, const Element& scenery) {
        const auto names = [&](const std::string& pattern) { return matches(pattern, source.label); };
        return std::ranges::any_of(words(scenery.get("lk:scenery")), names) ? rectOf(scenery, "lk:seen") : stageRect;
    }

    void placeScene(const SceneSource& source, const Rect& seen, Context context) {
        const Element only{.attributes = {{"lk:on", source.label}}};
        context.on = framesOf(only, *context.clip);
        context.inScene = true;
        // Each scene and each close-up starts its own list, so the lights of one do not fall on
        // another.
        context.light = std::make_shared<Light>();
        if (source.closeUp != nullptr && !transformOf(*source.closeUp).invertible()) {
            source.closeUp->fail("a close-up needs a transform that sets it into its room");
        }
        // Undoing the close-up's transform brings it to its own size. One set into the room at a
        // quarter scale has the room enlarged four times.
        const Matrix camera = source.closeUp != nullptr ? transformOf(*source.closeUp).inverse() : Matrix();
        context.poses = {{camera}};
        beginSpace(context);
        addBackdrop(seen, context);
        wrap(*source.scene, context, true);

        const std::span<const Element> children = source.scene->children;
        if (source.closeUp == nullptr) {
            // Remembers the place just above the backdrop, so that the hotspots can be slipped in
            // under the clips added next.
            const auto aboveBackdrop = std::ssize(context.clip->layers);
            placeAll(children, context);
            addHotspots(context, aboveBackdrop);
            return;
        }
        placeCloseUp(*source.closeUp, children, context);
    }

    void placeCloseUp(const Element& closeUp, std::span<const Element> room, Context context) {
        const int backdrop = *context.backdrop;
        const auto strokeCount = [&] { return std::ssize(_draft.recipes[backdrop].strokes); };
        std::vector<Neighbour> neighbours;
        context.view = View::around;
        while (!room.empty()) {
            // Cuts the room into stretches between close-ups. The one being composed is skipped
            // here and drawn after the loop, over everything round it.
            const auto next = std::ranges::find_if(room, [](const Element& element) { return element.has("lk:closeup"); });
            placeAll({room.begin(), next}, context);
            if (next != room.end() && &*next != &closeUp) {
                const auto first = strokeCount();
                place(*next, context);
                // Records which strokes this neighbour added, for addPatch() to replace later.
                neighbours.push_back({*next, first, strokeCount()});
            }
            room = {next == room.end() ? next : next + 1, room.end()};
        }
        // Counted before the close-up is entered, so its own strokes fall outside the soft ones.
        _draft.recipes[backdrop].softStrokes = strokeCount();
        _draft.recipes[backdrop].blur = numberOf(closeUp, "lk:blur", 0);

        const auto aboveBackdrop = std::ssize(context.clip->layers);
        Context near = context;
        near.view = View::near;
        enter(closeUp, near, true);
        for (const Neighbour& neighbour : neighbours) {
            addPatch(neighbour, context, aboveBackdrop);
        }
    }

    // Adds the clip "after<N>": the piece of the backdrop that looks different once the clip of "zoom<N>" has played.
    void addPatch(const Neighbour& neighbour, Context context, std::ptrdiff_t index) {
        Recipe patch = _draft.recipes[*context.backdrop];
        // The patch is a copy, so the backdrop stays as it is and the ranges of the other
        // neighbours remain valid.
        const Strokes before(patch.strokes.begin() + neighbour.first, patch.strokes.begin() + neighbour.end);
        const int recipe = static_cast<int>(_draft.recipes.size());
        // An empty recipe stands in as the backdrop, to catch the strokes of the neighbour in its
        // finished state.
        _draft.recipes.emplace_back();
        context.backdrop = recipe;
        context.finishing = true;
        place(neighbour.closeUp, context);
        const Strokes after = _draft.recipes[recipe].strokes;

        patch.patched = differenceOf(before, after);
        const auto shows = [&](const auto& stroke) {
            return (patch.toStage * _baker.measure(*stroke).shapes).meets(stageRect);
        };
        if (std::ranges::none_of(*patch.patched, shows)) {
            // The neighbour's strokes went only into this last recipe, so removing it leaves the
            // draft as it was.
            _draft.recipes.pop_back();
            return;
        }
        const auto gap = patch.strokes.erase(patch.strokes.begin() + neighbour.first, patch.strokes.begin() + neighbour.end);
        patch.strokes.insert(gap, after.begin(), after.end());
        // The neighbour lies among the soft strokes, so their count moves with it: 20 soft
        // strokes, with 5 replaced by 7, become 22.
        patch.softStrokes += after.size() - before.size();
        _draft.recipes[recipe] = std::move(patch);

        const std::string label = neighbour.closeUp.get("lk:closeup");
        // The name takes the label from its first digit on, so a label without a digit throws
        // here. The child's index is that of the symbol added just below.
        const Layer::Child child{static_cast<int>(_draft.symbols.size()),
                                 "after" + label.substr(label.find_first_of("0123456789")), true};
        _draft.symbols.push_back({.layers = {{.content = Layer::Art{recipe, false}}}});
        context.clip->layers.insert(context.clip->layers.begin() + index, context.layer(child));
    }

    void placeFromRoom(const Element& closeUp, Context context) {
        Rect spot;
        context.view = View::far;
        // The box is measured from the strokes only when the close-up does not give one itself.
        context.spot = closeUp.has("lk:spot") ? nullptr : &spot;
        place(closeUp, context);
        // The close-up has been drawn by now; "none" only leaves out its hotspot.
        if (closeUp.get("lk:spot") == "none") {
            return;
        }
        if (closeUp.has("lk:spot")) {
            spot = context.toSpace * transformOf(closeUp) * rectOf(closeUp, "lk:spot");
        } else if (spot.empty()) {
            closeUp.fail("the room shows nothing of this close-up, so it needs lk:spot");
        }
        // Small spots grow about their centre: 20 by 60 becomes 44 by 60.
        const Point size{std::max(spot.width, smallestHotspot), std::max(spot.height, smallestHotspot)};
        const Point corner = spot.centre() - size * 0.5;
        _hotspots.emplace_back(closeUp.get("lk:closeup"), Rect{corner.x, corner.y, size.x, size.y});
    }

    // Under the room's clips, and the small ones above the large.
    void addHotspots(const Context& context, std::ptrdiff_t index) {
        std::ranges::stable_sort(_hotspots, {}, [](const auto& spot) { return spot.second.width * spot.second.height; });
        for (const auto& [name, rect] : std::exchange(_hotspots, {})) {
            const int symbol = static_cast<int>(_draft.symbols.size());
            _draft.symbols.push_back({.layers = {{.content = Layer::HitArea{rect}}}});
            // Every insertion goes to the same index and lifts the earlier ones. Going from the
            // smallest area to the largest thus leaves the smallest on top, where a large spot
            // cannot cover it.
            context.clip->layers.insert(context.clip->layers.begin() + index, context.layer(Layer::Child{symbol, name}));
        }
    }

    fs::path _kit;
    Sources _sources;
    Baker& _baker;
    std::map<fs::path, Sources> _borrowed;
    std::vector<Element> _tops;
    std::vector<SceneSource> _scenes;
    std::vector<std::pair<std::string, Rect>> _hotspots;
    // From a recipe's index to the space it was opened in; recipeFor() makes the lasting entries.
    std::map<int, int> _spaceOf;
    int _lastSpace = 0;
    Draft _draft;
};

} // namespace

Draft compose(const std::vector<fs::path>& folders, Baker& baker) {
    // A composer gathers the state of one run and gives its draft away, so each call builds a new
    // one.
    return Composer(folders, baker).compose();
}

} // namespace latchkey::pack
