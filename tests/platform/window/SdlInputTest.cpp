/*
 * Feeds hand-made SDL events to the input translator and checks what the world's next frame would
 * receive. The fixture's helpers fill in one kind of SDL event each and pass it on; taken() then
 * begins a frame and returns the translated events, which also empties the queue for the next step
 * of a test. Pointer positions come out in drawable pixels counted from the bottom, while SDL
 * counts from the top. Focus changes also act on the world's pause, partly at the event and partly
 * at endFrame().
 */
#include "platform/window/SdlInput.hpp"
#include "engine/objects/World.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace paw::platform {
namespace {

using engine::InputEvent;
using Kind = engine::InputEvent::Kind;

// A window of 640x360 event units over 1280x720 drawable pixels, as on a high-density display.
struct SdlInputTranslation : ::testing::Test {
    engine::World world;
    SdlInput input{world};

    SdlInputTranslation() { input.setViewport({640, 360, 1280, 720}); }

    void send(SDL_Event e) { input.handle(e); }
    void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union: motion and button events keep their coordinates in different
        // members, and a motion ignores the button argument.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        send(e);
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, not in the window units
    // of the mouse.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        send(e);
    }
    void key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        e.key.repeat = repeat;
        send(e);
    }
    void window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        send(e);
    }
    // What the world's next frame would take.
    std::vector<InputEvent> taken() { return world.input().beginFrame(); }
};

TEST_F(SdlInputTranslation, TheLeftButtonIsPointerZeroInDrawablePixelsFromTheBottom) {
    mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
    mouse(SDL_MOUSEMOTION, 101, 50);
    mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT);
    mouse(SDL_MOUSEBUTTONUP, 101, 359);
    mouse(SDL_MOUSEBUTTONUP, 101, 359); // a release without a press
    auto events = taken();
    // Five events go in and three come out: the right button's press and the second release leave
    // nothing.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, Kind::PointerDown);
    EXPECT_EQ(events[0].pointerId, 0);
    // The result is the middle of the event unit: (100 + 0.5) * 2 = 201 across and (50 + 0.5) * 2
    // = 101 down, so 619 from the bottom.
    EXPECT_EQ(events[0].position, (engine::Vector2{201, 720 - 101}));
    EXPECT_EQ(events[1].kind, Kind::PointerMove);
    EXPECT_EQ(events[2].kind, Kind::PointerUp);
    EXPECT_EQ(events[2].position, (engine::Vector2{203, 1}));
}

TEST_F(SdlInputTranslation, FingersTakeTheLowestFreePointerFromOne) {
    finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f);
    finger(SDL_FINGERDOWN, 78, 0.5f, 0.5f);
    finger(SDL_FINGERUP, 77, 0.25f, 0.25f);
    finger(SDL_FINGERDOWN, 79, 1, 1);
    finger(SDL_FINGERMOTION, 78, 0.75f, 0.5f);
    finger(SDL_FINGERMOTION, 80, 0.5f, 0.5f); // never went down
    auto events = taken();
    // The motion of finger 80 is dropped, as no press gave it a pointer. Pointer 0 stays with the
    // mouse.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].pointerId, 1);
    // 0.25 * 1280 = 320 across; 0.25 * 720 = 180 down, which is 540 from the bottom.
    EXPECT_EQ(events[0].position, (engine::Vector2{320, 540}));
    EXPECT_EQ(events[1].pointerId, 2);
    EXPECT_EQ(events[2].kind, Kind::PointerUp);
    EXPECT_EQ(events[2].pointerId, 1);
    EXPECT_EQ(events[3].pointerId, 1) << "the lifted finger's id is free again";
    EXPECT_EQ(events[3].position, (engine::Vector2{1280, 0}));
    EXPECT_EQ(events[4].kind, Kind::PointerMove);
    EXPECT_EQ(events[4].pointerId, 2);
    EXPECT_EQ(events[4].position, (engine::Vector2{960, 360}));
}

TEST_F(SdlInputTranslation, KeysByLowerCaseNameWithoutRepeatsAndTextAsTyped) {
    for (SDL_Keycode code : {SDLK_SPACE, SDLK_ESCAPE, SDLK_RETURN, SDLK_BACKSPACE, SDLK_LEFT, SDLK_a, SDLK_7})
        key(SDL_KEYDOWN, code);
    // The repeat flag is set, so this press must leave no event; otherwise the release of a would
    // not be at index 7 below.
    key(SDL_KEYDOWN, SDLK_a, 1);
    key(SDL_KEYUP, SDLK_a);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "é€", sizeof(text.text.text));
    send(text);
    auto events = taken();
    std::vector<std::string> keys;
    for (const InputEvent& e : events)
        keys.push_back(e.key);
    // Typed text arrives in the same field as key names, so the last entry is the text event.
    EXPECT_EQ(keys, (std::vector<std::string>{"space", "escape", "return", "backspace", "left", "a", "7", "a",
                                              "é€"}));
    EXPECT_EQ(events[6].kind, Kind::KeyDown);
    EXPECT_EQ(events[7].kind, Kind::KeyUp);
    EXPECT_EQ(events[8].kind, Kind::Text);
}

TEST_F(SdlInputTranslation, LosingFocusCancelsPressesThenPausesAfterTheFrame) {
    mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
    // Takes the two presses away, so the next call returns only what the loss of focus causes.
    taken();
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_FALSE(world.paused()) << "the frame still has to hear of it";
    auto events = taken();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, Kind::PointerCancel);
    EXPECT_EQ(events[0].pointerId, 0);
    EXPECT_EQ(events[1].kind, Kind::PointerCancel);
    EXPECT_EQ(events[1].pointerId, 1);
    EXPECT_EQ(events[2].kind, Kind::Focus);
    EXPECT_FALSE(events[2].focused);
    // The pause waits for the end of the frame; set at the window event, it would come before the
    // cancels were delivered.
    input.endFrame();
    EXPECT_TRUE(world.paused());

    // Gaining focus lifts the pause at once, without waiting for endFrame().
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_FALSE(world.paused());
    events = taken();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].focused);
    // The pause asked for by the earlier loss must not come back at this later frame end.
    input.endFrame();
    EXPECT_FALSE(world.paused());
    mouse(SDL_MOUSEBUTTONUP, 10, 10);
    EXPECT_TRUE(taken().empty()) << "the cancelled press has no release";
}

TEST_F(SdlInputTranslation, NotFollowingFocusIgnoresItsChanges) {
    input.setFollowsFocus(false);
    mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    taken();
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    input.endFrame();
    EXPECT_FALSE(world.paused());
    // Neither a cancel nor a focus event is queued, so the held press lives on and its release
    // below still counts.
    EXPECT_TRUE(taken().empty());
    mouse(SDL_MOUSEBUTTONUP, 10, 10);
    EXPECT_EQ(taken().size(), 1u) << "the press was not cancelled";
}

TEST_F(SdlInputTranslation, ClosingTheWindowQuitsTheWorld) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    send(quit);
    EXPECT_TRUE(world.quitRequested());
}

TEST_F(SdlInputTranslation, TheWheelScrollsUpPositiveForOneFrameEvenWhenFlipped) {
    struct Case {
        Sint32 y;
        Uint32 direction;
        float scroll;
    };
    for (const Case& c : {Case{2, SDL_MOUSEWHEEL_NORMAL, 2}, Case{2, SDL_MOUSEWHEEL_FLIPPED, -2},
                          Case{-1, SDL_MOUSEWHEEL_NORMAL, -1}}) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = c.y;
        e.wheel.direction = c.direction;
        send(e);
        send(e);
        taken();
        // Two events in one frame add up: y 2 sent twice gives 4, or -4 when flipped.
        EXPECT_EQ(world.input().mouseScrollDelta(), 2 * c.scroll) << c.y << " " << c.direction;
        // Beginning a frame without wheel events clears the sum, which also leaves a zero start
        // for the next case.
        taken();
        EXPECT_EQ(world.input().mouseScrollDelta(), 0);
    }
}

} // namespace
} // namespace paw::platform
