#pragma once

#include "engine/ui/Canvas.hpp"
#include "engine/objects/Component.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/objects/Screen.hpp"
#include "engine/ui/UiQuery.hpp"
#include "engine/objects/World.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace paw::engine::test {

using Calls = std::vector<std::string>;

// Writes the pointer hooks it sees ("down", "up", "click", "cancel", "mouseDown", "mouseUp") to a
// list that outlives it.
struct PointerLog : Component {
    explicit PointerLog(Calls& out) : calls(out) {}
    Calls& calls;
    void onPointerDown(const PointerEvent&) override { calls.push_back("down"); }
    void onPointerUp(const PointerEvent&) override { calls.push_back("up"); }
    void onPointerClick(const PointerEvent&) override { calls.push_back("click"); }
    void onPointerCancel(const PointerEvent&) override { calls.push_back("cancel"); }
    void onMouseDown() override { calls.push_back("mouseDown"); }
    void onMouseUp() override { calls.push_back("mouseUp"); }
};

// The screen is process-wide; a fixture puts it back before anything reads it.
struct DefaultScreen {
    DefaultScreen() { Screen::reset(); }
};

// A world on the default 1280x720 screen with one overlay canvas, and pointer input in frames.
struct UiScene : DefaultScreen {
    static constexpr float frame = 1.0f / 60.0f;

    World world;
    GameObject& canvasObject = world.createUIObject("Canvas");
    Canvas& canvas = canvasObject.addComponent<Canvas>();

    // A raycast-target element covering a rectangle of screen pixels (canvas scale 1).
    GameObject& element(std::string name, Rect pixels, GameObject* parent = nullptr) {
        GameObject& o = world.createUIObject(std::move(name), &(parent ? *parent : canvasObject).transform());
        RectTransform& rt = *o.rectTransform();
        Vector2 origin = parent ? cornerOf(*parent) : Vector2{};
        rt.setAnchors({0, 0}, {0, 0});
        rt.setPivot({0, 0});
        rt.setAnchoredPosition(Vector2{pixels.x, pixels.y} - origin);
        rt.setSizeDelta({pixels.width, pixels.height});
        o.addComponent<Image>();
        return o;
    }

    void push(InputEvent::Kind kind, Vector2 at, int pointer = 0) {
        world.input().push({kind, pointer, at, {}, true});
        world.tick(frame);
    }
    void press(Vector2 at, int pointer = 0) { push(InputEvent::Kind::PointerDown, at, pointer); }
    void move(Vector2 at, int pointer = 0) { push(InputEvent::Kind::PointerMove, at, pointer); }
    void release(Vector2 at, int pointer = 0) { push(InputEvent::Kind::PointerUp, at, pointer); }
    void tap(Vector2 at) {
        press(at);
        release(at);
    }
    void tap(const GameObject& o) { tap(UiQuery::screenCenterOf(o)); }
    void type(std::string text) {
        world.input().push({InputEvent::Kind::Text, 0, {}, std::move(text), true});
        world.tick(frame);
    }
    void key(std::string name) {
        world.input().push({InputEvent::Kind::KeyDown, 0, {}, std::move(name), true});
        world.tick(frame);
    }

private:
    static Vector2 cornerOf(const GameObject& o) {
        Vector3 corners[4];
        o.rectTransform()->worldCorners(corners);
        return corners[0].xy();
    }
};

struct UiFixture : ::testing::Test, UiScene {};

} // namespace paw::engine::test
