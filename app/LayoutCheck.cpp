#include "app/LayoutCheck.hpp"

#include "app/LayoutAllowList.hpp"

#include "engine/math/Contrast.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

namespace paw::app {

namespace {
using engine::contrast;
using engine::luminance;
using engine::over;

// More of a pressable element than this hidden under something drawn later, and it counts as covered.
constexpr float kCoveredShare = 0.2f;
// Something that takes touches over this much of the screen is a window: it blocks what lies under it.
constexpr float kWindowShareOfScreen = 0.25f;
// A see-through dark fill over this much of the screen dims it.
constexpr float kDimmerShareOfScreen = 0.9f;
constexpr float kMinContrast = 4.5f;
// A panel this opaque leaves the words under it too faint to read.
constexpr float kHidingAlpha = 0.9f;
// Rounding of the dump's whole pixels.
constexpr float kSlack = 1;
// What the window shows where nothing is drawn.
constexpr std::string_view kClearColor = "#181a20ff";

struct Box {
    float x = 0, y = 0, w = 0, h = 0;
    float area() const { return std::max(0.0f, w) * std::max(0.0f, h); }
    Box meet(const Box& o) const {
        const float left = std::max(x, o.x), top = std::max(y, o.y);
        return {left, top, std::min(x + w, o.x + o.w) - left, std::min(y + h, o.y + o.h) - top};
    }
    bool holds(float px, float py) const { return px >= x && px <= x + w && py >= y && py <= y + h; }
};

using Rgba = engine::Color;

std::optional<Rgba> parseColor(const nlohmann::ordered_json& node, const char* key) {
    if (!node.contains(key)) return std::nullopt;
    const std::string hex = node[key].get<std::string>();
    if (hex.size() != 9 || hex[0] != '#' ||
        !std::all_of(hex.begin() + 1, hex.end(), [](unsigned char c) { return std::isxdigit(c); }))
        return std::nullopt;
    const auto part = [&](size_t i) { return static_cast<float>(std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16)) / 255; };
    return Rgba{part(0), part(1), part(2), part(3)};
}

struct Element {
    std::string path;
    std::string name;
    Box box;
    long order = -1;
    bool drawn = false;
    bool touches = false;
    bool pressable = false;
    bool text = false;
    bool picture = false; // a sprite or a video: its colours are not in the dump
    Box ink;              // where a text's words are
    Box room;             // where a text's words are laid out, seen or not
    std::optional<Rgba> color; // of its image or sprite
    std::optional<Rgba> textColor;
    std::optional<Rgba> outline;
    float needW = 0, needH = 0;

    bool inside(const Element& o) const { return path.size() > o.path.size() && path.rfind(o.path + "/", 0) == 0; }
    bool related(const Element& o) const { return inside(o) || o.inside(*this); }
};

Box inkOf(const Box& box, float needW, float needH, int align) {
    const float w = std::min(needW, box.w), h = std::min(needH, box.h);
    const auto place = [](int at, float room, float size) { return at == 0 ? 0 : at == 1 ? (room - size) / 2 : room - size; };
    return {box.x + place(align % 3, box.w, w), box.y + place(align / 3, box.h, h), w, h};
}

Box boxOf(const nlohmann::ordered_json& r) {
    return {r.at(0).get<float>(), r.at(1).get<float>(), r.at(2).get<float>(), r.at(3).get<float>()};
}

void collect(const nlohmann::ordered_json& node, const std::string& parent, std::vector<Element>& out) {
    const std::string path = parent + "/" + node.value("name", "");
    if (node.contains("rect")) {
        const auto& r = node["rect"];
        Element e;
        e.path = path;
        e.name = node.value("name", "");
        e.box = boxOf(r);
        // Under a scroll view, what lies outside it is not seen; the words are still laid out in
        // the whole box.
        const Box whole = e.box;
        if (node.contains("clip")) e.box = boxOf(node["clip"]);
        e.order = node.value("order", -1L);
        e.drawn = node.value("drawn", false);
        e.touches = node.value("takesTouches", false);
        e.pressable = e.touches && node.value("interactable", false);
        e.picture = node.contains("sprite") || node.contains("videoFrame");
        e.color = parseColor(node, "color");
        e.textColor = parseColor(node, "textColor");
        e.outline = parseColor(node, "outline");
        if (node.contains("textNeeds")) {
            e.text = e.drawn;
            e.needW = node["textNeeds"].at(0).get<float>();
            e.needH = node["textNeeds"].at(1).get<float>();
            e.ink = inkOf(whole, e.needW, e.needH, node.value("align", 0)).meet(e.box);
            e.room = whole;
        }
        out.push_back(std::move(e));
    }
    if (!node.value("active", true) || !node.contains("children")) return;
    for (const auto& child : node["children"])
        collect(child, path, out);
}

class Checker {
public:
    explicit Checker(const nlohmann::ordered_json& dump) {
        if (dump.contains("screen"))
            screen_ = {0, 0, dump["screen"].at(0).get<float>(), dump["screen"].at(1).get<float>()};
        for (const auto& root : dump.value("objects", nlohmann::ordered_json::array()))
            collect(root, "", elements_);
        std::erase_if(elements_, [](const Element& e) { return e.order < 0; });
        std::sort(elements_.begin(), elements_.end(), [](const Element& a, const Element& b) { return a.order < b.order; });
    }

    std::vector<LayoutFinding> run() {
        for (size_t i = 0; i < elements_.size(); ++i) {
            const Element& e = elements_[i];
            if (e.pressable && !hiddenByWindow(i)) covered(i);
            // Scenery may run past the edges; what a player presses or reads may not.
            if (e.pressable || e.text) offScreen(e);
            if (e.text) {
                textFits(e);
                textsOverlap(i);
                readable(i);
            }
            if (e.drawn) dimmer(i);
        }
        std::erase_if(found_, LayoutAllowList::allows);
        return std::move(found_);
    }

private:
    bool isWindow(const Element& e) const {
        return e.drawn && e.touches && e.box.area() >= kWindowShareOfScreen * screen_.area();
    }

    // Under a window drawn after it, an element is out of the player's reach on purpose.
    bool hiddenByWindow(size_t i) const {
        const Element& e = elements_[i];
        for (size_t j = i + 1; j < elements_.size(); ++j) {
            const Element& w = elements_[j];
            if (!e.related(w) && isWindow(w) && e.box.meet(w.box).area() > kCoveredShare * e.box.area()) return true;
        }
        return false;
    }

    void covered(size_t i) {
        const Element& e = elements_[i];
        if (e.box.area() <= 0) return;
        for (size_t j = i + 1; j < elements_.size(); ++j) {
            const Element& o = elements_[j];
            if (!o.drawn || e.related(o)) continue;
            // A text covers with its words, not its whole box.
            const float share = e.box.meet(o.text ? o.ink : o.box).area() / e.box.area();
            if (share > kCoveredShare)
                add(LayoutFinding::Kind::Covered, e, o.path, fmt::format("{:.0f}% covered", share * 100));
        }
    }

    void offScreen(const Element& e) {
        const Box& b = e.box;
        if (b.area() <= 0 || b.meet(screen_).area() <= 0) return; // parked out of sight
        const bool outX = (b.x < -kSlack || b.x + b.w > screen_.w + kSlack) && b.w < screen_.w;
        const bool outY = (b.y < -kSlack || b.y + b.h > screen_.h + kSlack) && b.h < screen_.h;
        if (outX || outY)
            add(LayoutFinding::Kind::OffScreen, e, "",
                fmt::format("at {:.0f},{:.0f} size {:.0f}x{:.0f} on a {:.0f}x{:.0f} screen", b.x, b.y, b.w, b.h,
                            screen_.w, screen_.h));
    }

    void textFits(const Element& e) {
        if (e.needW > e.room.w + kSlack || e.needH > e.room.h + kSlack)
            add(LayoutFinding::Kind::TextOverflow, e, "",
                fmt::format("needs {:.0f}x{:.0f}, has {:.0f}x{:.0f}", e.needW, e.needH, e.room.w, e.room.h));
    }

    void textsOverlap(size_t i) {
        const Element& e = elements_[i];
        for (size_t j = i + 1; j < elements_.size(); ++j) {
            const Element& o = elements_[j];
            if (!o.text || e.related(o)) continue;
            const Box both = e.ink.meet(o.ink);
            if (both.w > kSlack && both.h > kSlack && !hiddenBetween(i, j, both))
                add(LayoutFinding::Kind::TextsOverlap, e, o.path, fmt::format("{:.0f}x{:.0f} shared", both.w, both.h));
        }
    }

    // A window's panel, drawn after the lower text up to the upper text's own, hides the lower one
    // on purpose, and so does a part of the panel or control the lower text is written on, laid over
    // it (a lock over a locked level, a cover over the locked rows of a list): the player sees only
    // the upper words. A smaller panel of something else over a text is a fault, and stays one.
    bool hiddenBetween(size_t lower, size_t upper, const Box& area) const {
        const std::string parent = elements_[lower].path.substr(0, elements_[lower].path.rfind('/'));
        // A canvas or a bare holder is no panel of the text's.
        const bool inControl = std::any_of(elements_.begin(), elements_.end(),
                                           [&](const Element& c) { return c.path == parent && c.drawn; });
        for (size_t k = lower + 1; k <= upper; ++k) {
            const Element& p = elements_[k];
            const bool window = p.box.area() >= kWindowShareOfScreen * screen_.area();
            // A window's framed picture is as solid as a plain panel; a smaller picture may show
            // what lies under it.
            const bool hides = p.drawn && (!p.picture || window) && p.color && p.color->a >= kHidingAlpha;
            if (hides && p.box.meet(area).area() >= area.area() &&
                (window || (inControl && p.path.rfind(parent + "/", 0) == 0)))
                return true;
        }
        return false;
    }

    // The colour under a point from what is drawn up to `upTo` (an image under its own text first);
    // none where a picture lies under it.
    std::optional<Rgba> backing(float px, float py, size_t upTo) const {
        for (size_t j = upTo + 1; j-- > 0;) {
            const Element& o = elements_[j];
            if (!o.drawn || (o.text && !o.color) || !o.box.holds(px, py)) continue;
            if (o.picture || !o.color) return std::nullopt;
            if (o.color->a >= 1) return o.color;
            const std::optional<Rgba> under = j > 0 ? backing(px, py, j - 1) : parseColor({{"c", kClearColor}}, "c");
            return under ? std::optional(over(*o.color, *under)) : std::nullopt;
        }
        return parseColor({{"c", kClearColor}}, "c");
    }

    void readable(size_t i) {
        const Element& e = elements_[i];
        if (!e.textColor || (e.outline && e.outline->a > 0.5f)) return;
        const float px = e.ink.x + e.ink.w / 2, py = e.ink.y + e.ink.h / 2;
        // Words off the screen are found as such; there is no backing there to read them on.
        if (!screen_.holds(px, py)) return;
        const std::optional<Rgba> back = backing(px, py, i);
        if (!back) return;
        const float ratio = contrast(over(*e.textColor, *back), *back);
        if (ratio < kMinContrast) add(LayoutFinding::Kind::LowContrast, e, "", fmt::format("{:.2f}:1", ratio));
    }

    void dimmer(size_t i) {
        const Element& e = elements_[i];
        if (e.text || e.picture || e.touches || !e.color || e.color->a >= 0.97f || e.color->a < 0.1f ||
            luminance(*e.color) > 0.5f || e.box.meet(screen_).area() < kDimmerShareOfScreen * screen_.area())
            return;
        for (size_t j = 0; j < i; ++j)
            if (elements_[j].pressable && !hiddenByWindow(j) && elements_[j].box.meet(e.box).area() > 0) {
                add(LayoutFinding::Kind::DimmerLetsPressesThrough, e, elements_[j].path, "presses reach what is under it");
                return;
            }
    }

    void add(LayoutFinding::Kind kind, const Element& e, std::string other, std::string detail) {
        found_.push_back({kind, e.path, std::move(other), std::move(detail)});
    }

    Box screen_{0, 0, 1280, 720};
    std::vector<Element> elements_;
    std::vector<LayoutFinding> found_;
};
} // namespace

std::vector<LayoutFinding> LayoutCheck::check(const nlohmann::ordered_json& dump) { return Checker(dump).run(); }

std::string LayoutCheck::kindName(LayoutFinding::Kind kind) {
    switch (kind) {
    case LayoutFinding::Kind::Covered: return "covered";
    case LayoutFinding::Kind::OffScreen: return "off-screen";
    case LayoutFinding::Kind::TextOverflow: return "text-overflow";
    case LayoutFinding::Kind::TextsOverlap: return "texts-overlap";
    case LayoutFinding::Kind::DimmerLetsPressesThrough: return "dimmer-lets-presses-through";
    case LayoutFinding::Kind::LowContrast: return "low-contrast";
    }
    return "?";
}

std::string LayoutCheck::describe(const LayoutFinding& f) {
    return f.other.empty() ? fmt::format("{} {}: {}", kindName(f.kind), f.element, f.detail)
                           : fmt::format("{} {} by {}: {}", kindName(f.kind), f.element, f.other, f.detail);
}

} // namespace paw::app
