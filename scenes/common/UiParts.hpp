#pragma once

#include "engine/math/Math.hpp"

#include <string>

namespace paw::engine {
class Animator;
class Button;
class Image;
class Slider;
class Text;
class GameObject;
class Transform;
class World;
} // namespace paw::engine

// Small builders the scene builders share, so each scene reads as a list of its objects.
namespace paw::scenes::ui {

// An overlay canvas drawn above those of lower order; a root canvas scales with the screen.
engine::GameObject& canvas(engine::World& world, std::string name, int sortingOrder,
                           engine::Transform* parent = nullptr);
// A UI object that fills its parent's rectangle.
engine::GameObject& fill(engine::World& world, std::string name, engine::Transform& parent);
// A UI object of that size, its centre at `at` from the parent's centre.
engine::GameObject& box(engine::World& world, std::string name, engine::Transform& parent,
                        engine::Vector2 size, engine::Vector2 at = {});
// Adds a coloured image (a labelled panel until art exists) that lets the pointer through.
engine::GameObject& withPanel(engine::GameObject& object, engine::Color color);
// Shows the sprite's picture in its own colours on the object's image (added if it has none).
engine::GameObject& withPicture(engine::GameObject& object, std::string sprite);
// The ink that reads on a backing: the palette's ink on a light one, white on a dark one, black on
// a mid tone that neither reads on.
engine::Color inkOn(engine::Color backing);
// A captioned button's picture with its pictogram at the left and the caption beside it, so the
// two never overlap.
engine::GameObject& withPictogramBeside(engine::GameObject& button, std::string sprite);
// Adds a text; on a plain coloured panel (its own or its parent's) in the ink that reads on it.
engine::GameObject& withText(engine::GameObject& object, std::string text, int fontSize = 28);
// Outlines a text that floats over the scene's changing colours, so it reads on any of them: dark
// round light words, light round dark ones.
engine::Text& outlined(engine::Text& text);
// Lets a text shrink from its size down to `minSize` until its words fit its box.
engine::Text& shrinkToFit(engine::Text& text, int minSize);
// A text of its own size and colour, empty until a component fills it.
engine::Text& label(engine::World& world, std::string name, engine::Transform& parent, engine::Vector2 size,
                    engine::Vector2 at, engine::Color color, int fontSize = 28);
// A coloured image that takes the pointer: the base of every button.
engine::GameObject& pressable(engine::World& world, std::string name, engine::Transform& parent,
                              engine::Vector2 size, engine::Vector2 at, engine::Color color);
// A window's framed picture that takes the pointer, so nothing behind the window is pressed.
engine::GameObject& framed(engine::World& world, std::string name, engine::Transform& parent,
                           engine::Vector2 size, engine::Vector2 at, std::string frame);
// A pressable with a button and a caption.
engine::Button& button(engine::World& world, std::string name, engine::Transform& parent,
                       engine::Vector2 size, engine::Vector2 at, engine::Color color, std::string caption,
                       int fontSize = 24);
// A captioned button drawn as its picture, the pictogram beside the caption.
engine::Button& pictogramButton(engine::World& world, std::string name, engine::Transform& parent,
                                engine::Vector2 size, engine::Vector2 at, engine::Color color, std::string caption,
                                std::string sprite, int fontSize = 24);
// A button that is its picture alone, whose pictogram says what it does (a window's X, an arrow).
engine::Button& iconButton(engine::World& world, std::string name, engine::Transform& parent,
                           engine::Vector2 size, engine::Vector2 at, std::string sprite);
// The triggers (and states) of a fade.
struct FadeNames {
    const char* in = "in";
    const char* out = "out";
    // When named, a short swell that asks for the player's eye.
    const char* pulse = nullptr;
};
// Fades in on "in" and out on "out"; the out can end by deactivating its object.
engine::Animator& withFade(engine::GameObject& object, float seconds, bool deactivateAfterOut,
                           FadeNames names = {});
engine::GameObject& mainCamera(engine::World& world);
// A holder on a screen canvas for a popup whose scale, `scaleAsked`, is meant for a world-space
// parent: the popup shows at `size` of its own pixel size, centred at `at`.
engine::GameObject& popupHolder(engine::World& world, std::string name, engine::Transform& canvas,
                                engine::Vector2 at, float scaleAsked, float size);
// A bar's drawn track and its fill, tinted `color`, that shows as much as its fill amount.
engine::Image& barPictures(engine::World& world, engine::Transform& bar, engine::Color color);
// A level bar: a slider from 0 whose fill follows its value, swelling on "bounce".
engine::Slider& levelBar(engine::World& world, std::string name, engine::Transform& parent,
                         engine::Vector2 size, engine::Vector2 at);

} // namespace paw::scenes::ui
