/*
 * Paints one fixed scene of world sprites and overlay canvases and compares the frame pixel by
 * pixel with a stored picture. The helpers add coloured sprites and labels, and the test places
 * them so that neighbours overlap, because only an overlap lets the drawing order show. The frame
 * is saved to the temp directory before the stored picture is loaded, so the actual picture is
 * there for whichever later check fails.
 */
#include "tests/platform/window/SdlTestWindow.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/ui/Text.hpp"

namespace paw::platform::test {
namespace {

using engine::Color;
using RenderOrder = SdlTestWindow;

// SDL blends a texture with a tint and one without through different routines, which may round
// the edges of letters a level apart; a change of order changes far more.
constexpr int kBlendSlack = 2;

// The fixture's picture as the painters drew it when this test was written: any change in what is
// drawn over what (sorting orders, depth, canvas order, sibling order, labels) shows as a difference.
std::filesystem::path referencePicture() {
    // The pictures lie in the source tree beside the assets directory: with assets at /src/assets
    // this gives /src/tests/platform/pictures/render-order.png.
    return std::filesystem::path(PAW_SOURCE_ASSETS).parent_path() / "tests" / "platform" / "pictures" /
           "render-order.png";
}

void sprite(engine::World& world, const std::string& name, engine::Vector3 at, int order, Color color,
            engine::Transform* parent = nullptr) {
    auto& o = world.createObject(name, parent);
    o.transform().setPosition(at);
    auto& s = o.addComponent<engine::SpriteRenderer>();
    s.setSprite(name);
    s.setColor(color);
    s.setSortingOrder(order);
    // Partners in the scene sit one unit apart in x and in y, so a side of three units makes them
    // overlap by two by two.
    s.setSize({3, 3});
}

engine::Text& label(engine::GameObject& o, std::string text, bool bestFit) {
    auto& t = o.addComponent<engine::Text>();
    t.setText(std::move(text));
    t.setResizeTextForBestFit(bestFit);
    t.setFontSize(16);
    t.setColor({1, 1, 0.6f, 1});
    return t;
}

TEST_F(RenderOrder, TheFixtureSceneIsPaintedAsBefore) {
    auto& cameraObject = world->createObject("Main Camera");
    cameraObject.setTag(std::string(engine::Camera::mainCameraTag));
    cameraObject.addComponent<engine::Camera>();
    // Sorting order beats depth; within an order the nearer is on top; then hierarchy order.
    sprite(*world, "Back", {-6, 0, 0}, 2, {1, 0.3f, 0.3f, 1});
    // Nearer than Back, with z -5 against 0, yet covered by it, since order 1 is below order 2.
    sprite(*world, "Front", {-5, 1, -5}, 1, {0.3f, 1, 0.3f, 1});
    sprite(*world, "Near", {-2, 0, -1}, 0, {0.3f, 0.3f, 1, 1});
    sprite(*world, "Far", {-1, 1, 3}, 0, {1, 1, 0.3f, 1});
    auto& family = world->createObject("Family");
    sprite(*world, "Elder", {2, 0, 0}, 0, {1, 0.5f, 1, 1}, &family.transform());
    sprite(*world, "Younger", {3, 1, 0}, 0, {0.5f, 1, 1, 1}, &family.transform());

    // The fixture's own overlay canvas, then two more: sorting order decides, ties go by hierarchy.
    element("Panel", {20, 20, 200, 120}).addComponent<engine::Image>().setColor({0.2f, 0.4f, 0.8f, 1});
    auto& under = element("Under", {60, 40, 100, 60});
    under.addComponent<engine::Image>().setColor({0.8f, 0.2f, 0.2f, 1});
    label(element("Caption", {30, 100, 180, 30}), "Sibling <b>order</b>", false);
    // Covers Under from 100 to 160 across and 60 to 100 in height; at 0.7 alpha what lies beneath
    // also shows in the blended colour.
    element("Over", {100, 60, 100, 60}).addComponent<engine::Image>().setColor({0.2f, 0.8f, 0.2f, 0.7f});

    auto overlay = [&](const std::string& name, int order) -> engine::GameObject& {
        auto& c = world->createUIObject(name);
        c.addComponent<engine::Canvas>().setSortingOrder(order);
        return c;
    };
    auto& top = overlay("Top", 5);
    auto& tie = overlay("Tie", 0);
    auto box = [&](engine::GameObject& canvasObject, const std::string& name, engine::Rect r, Color c) {
        auto& o = world->createUIObject(name, &canvasObject.transform());
        auto& rt = *o.rectTransform();
        // Anchors and pivot in one corner make the size delta the whole size and the anchored
        // position the box's own corner, so r counts from the canvas's corner.
        rt.setAnchors({0, 0}, {0, 0});
        rt.setPivot({0, 0});
        rt.setAnchoredPosition({r.x, r.y});
        rt.setSizeDelta({r.width, r.height});
        o.addComponent<engine::Image>().setColor(c);
        return &o;
    };
    box(top, "TopBox", {150, 90, 120, 80}, {0.9f, 0.6f, 0.1f, 1});
    label(*box(top, "TopLabel", {400, 200, 120, 50}, {0.1f, 0.1f, 0.1f, 1}),
          "A long label that fits its box by size", true);
    // Meets Panel from 180 to 220 across and 20 to 60 in height, which is where the tie between
    // canvases shows.
    box(tie, "TieBox", {180, 0, 100, 60}, {0.5f, 0.1f, 0.6f, 1});
    label(*box(tie, "Wrapped", {400, 40, 150, 120}, {0.2f, 0.2f, 0.3f, 1}),
          "Your pet is <color=#ff8800>hungry</color>\nand wants to play", false);

    frame();
    Screenshot s = shot();
    const std::filesystem::path actual = std::filesystem::path(::testing::TempDir()) / "render-order.png";
    ASSERT_TRUE(s.savePng(actual));
    SDL_Surface* loaded = IMG_Load(referencePicture().string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError() << "; the picture is in " << actual;
    // A PNG may load in another layout; RGBA32 gives the bytes red, green, blue, alpha on any
    // machine, which the 4 * x step below needs.
    SDL_Surface* expected = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    // A mismatch must end the test here, since the loops index the stored picture by the frame's
    // width and height.
    ASSERT_EQ(s.width(), expected->w);
    ASSERT_EQ(s.height(), expected->h);
    int different = 0;
    std::string first;
    for (int y = 0; y < s.height(); ++y) {
        // Rows are stepped by pitch because SDL may pad them beyond 4 * w bytes.
        const auto* row = static_cast<const std::uint8_t*>(expected->pixels) + y * expected->pitch;
        for (int x = 0; x < s.width(); ++x) {
            const auto* want = row + 4 * x;
            const auto got = s.pixel(x, y);
            // Alpha is left out. A stored 100 accepts 98 to 102; the int parameters let the
            // difference go below zero.
            if (std::equal(want, want + 3, got.begin(),
                           [](int a, int b) { return std::abs(a - b) <= kBlendSlack; }))
                continue;
            if (different++ == 0)
                first = std::to_string(x) + ", " + std::to_string(y) + " from the top-left is rgb(" +
                        std::to_string(got[0]) + ", " + std::to_string(got[1]) + ", " +
                        std::to_string(got[2]) + "), not rgb(" + std::to_string(want[0]) + ", " +
                        std::to_string(want[1]) + ", " + std::to_string(want[2]) + ")";
        }
    }
    SDL_FreeSurface(expected);
    EXPECT_EQ(different, 0) << "the first at " << first << "; the picture is in " << actual;
}

} // namespace
} // namespace paw::platform::test
