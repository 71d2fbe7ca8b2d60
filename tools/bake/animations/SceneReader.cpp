/*
 * Turns an XML source and its libraries into a Scene by walking the elements of each sequence
 * recursively. A Context goes down the tree by value, carrying the clock, the inherited values and
 * the poses, so what an element changes reaches its own subtree and not its siblings. Groups come
 * back up, wrapped in one further group for each movement applied. Tracks are sampled on the way,
 * at the times in the clock, which is why delays, loops and staggering work by changing the clock.
 * Files have to be loaded before reading starts, since links are looked up by id across them.
 */
#include "bake/animations/SceneReader.h"

#include <glib.h>
#include <pugixml.hpp>

#include <cmath>
#include <list>
#include <map>
#include <numbers>
#include <random>
#include <regex>
#include <utility>

namespace bake::animations {
namespace {

using Element = pugi::xml_node;

/// What an element takes over from those around it.
struct Context {
    /// The time that its tracks read in each frame of the sequence.
    std::vector<double> clock;
    /// The inherited paint attributes, and the values that `$name` stands for.
    std::map<std::string, std::string, std::less<>> values{{"fill", "#000"},      {"stroke", "none"},
                                                           {"stroke-width", "1"}, {"stroke-linecap", "butt"},
                                                           {"color", "#fff"},     {"font-size", "40"}};
    /// The <pose> elements in force, by the class of the parts that they move.
    std::map<std::string, Element, std::less<>> poses;
    /// Collects the classes that were met, to find poses that move nothing.
    std::set<std::string>* partsSeen = nullptr;
    // Counts the nesting of read calls, not the elements read, because each call raises its own
    // copy.
    int depth = 0;

    // A name is the longest run of lower-case letters after the $, so with size = 12 the text
    // "$size0" becomes "120", and "$stroke-width" is the value of stroke followed by "-width". The
    // search resumes at the start of the inserted value, so a $ inside it is expanded too.
    std::string expand(std::string text) const {
        for (size_t at = 0; (at = text.find('$', at)) != std::string::npos;) {
            const size_t end = std::min(text.find_first_not_of("abcdefghijklmnopqrstuvwxyz", at + 1), text.size());
            const std::string name = text.substr(at + 1, end - at - 1);
            if (!values.contains(name)) {
                throw std::invalid_argument("$" + name + " has no value");
            }
            text.replace(at, end - at, values.at(name));
        }
        return text;
    }

    std::string text(Element element, const char* name, const char* otherwise = "") const {
        return expand(element.attribute(name).as_string(otherwise));
    }

    /// Two numbers; a single one stands for both.
    Point pair(Element element, const char* name, const char* otherwise = "0") const {
        return Track(text(element, name, otherwise)).at(0);
    }

    double number(Element element, const char* name, const char* otherwise = "0") const {
        return pair(element, name, otherwise).x;
    }
    // Reads the value in force rather than an attribute. The name must be present in values, which
    // the defaults ensure for the names asked for here.
    double inherited(const char* name) const { return Track(values.at(name)).at(0).x; }
};

// The result lies from 0 up to but not including the period, for negative times too: wrapped(-5,
// 30) is 25, where std::fmod would give -5. The period must not be 0.
double wrapped(double time, double period) {
    return time - std::floor(time / period) * period;
}

Colour colourOf(std::string text, const Context& context) {
    if (text == "currentColor") {
        text = context.values.at("color");
    }
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7) ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos) {
        throw std::invalid_argument("\"" + text + "\" is not a colour");
    }
    // Integer division gives 1 digit for "#rgb" and 2 for "#rrggbb". In "#f80" the channels are
    // 15/15, 8/15 and 0, the same as in "#ff8800".
    const size_t digits = text.size() / 3;
    const auto channel = [&](size_t n) {
        return std::stoi(text.substr(1 + n * digits, digits), nullptr, 16) / (digits == 1 ? 15.0 : 255.0);
    };
    return {channel(0), channel(1), channel(2)};
}

// Wraps the child in a new group that carries the movement, so movements nest and the last one
// applied is the outermost. If no frame is visible, the child is dropped and an empty group comes
// back, which children then leaves out.
Group placed(Group child, std::vector<Placement> placements, Point pivot = {}) {
    // The player cannot invert a transform that flattens its group, so such a frame is left out instead.
    for (auto& placement : placements) {
        // The absolute value lets negative sizes through, which mirror the group.
        if (std::abs(placement.size.x) < 0.01 || std::abs(placement.size.y) < 0.01) {
            placement.fade = 0;
        }
        placement.fade = std::clamp(placement.fade, 0.0, 1.0);
    }
    Group group;
    if (std::ranges::any_of(placements, [](const Placement& placement) { return placement.fade > 0; })) {
        group.pivot = pivot;
        group.placements = std::move(placements);
        group.children.push_back(std::move(child));
    }
    return group;
}

// Repeats one placement for the whole sequence, as a group holds either one per frame or none.
Group placed(Group child, const Placement& placement, const Context& context) {
    return placed(std::move(child), std::vector(context.clock.size(), placement));
}

/// Applies the tracks of an element or of a pose.
Group animated(Group group, Element element, Point pivot, const Context& context) {
    // Avoids a wrapper that would do nothing. A part without a pose comes through here as well,
    // since a null element has no attributes.
    if (!element.attribute("move") && !element.attribute("size") && !element.attribute("turn") &&
        !element.attribute("fade")) {
        return group;
    }
    const Track move(context.text(element, "move", "0"));
    const Track size(context.text(element, "size", "1"));
    const Track turn(context.text(element, "turn", "0"));
    const Track fade(context.text(element, "fade", "1"));
    std::vector<Placement> placements;
    // These are the element's own times, with delay and loop already applied, and not the frame
    // numbers of the sequence.
    for (const double time : context.clock) {
        placements.push_back({move.at(time), size.at(time), turn.at(time).x, fade.at(time).x});
    }
    return placed(std::move(group), std::move(placements), pivot);
}

/// Applies an SVG transform list.
Group transformed(Group group, const std::string& list, const Context& context) {
    static const std::regex STEP(R"((\w+)\(([^)]*)\))");
    const std::vector<std::smatch> steps(std::sregex_iterator(list.begin(), list.end(), STEP), {});
    // The last transform in an SVG list acts first, so it has to become the innermost group. With
    // "translate(10 0) scale(2)" the point (1, 0) goes to 2 and then to 12.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        const auto numbers = numbersIn(step->str(2));
        Placement placement;
        if (step->str(1) == "translate" && numbers.size() == 2) {
            placement.move = {numbers[0], numbers[1]};
        } else if (step->str(1) == "scale" && !numbers.empty()) {
            // A single number is both front and back, so scale(2) is the same as scale(2 2).
            placement.size = {numbers.front(), numbers.back()};
        } else if (step->str(1) == "rotate" && numbers.size() == 1) {
            placement.turn = numbers[0];
        } else {
            throw std::invalid_argument("unsupported transform " + step->str());
        }
        group = placed(std::move(group), placement, context);
    }
    return group;
}

Outline outlineOf(Element element, const Context& context) {
    const std::string_view kind = element.name();
    const auto number = [&](const char* name) { return context.number(element, name); };
    if (kind == "path") {
        return Outline::fromPath(context.text(element, "d"));
    }
    if (kind == "rect") {
        return Outline::fromRectangle({number("x"), number("y")}, {number("width"), number("height")},
                                      {number("rx"), number("rx")});
    }
    if (kind == "circle" || kind == "ellipse") {
        const Point radius = kind == "circle" ? context.pair(element, "r") : Point{number("rx"), number("ry")};
        return Outline::fromRectangle({number("cx") - radius.x, number("cy") - radius.y}, {2 * radius.x, 2 * radius.y},
                                      radius);
    }
    if (kind == "text") {
        return Outline::fromText(context.expand(element.child_value()), context.inherited("font-size"));
    }
    throw std::invalid_argument("unsupported element <" + std::string(kind) + ">");
}

/// Turns the elements of a source into groups.
class SceneReader {
public:
    // Loads one file and registers its ids, which share one namespace across the loaded files; a
    // repeated id throws. The nodes kept in byId point into the document, so the documents must
    // live as long as the reader. A list keeps them in place when another is added.
    Element load(const Path& file) {
        auto& document = documents.emplace_back();
        if (const auto result = document.load_string(readFile(file).c_str()); !result) {
            throw ContentError(file, "byte " + std::to_string(result.offset), result.description());
        }
        for (const auto& found : document.select_nodes("//*[@id]")) {
            const std::string id = found.node().attribute("id").value();
            if (!byId.emplace(id, found.node()).second) {
                throw ContentError(file, id, "this id is already taken");
            }
        }
        return document.document_element();
    }

    Group read(Element element, Context context) const {
        constexpr int MAX_DEPTH = 40;
        // Parts that use each other in a circle would recurse for ever. Ordinary nesting counts
        // towards the same limit.
        if (++context.depth > MAX_DEPTH) {
            throw std::invalid_argument("a part uses itself");
        }
        const std::string part = element.attribute("class").value();
        const auto pose = context.poses.find(part);
        const Element posing = pose == context.poses.end() ? Element() : pose->second;
        if (context.partsSeen) {
            // Recorded before the display check, so a hidden part still counts as met.
            context.partsSeen->insert(part);
        }
        // A part with display="none" appears when a pose in force names its class.
        if (context.text(element, "display") == "none" && !posing) {
            return {};
        }
        // Has to come before the content and the tracks, which read the new values and the shifted
        // clock. The pose is sampled with this same clock, so the part's delay holds for it too.
        inherit(element, context);

        const Point pivot = context.pair(element, "data-pivot");
        Group group = animated(content(element, context), element, pivot, context);
        // From the inside out: the element's own tracks, the pose about the same pivot, the x and
        // y of a <use>, then the fixed transform. Another order would turn or scale the later
        // moves as well.
        group = animated(std::move(group), posing, pivot, context);
        if (std::string_view(element.name()) == "use" && (element.attribute("x") || element.attribute("y"))) {
            group = placed(std::move(group), {.move = {context.number(element, "x"), context.number(element, "y")}},
                           context);
        }
        return transformed(std::move(group), context.text(element, "transform"), context);
    }

private:
    static void inherit(Element element, Context& context) {
        // The attributes of a <use> are also the values of its part's $names.
        const bool passesAll = std::string_view(element.name()) == "use";
        // Attributes are expanded against the old values and stored in the copy, so their order in
        // the element does not matter: fill="$color" next to a new color still takes the outer
        // one.
        auto values = context.values;
        for (const auto attribute : element.attributes()) {
            if (passesAll || values.contains(attribute.name())) {
                values[attribute.name()] = context.expand(attribute.value());
            }
        }
        context.values = std::move(values);

        const double delay = context.number(element, "delay");
        const double period = context.number(element, "loop");
        for (double& time : context.clock) {
            // With delay 10 and loop 30, frame 45 reads time 5 and frame 0 reads 20. Without a
            // loop the times before the delay are negative.
            time = period > 0 ? wrapped(time - delay, period) : time - delay;
        }
    }

    Element find(const std::string& id) const {
        const auto found = byId.find(id);
        if (found == byId.end()) {
            throw std::invalid_argument("nothing has the id \"" + id + "\"");
        }
        return found->second;
    }

    Group content(Element element, const Context& context) const {
        const std::string_view kind = element.name();
        if (kind == "g" || kind == "sequence") {
            return children(element, context);
        }
        if (kind == "use") {
            return use(element, context);
        }
        if (kind == "burst") {
            return burst(element, context);
        }
        if (kind == "around") {
            return around(element, context);
        }
        if (kind == "spell") {
            return spell(element, context);
        }
        Group group;
        Shape& shape = group.shape.emplace();
        shape.outline = outlineOf(element, context);
        // Paint comes from the values in force, where inherit has already merged the element's own
        // attributes. The bounds are those of the outline without its stroke, for both paints.
        shape.fill = paint(context.values.at("fill"), shape.outline.bounds(), context);
        shape.stroke = paint(context.values.at("stroke"), shape.outline.bounds(), context);
        shape.strokeWidth = context.inherited("stroke-width");
        shape.roundCaps = context.values.at("stroke-linecap") == "round";
        return group;
    }

    Group children(Element element, const Context& context) const {
        Group group;
        for (const Element child : element.children()) {
            // Hidden and never visible children come back empty and are dropped here.
            if (Group drawn = read(child, context); drawn.shape || !drawn.children.empty()) {
                group.children.push_back(std::move(drawn));
            }
        }
        return group;
    }

    Group use(Element element, Context context) const {
        std::set<std::string> seen;
        // The target reports its classes to a set of its own, so that the poses of this <use> are
        // checked against what lies beneath it alone.
        std::set<std::string>* const outer = std::exchange(context.partsSeen, &seen);
        for (const Element pose : element.children("pose")) {
            // emplace keeps an existing entry, so a pose from an outer <use> wins over one given
            // here for the same part.
            context.poses.emplace(pose.attribute("part").value(), pose);
        }
        const std::string target = context.text(element, "href", "#");
        Group group = read(find(target.substr(1)), context);
        for (const Element pose : element.children("pose")) {
            if (!seen.contains(pose.attribute("part").value())) {
                throw std::invalid_argument(target + " has no part \"" + pose.attribute("part").value() + "\"");
            }
        }
        if (outer) {
            // Merging moves entries out of seen, so it has to follow the check. It lets an outer
            // <use> pose parts that lie inside a nested one.
            outer->merge(seen);
        }
        return group;
    }

    /// Copies of the children, turned evenly about (0, 0).
    Group around(Element element, Context context) const {
        const double count = context.number(element, "count");
        const double stagger = context.number(element, "stagger");
        Group group;
        for (int i = 0; i < count; ++i) {
            // The children are read again for each copy because its clock differs. With a count of
            // 4 and a stagger of 2, the third copy is turned by 180 degrees and runs 4 frames
            // behind.
            group.children.push_back(
                placed(children(element, context), {.move = {}, .turn = 360 * i / count}, context));
            std::ranges::for_each(context.clock, [&](double& time) { time -= stagger; });
        }
        return group;
    }

    /// A copy of the children for each $letter of a text, side by side and each a little later than the last.
    Group spell(Element element, Context context) const {
        const std::string text = context.text(element, "text");
        const double stagger = context.number(element, "stagger");
        const double spacing = context.number(element, "spacing");
        Group group;
        double x = 0;
        for (const char* at = text.c_str(); *at != '\0'; at = g_utf8_next_char(at)) {
            // Steps by whole UTF-8 characters, and the value set here is what $letter expands to
            // in the children.
            const std::string& letter = context.values["letter"] =
                std::string(at, static_cast<const char*>(g_utf8_next_char(at)));
            const double width = Outline::widthOfText(letter, context.inherited("font-size")) + spacing;
            // A space draws nothing but still takes up its width and its stagger.
            if (letter != " ") {
                group.children.push_back(placed(children(element, context), {.move = {x + width / 2, 0}}, context));
            }
            x += width;
            std::ranges::for_each(context.clock, [&](double& time) { time -= stagger; });
        }
        // Letters are centred in their own widths, and the whole is then moved left by half the
        // total. Widths of 20 and 30 put the centres at 10 and 35, then at -15 and 10.
        return placed(std::move(group), {.move = {-x / 2, 0}}, context);
    }

    /// Particles: copies of the children whose clock runs from 0 to 100 over their life.
    Group burst(Element element, const Context& context) const {
        // The fixed seed makes each bake give the same particles. The numbers are drawn in the
        // order of the statements below, so adding, removing or moving a call of chance changes
        // the particles.
        std::mt19937 random(static_cast<unsigned>(context.number(element, "seed", "1")));
        const auto chance = [&] { return static_cast<double>(random()) / std::mt19937::max(); };
        const auto between = [&](const char* name, const char* otherwise, double share) {
            const Point range = context.pair(element, name, otherwise);
            return std::lerp(range.x, range.y, share);
        };
        const double count = context.number(element, "count");
        const double period = context.number(element, "every");
        const double fall = context.number(element, "fall");
        const Point area = context.pair(element, "area");
        const Track travel(context.text(element, "travel", "0:0 out 1:1"));
        const std::string colours = context.text(element, "colors");
        // Seven characters and one separator, as sizeof counts the closing null.
        constexpr size_t COLOUR_PITCH = sizeof "#rrggbb";

        Group group;
        for (size_t i = 0; static_cast<double>(i) < count; ++i) {
            // Each takes its own slice of the directions, which looks fuller than pure chance does.
            const double angle =
                between("angle", "0 360", (static_cast<double>(i) + chance()) / count) * std::numbers::pi / 180;
            // With a period, births are spread by steps of 0.618 of it: for 50 frames, particles 0
            // to 3 are born at 0, 30.9, 11.8 and 42.7. Without one, they fall at random within
            // "born".
            const double birth =
                period > 0 ? wrapped(static_cast<double>(i) * 0.618, 1) * period : between("born", "0", chance());
            const double life = between("life", "20", chance());
            const double from = between("from", "0", chance());
            const double reach = between("reach", "0", chance());
            const double size = between("scale", "1", chance());
            const double spin = between("spin", "0", chance());
            const Point home{area.x * (chance() - 0.5), area.y * (chance() - 0.5)};

            Context own = context;
            if (!colours.empty()) {
                // Takes the colours in turn, which needs the long form and one separator between
                // them. Two colours make 15 characters, so the third particle starts at 16 % 16 =
                // 0 again.
                own.values["color"] = colours.substr(i * COLOUR_PITCH % (colours.size() + 1), COLOUR_PITCH - 1);
            }
            std::vector<Placement> placements;
            for (double& time : own.clock) {
                // Age is the share of the life that has passed. Wrapping lets a particle be under
                // way at frame 0: with period 50, birth 30.9 and life 20 it is 19.1 / 20 there.
                const double age = (period > 0 ? wrapped(time - birth, period) : time - birth) / life;
                const double lived = std::clamp(age, 0.0, 1.0);
                const double distance = from + reach * travel.at(lived).x;
                // Angle 0 points up and 90 to the right, as y grows downwards. The fall grows with
                // the square of the age, so a fall of 40 has added 10 at half the life. The mere
                // presence of "aim" turns the copy to its direction of travel.
                placements.push_back(
                    {{home.x + std::sin(angle) * distance, home.y - std::cos(angle) * distance + fall * lived * lived},
                     {size, size},
                     spin * lived + (element.attribute("aim") ? angle * 180 / std::numbers::pi : 0),
                     age >= 0 && age < 1 ? 1.0 : 0.0});
                // Replaces the frame time, so it must come after the last use of it. The
                // children's tracks then run in hundredths of the particle's life, whatever its
                // length.
                time = lived * 100;
            }
            group.children.push_back(placed(children(element, own), std::move(placements)));
        }
        return group;
    }

    /// Gradients are laid over the bounds of the shape, as in SVG.
    std::optional<Paint> paint(const std::string& text, const Box& bounds, const Context& context) const {
        constexpr std::string_view LINK = "url(#";
        if (text == "none") {
            return std::nullopt;
        }
        Paint paint;
        if (!text.starts_with(LINK)) {
            paint.stops.push_back({0, colourOf(text, context)});
            return paint;
        }
        // Cuts off the closing bracket as well: "url(#glow)" has 10 characters, and the 4 from
        // position 5 are "glow".
        const Element gradient = find(text.substr(LINK.size(), text.size() - LINK.size() - 1));
        for (const Element stop : gradient.children("stop")) {
            Colour colour = colourOf(context.text(stop, "stop-color"), context);
            colour.alpha = context.number(stop, "stop-opacity", "1");
            paint.stops.push_back({context.number(stop, "offset"), colour});
        }
        // Maps shares of the bounds to coordinates, so 0 is the left or top edge and 1 the right
        // or bottom one.
        const auto within = [&](const char* x, const char* y, const char* otherwiseX, const char* otherwiseY) {
            return Point{std::lerp(bounds.low.x, bounds.high.x, context.number(gradient, x, otherwiseX)),
                         std::lerp(bounds.low.y, bounds.high.y, context.number(gradient, y, otherwiseY))};
        };
        paint.radial = std::string_view(gradient.name()) == "radialGradient";
        if (paint.radial) {
            paint.from = within("cx", "cy", ".5", ".5");
            // The rim is marked by a point to the right of the centre, at r times the width. For x
            // from 0 to 200 and r = .5, the centre is at 100 and the rim at 200.
            paint.to = {paint.from.x + (bounds.high.x - bounds.low.x) * context.number(gradient, "r", ".5"),
                        paint.from.y};
        } else {
            paint.from = within("x1", "y1", "0", "0");
            paint.to = within("x2", "y2", "1", "0");
        }
        return paint;
    }

    std::list<pugi::xml_document> documents;
    std::map<std::string, Element> byId;
};

} // namespace

Scene readScene(const Path& file, const std::vector<Path>& libraries) {
    SceneReader reader;
    for (const auto& library : libraries) {
        reader.load(library);
    }
    const Element root = reader.load(file);

    Scene scene;
    // Names the place in error messages: the animation as a whole until the first sequence starts,
    // then the sequence being read.
    std::string entry = "animation";
    try {
        scene.rate = root.attribute("rate").as_double(scene.rate);
        // The limit is given as x, y, width and height, while a Box holds two corners: "10 20 100
        // 50" becomes (10, 20) and (110, 70).
        if (const auto limit = numbersIn(root.attribute("limit").value()); limit.size() == 4) {
            scene.limit = Box{{limit[0], limit[1]}, {limit[0] + limit[2], limit[1] + limit[3]}};
        }
        for (const Element element : root.children("sequence")) {
            entry = element.attribute("name").value();
            const int frames = element.attribute("frames").as_int();
            if (frames < 1) {
                throw std::invalid_argument("a sequence needs at least one frame");
            }
            // A fresh context for each sequence, so the clock starts at 0 again and no values or
            // poses carry over.
            Context context;
            for (int frame = 0; frame < frames; ++frame) {
                context.clock.push_back(frame);
            }
            scene.sequences.push_back({entry, frames, reader.read(element, context)});
        }
    } catch (const std::invalid_argument& error) {
        throw ContentError(file, entry, error.what());
    }
    return scene;
}

} // namespace bake::animations
