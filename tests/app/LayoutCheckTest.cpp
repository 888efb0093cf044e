/*
 * Builds small UI screens in memory, dumps them with dumpState and checks which layout faults
 * LayoutCheck::check reports. Scene supplies a screen meant to have no finding, and each test adds
 * objects to it before asking for findings, so a finding comes from what was added. Objects
 * created later are drawn over earlier siblings, which makes the order of the calls part of each
 * case. The last tests read the dump itself and feed malformed dumps to the check.
 */
#include "app/LayoutCheck.hpp"
#include "app/StateDump.hpp"

#include "engine/objects/Screen.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace paw::app {
namespace {

using Kind = LayoutFinding::Kind;

// Dark and opaque, so it serves both as a ground that white words read on and as a letter colour
// that reads on cream or white.
constexpr engine::Color kDarkPanel{0.12f, 0.14f, 0.2f, 1};
// Differs from white by at most 0.14, in blue, so white words on it nearly vanish: the
// low-contrast cases rest on that.
constexpr engine::Color kCream{1.0f, 0.96f, 0.86f, 1};

// A small screen built the way the home's builders build theirs, dumped as the runner dumps it.
class Scene {
public:
    // The screen state is static and outlives a Scene, so it is reset here and again in the
    // destructor; a size left by another test would shift every expected edge. The creation order
    // matters too: Backdrop, Play, Shop and Title become the canvas's children 0 to 3, and the
    // dump test reads them by those indices.
    Scene() {
        engine::Screen::reset();
        auto& canvas = world.createUIObject("Canvas");
        canvas.addComponent<engine::Canvas>();
        root = &canvas.transform();
        // Created first, so it lies under everything and gives the white title a dark ground. It
        // takes no touches, as it is only decoration.
        panel("Backdrop", 0, 0, 1280, 720, kDarkPanel).getComponent<engine::Image>()->setRaycastTarget(false);
        button("Play", 100, 100, 200, 80);
        button("Shop", 400, 100, 200, 80);
        text("Title", "Welcome home", 100, 300, 400, 60, engine::Color::white());
    }
    ~Scene() { engine::Screen::reset(); }

    // At x, y from the screen's top-left corner, as the dump and a screenshot count; under `in`,
    // placed at (inX, inY) on the screen, when given.
    engine::GameObject& place(const std::string& name, float x, float y, float w, float h) {
        return placeIn(name, x, y, w, h, root, 0, 0);
    }
    // Anchors and pivot both sit at the parent's top-left corner, and the engine's y grows
    // upwards, so the offset is x - inX across and inY - y down. A row at (710, 470) in a view at
    // (700, 400) gets (10, -70). inX and inY must be the parent's real place on the screen,
    // because they are not read from it.
    engine::GameObject& placeIn(const std::string& name, float x, float y, float w, float h,
                                engine::Transform* in, float inX, float inY) {
        auto& o = world.createUIObject(name, in);
        auto* rt = o.rectTransform();
        rt->setAnchors({0, 1}, {0, 1});
        rt->setPivot({0, 1});
        rt->setAnchoredPosition({x - inX, inY - y});
        rt->setSizeDelta({w, h});
        return o;
    }
    // The image is left able to take touches; a case that needs a mere picture turns that off
    // itself.
    engine::GameObject& panel(const std::string& name, float x, float y, float w, float h, engine::Color c) {
        auto& o = place(name, x, y, w, h);
        o.addComponent<engine::Image>().setColor(c);
        return o;
    }
    engine::GameObject& button(const std::string& name, float x, float y, float w, float h) {
        auto& o = panel(name, x, y, w, h, {0.2f, 0.45f, 0.8f, 1});
        o.addComponent<engine::Button>();
        return o;
    }
    // Labels take no touches, so a caption lying over a button does not get in the way of its
    // presses.
    engine::GameObject& text(const std::string& name, const std::string& words, float x, float y, float w, float h,
                             engine::Color c) {
        auto& o = place(name, x, y, w, h);
        auto& t = o.addComponent<engine::Text>();
        t.setText(words);
        t.setFontSize(24);
        t.setColor(c);
        t.setRaycastTarget(false);
        return o;
    }

    // Dumps the world afresh at each call, so everything a case plants must be in place before it.
    std::vector<LayoutFinding> findings() { return LayoutCheck::check(dumpState(world)); }

    engine::World world;

private:
    // Points into world's canvas and is the parent of whatever place() creates.
    engine::Transform* root = nullptr;
};

// Used only as the message of a failed expectation, to show what the check did report.
std::string described(const std::vector<LayoutFinding>& found) {
    std::string all;
    for (const LayoutFinding& f : found)
        all += LayoutCheck::describe(f) + "\n";
    return all;
}

// Looks at the kind alone, whichever element it was reported on.
bool hasKind(const std::vector<LayoutFinding>& found, Kind kind) {
    return std::any_of(found.begin(), found.end(), [&](const LayoutFinding& f) { return f.kind == kind; });
}

TEST(LayoutCheckTest, ACleanScreenHasNoFinding) {
    Scene scene;
    // A window that takes the touches over the whole screen hides the buttons under it on purpose,
    // and its own button sits inside it.
    scene.panel("Window", 0, 0, 1280, 720, {0, 0, 0, 0.6f});
    // Created after the window and therefore above it; created before, it would be one of the
    // buttons the window hides.
    scene.button("WindowClose", 1100, 40, 120, 60);
    // Spans y 200 to 260, clear of the scene's own title at 300 to 360, so the two texts do not
    // meet.
    scene.text("WindowTitle", "Settings", 400, 200, 480, 60, engine::Color::white());
    const std::vector<LayoutFinding> found = scene.findings();
    EXPECT_TRUE(found.empty()) << described(found);
}

TEST(LayoutCheckTest, FindsEachPlantedFault) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> plant;
        Kind kind;
        // The full path in the dump, from the canvas down. For two overlapping labels it names the
        // earlier one, Title, not the Subtitle laid over it.
        std::string element;
    };
    const std::vector<Case> cases{
        {"a picture over half a button",
         [](Scene& t) { t.panel("Sticker", 100, 100, 100, 80, kCream).getComponent<engine::Image>()->setRaycastTarget(false); },
         Kind::Covered, "/Canvas/Play"},
        {"a button past the right edge", [](Scene& t) { t.button("Far", 1200, 300, 160, 80); },
         Kind::OffScreen, "/Canvas/Far"},
        {"words too long for their box",
         [](Scene& t) { t.text("Cut", "Oh! it's my favourite ball", 700, 400, 90, 30, engine::Color::white()); },
         Kind::TextOverflow, "/Canvas/Cut"},
        {"white words on cream",
         [](Scene& t) {
             t.panel("Popup", 700, 400, 400, 120, kCream);
             t.text("PopupText", "Video error", 720, 420, 360, 80, engine::Color::white());
         },
         Kind::LowContrast, "/Canvas/PopupText"},
        {"a white caption on its own cream button",
         [](Scene& t) {
             // The caption is a Text on the button's own object, so its ground is that same
             // object's image rather than a panel beneath it.
             auto& mail = t.button("Mail", 700, 550, 120, 60);
             mail.getComponent<engine::Image>()->setColor(kCream);
             mail.addComponent<engine::Text>().setText("mail");
         },
         Kind::LowContrast, "/Canvas/Mail"},
        {"two labels on one spot",
         [](Scene& t) { t.text("Subtitle", "Your pet", 100, 300, 400, 60, engine::Color::white()); },
         Kind::TextsOverlap, "/Canvas/Title"},
        {"a dimmer that does not stop presses",
         [](Scene& t) { t.panel("Dimmer", 0, 0, 1280, 720, {0, 0, 0, 0.6f}).getComponent<engine::Image>()->setRaycastTarget(false); },
         Kind::DimmerLetsPressesThrough, "/Canvas/Dimmer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        c.plant(scene);
        const std::vector<LayoutFinding> found = scene.findings();
        // Kind and element must match in one finding. Further findings are allowed, since a
        // planted fault may cause more than one.
        EXPECT_TRUE(std::any_of(found.begin(), found.end(),
                                [&](const LayoutFinding& f) { return f.kind == c.kind && f.element == c.element; }))
            << LayoutCheck::kindName(c.kind) << " " << c.element << " not in:\n"
            << described(found);
    }
}

// Words a panel hides are not words over words: a window's sheet hides what lies under it, and a
// control's own lock hides its caption, but a small panel of something else over a text hides a
// text the player needs, and the overlap stays a finding.
TEST(LayoutCheckTest, TextsUnderAPanelOverlapOnlyWhenThatPanelIsSomethingElsesSmallOne) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> plant;
        bool overlap;
    };
    const std::vector<Case> cases{
        {"a window's sheet over the title",
         [](Scene& t) {
             t.panel("Sheet", 40, 40, 1200, 640, kCream);
             t.text("SheetTitle", "Choose your age", 100, 300, 400, 60, kDarkPanel);
         },
         false},
        {"a lock over its own level's number",
         [](Scene& t) {
             auto& level = t.button("Level", 700, 400, 80, 80);
             auto& number = t.text("Number", "2", 0, 0, 80, 80, engine::Color::white());
             // Placed at (0, 0) first and then moved under the button without keeping its world
             // position, so the same offset now counts from the button's corner at (700, 400). The
             // lock follows the number as a later sibling and so covers it.
             number.transform().setParent(&level.transform(), false);
             auto& lock = t.panel("Lock", 0, 0, 80, 80, kDarkPanel);
             lock.transform().setParent(&level.transform(), false);
             lock.addComponent<engine::Text>().setText("?");
         },
         false},
        {"a window's framed picture over the title",
         [](Scene& t) {
             t.panel("Frame", 40, 40, 1200, 640, engine::Color::white())
                 .getComponent<engine::Image>()
                 ->setSprite("windowStore");
             t.text("FrameTitle", "Store", 100, 300, 400, 60, kDarkPanel);
         },
         false},
        {"a small picture over the title",
         [](Scene& t) {
             // Runs from 90 to 510 across and 290 to 370 down, so it hides the whole title, as the
             // big frame does. The differing result therefore comes from its size, not from how
             // much of the title it covers.
             t.panel("Badge", 90, 290, 420, 80, engine::Color::white()).getComponent<engine::Image>()->setSprite("badge");
             t.text("BadgeText", "New!", 100, 300, 400, 60, kDarkPanel);
         },
         true},
        {"a speech bubble over the title",
         [](Scene& t) {
             t.panel("Bubble", 90, 290, 420, 80, kCream);
             t.text("BubbleText", "Hello, I am the guide", 100, 300, 400, 60, kDarkPanel);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        c.plant(scene);
        const std::vector<LayoutFinding> found = scene.findings();
        // Only the overlap is compared; other findings these panels may cause do not matter here.
        EXPECT_EQ(hasKind(found, Kind::TextsOverlap), c.overlap) << described(found);
    }
}

// Words past the edge are found as off the screen; no colour lies there to judge them against.
TEST(LayoutCheckTest, TextOffTheScreenIsNotJudgedForContrast) {
    Scene scene;
    // The box runs from 1270 to 1350, 70 past the right edge. Its letters have the backdrop's own
    // colour, so judging them against the backdrop would surely report low contrast.
    scene.text("Gain", "+5", 1270, 500, 80, 34, kDarkPanel);
    const std::vector<LayoutFinding> found = scene.findings();
    EXPECT_TRUE(hasKind(found, Kind::OffScreen)) << described(found);
    EXPECT_FALSE(hasKind(found, Kind::LowContrast)) << described(found);
}

TEST(LayoutCheckTest, TheDumpPlacesObjectsAsTheScreenShowsThem) {
    Scene scene;
    const auto dump = dumpState(scene.world);
    const auto& canvas = dump["objects"][0];
    ASSERT_EQ(canvas["name"], "Canvas");
    const auto& play = canvas["children"][1];
    EXPECT_EQ(play["name"], "Play");
    // The JSON library compares numbers by value, so whole numbers here also match a rect stored
    // as floats.
    EXPECT_EQ(play["rect"], nlohmann::ordered_json::parse("[100, 100, 200, 80]"));
    EXPECT_TRUE(play["takesTouches"]);
    EXPECT_TRUE(play["drawn"]);
    EXPECT_GT(play["order"].get<int>(), canvas["children"][0]["order"].get<int>()) << "later siblings on top";
    const auto& title = canvas["children"][3];
    EXPECT_EQ(title["textColor"], "#ffffffff");
    EXPECT_GT(title["textNeeds"][0].get<int>(), 100) << "a 24 px line of twelve letters";
    // 400 is the width of the title's box: needing more would make the title itself an overflow.
    EXPECT_LE(title["textNeeds"][0].get<int>(), 400);
}

// A file handed to the check is outside input: a broken one is refused, never read past its end.
// A list's rows past the bottom of its view run under a button and off the screen: in a view that
// clips them they are not seen, and only there is that no fault.
TEST(LayoutCheckTest, RowsAClippingViewHidesAreNotJudged) {
    // The same scene runs both ways, so the clipping flag alone accounts for the difference in
    // findings.
    for (const bool clips : {false, true}) {
        SCOPED_TRACE(clips ? "clipped" : "not clipped");
        Scene scene;
        auto& view = scene.panel("View", 700, 400, 300, 200, kDarkPanel);
        view.addComponent<engine::ScrollRect>().setClipsContent(clips);
        for (int row = 0; row < 6; ++row) {
            // Rows are 60 high and start at 400, 470, 540, 610, 680 and 750, while the view ends
            // at 600. The first three fit, the fourth lies under the Below button, the fifth
            // crosses the screen's bottom at 720 and the last is wholly past it.
            const float y = 400 + 70.0f * static_cast<float>(row);
            auto& button =
                scene.placeIn("Row" + std::to_string(row), 710, y, 280, 60, &view.transform(), 700, 400);
            button.addComponent<engine::Image>().setColor({0.2f, 0.45f, 0.8f, 1});
            button.addComponent<engine::Button>();
            auto& label = scene.placeIn("Name", 720, y + 10, 260, 40, &button.transform(), 710, y);
            auto& t = label.addComponent<engine::Text>();
            t.setText("Ann");
            t.setFontSize(24);
            t.setColor(engine::Color::white());
            t.setRaycastTarget(false);
        }
        // Added after the view, so it is drawn over the rows that run beneath it.
        scene.button("Below", 700, 610, 300, 80);
        const std::vector<LayoutFinding> found = scene.findings();
        if (clips) {
            EXPECT_TRUE(found.empty()) << described(found);
        } else {
            EXPECT_TRUE(hasKind(found, Kind::Covered)) << described(found);
            EXPECT_TRUE(hasKind(found, Kind::OffScreen)) << described(found);
        }
    }
}

TEST(LayoutCheckTest, RefusesWhatIsNotAStateDump) {
    // Each text is valid JSON with one wrong shape: a short rect, a word among its numbers, a
    // short textNeeds, a short screen, objects that is no array, a top level that is no object.
    // Keep new ones parseable: a parse error derives from the same exception type and would pass
    // without the check ever running.
    for (const char* text : {R"({"objects": [{"name": "a", "rect": [1, 2], "children": []}]})",
                             R"({"objects": [{"name": "a", "rect": ["a", 2, 3, 4]}]})",
                             R"({"objects": [{"name": "a", "rect": [1, 2, 3, 4], "textNeeds": [1]}]})",
                             R"({"screen": [0], "objects": []})", R"({"objects": 5})", "[1, 2]"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(LayoutCheck::check(nlohmann::ordered_json::parse(text)), nlohmann::json::exception);
    }
}

} // namespace
} // namespace paw::app
