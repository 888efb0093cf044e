#pragma once

#include "engine/objects/Input.hpp"
#include "engine/objects/PointerEvent.hpp"
#include "engine/objects/Ref.hpp"

#include <functional>
#include <map>

namespace paw::engine {

class GameObject;
class World;

// Routes the frame's input. A press goes to the UI element under the pointer (to the nearest
// Selectable on it or above it, else to the element itself); its release goes to the same object,
// and a click follows when the release is over it too. A press on no UI goes to the world object
// under the main camera (onMouseDown), whose release follows it wherever the pointer is then.
// Typed text and keys go to the selected object.
class EventSystem {
public:
    // Pointer movement that turns a press into a drag, in screen pixels.
    static constexpr float dragThreshold = 10;
    using WorldPicker = std::function<GameObject*(Vector2 worldPoint)>;

    explicit EventSystem(World& world);
    void dispatch(const InputEvent& event);

    // Which world object a press on no UI reaches; sprites by default. The physics bridge puts
    // its collider query here.
    void setWorldPicker(WorldPicker picker) { picker_ = std::move(picker); }

    // The object that takes typed text: the last pressed UI element, or what an input field chose.
    GameObject* selected() const { return selected_.get(); }
    void setSelected(GameObject* object);

    // While set, a press on UI outside this object's tree is refused: the element under the
    // pointer takes it and hears nothing, so a layer can seal off the rest of the screen. Presses
    // on no UI still reach the world. A scope whose object is gone refuses every UI press.
    void setPressScope(GameObject* root);
    void clearPressScope();
    bool pressScoped() const { return scoped_; }

    // Active, and neither it nor an ancestor waits for destruction.
    static bool canReceive(const GameObject& object);

private:
    struct Pointer {
        Ref<GameObject> press; // receives up and click
        Ref<GameObject> drag;  // receives the drag calls
        Ref<GameObject> mouse; // the world object that saw onMouseDown
        Vector2 pressPosition;
        bool dragging = false;
    };

    void pointerDown(const InputEvent& e);
    void pointerMove(const InputEvent& e);
    void pointerUp(const InputEvent& e);
    void pointerCancel(const InputEvent& e);
    void keyboard(const InputEvent& e);
    void endDrag(Pointer& p, const PointerEvent& pe);

    World& world_;
    WorldPicker picker_;
    std::map<int, Pointer> pointers_;
    Ref<GameObject> selected_;
    Ref<GameObject> scope_;
    bool scoped_ = false;
};

} // namespace paw::engine
