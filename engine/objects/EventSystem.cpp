/*
 * Turns input events into component hooks. A pointer down records what that pointer pressed, which
 * ancestor may take a drag and, for the mouse, which world object was hit; later moves, the
 * release or a cancel act on that record rather than on what is under the pointer then. A UI hit
 * hides the world behind it. The selected object, set by presses, receives the keyboard, and a
 * press scope can limit UI presses to one subtree.
 */
#include "engine/objects/EventSystem.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/objects/DragHandler.hpp"
#include "engine/objects/KeyboardTarget.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/ui/UiRaycaster.hpp"
#include "engine/objects/World.hpp"

#include <spdlog/spdlog.h>

namespace paw::engine {

namespace {

// Calls fn on each enabled component while the object can still receive: a hook may deactivate it.
template <class Fn> void deliver(GameObject* target, Fn&& fn) {
    if (!target) return;
    // Indexed, with the size read again each round, because a hook may add components and so
    // invalidate iterators.
    for (size_t i = 0; i < target->components().size(); ++i) {
        if (!EventSystem::canReceive(*target)) return;
        Component& c = *target->components()[i];
        if (c.enabled()) fn(c);
    }
}

template <class Handler, class Fn> void deliverTo(GameObject* target, Fn&& fn) {
    deliver(target, [&](Component& c) {
        if (auto* h = dynamic_cast<Handler*>(&c)) fn(*h);
    });
}

// Starts at the object itself. Disabled components do not count, so the search passes a disabled
// handler and goes on to the parents.
template <class Handler> GameObject* nearestWith(GameObject* o) {
    for (; o; o = o->parent())
        for (auto& c : o->components())
            if (c->enabled() && dynamic_cast<Handler*>(c.get())) return o;
    return nullptr;
}

bool within(const GameObject* object, const GameObject* root) {
    for (; object; object = object->parent())
        if (object == root) return true;
    return false;
}

// The object that handles presses on a hit element.
GameObject* pressTargetOf(GameObject* hit) {
    // A label inside a button hands its press to the button; a hit with no Selectable above it
    // takes the press itself.
    GameObject* selectable = nearestWith<Selectable>(hit);
    return selectable ? selectable : hit;
}

} // namespace

EventSystem::EventSystem(World& world)
    : world_(world), picker_([&world](Vector2 p) { return SpriteRenderer::topmostAt(world, p); }) {}

// Ancestors are checked too, since an object whose parent is marked destroyed must get no further
// events.
bool EventSystem::canReceive(const GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    for (const GameObject* o = &object; o; o = o->parent())
        if (o->isDestroyed()) return false;
    return true;
}

void EventSystem::setSelected(GameObject* object) {
    if (selected_.get() == object) return;
    GameObject* old = selected_.get();
    // Changed before onDeselect runs, so a handler that asks for or changes the selection sees the
    // new one, not the object being left.
    selected_ = object;
    deliverTo<KeyboardTarget>(old, [](KeyboardTarget& k) { k.onDeselect(); });
}

// scoped_ is kept apart from scope_ so that a null root still counts as a scope: nothing lies
// within null, so every UI press is refused until clearPressScope.
void EventSystem::setPressScope(GameObject* root) {
    scope_ = root;
    scoped_ = true;
    // Typed text must not reach a field outside the scope either.
    if (!within(selected_.get(), root)) setSelected(nullptr);
}

void EventSystem::clearPressScope() {
    scope_.reset();
    scoped_ = false;
}

void EventSystem::dispatch(const InputEvent& e) {
    switch (e.kind) {
    case InputEvent::Kind::PointerDown:
        pointerDown(e);
        break;
    case InputEvent::Kind::PointerMove:
        pointerMove(e);
        break;
    case InputEvent::Kind::PointerUp:
        pointerUp(e);
        break;
    case InputEvent::Kind::PointerCancel:
        pointerCancel(e);
        break;
    case InputEvent::Kind::KeyDown:
    case InputEvent::Kind::Text:
        keyboard(e);
        break;
    case InputEvent::Kind::Focus:
        world_.setFocused(e.focused);
        break;
    case InputEvent::Kind::KeyUp:
    case InputEvent::Kind::Wheel:
        break;
    }
}

void EventSystem::pointerDown(const InputEvent& e) {
    // Starts from an empty record, so nothing from an earlier press with the same id carries over.
    Pointer& p = pointers_[e.pointerId] = Pointer{};
    p.pressPosition = e.position;
    PointerEvent pe{e.pointerId, e.position, e.position};
    if (GameObject* hit = UiRaycaster::topmostAt(world_, e.position)) {
        if (scoped_ && !within(hit, scope_.get())) {
            spdlog::debug("EventSystem.pointerDown: pointer {} on '{}' refused outside the scope",
                          e.pointerId, hit->name());
            setSelected(nullptr);
            return;
        }
        GameObject* target = pressTargetOf(hit);
        spdlog::debug("EventSystem.pointerDown: pointer {} on '{}'", e.pointerId, target->name());
        p.press = target;
        // Searched from the hit element, not from the press target, so a drag handler lying
        // between the two is found as well.
        p.drag = nearestWith<DragHandler>(hit);
        // Selection moves before the press is delivered, so the old field has been deselected by
        // the time onPointerDown runs.
        setSelected(target);
        deliver(target, [&](Component& c) { c.onPointerDown(pe); });
        return;
    }
    setSelected(nullptr);
    // The mouse is pointer 0; other fingers only reach the UI.
    Camera* camera = Camera::main();
    if (e.pointerId != 0 || !camera || !picker_) return;
    GameObject* picked = picker_(camera->screenToWorldPoint({e.position.x, e.position.y, 0}).xy());
    if (!picked) return;
    p.mouse = picked;
    deliver(picked, [](Component& c) { c.onMouseDown(); });
}

void EventSystem::pointerMove(const InputEvent& e) {
    auto it = pointers_.find(e.pointerId);
    // Without a drag handler, movement is ignored and the press stays intact however far the
    // pointer goes.
    if (it == pointers_.end() || !it->second.drag) return;
    Pointer& p = it->second;
    PointerEvent pe{e.pointerId, e.position, p.pressPosition};
    if (!p.dragging) {
        // Measured from the press position and only until the drag begins; moving back near the
        // start does not end it. The event that crosses the threshold delivers both onBeginDrag
        // and onDrag.
        if (Vector2::distance(e.position, p.pressPosition) < dragThreshold) return;
        p.dragging = true;
        // A drag taken by an ancestor (a scroll list under a button) ends the button's press.
        if (p.press && p.press.get() != p.drag.get()) {
            deliver(p.press.get(), [&](Component& c) { c.onPointerUp(pe); });
            // With the press forgotten, the later release sends this object neither a second
            // onPointerUp nor a click.
            p.press.reset();
        }
        deliverTo<DragHandler>(p.drag.get(), [&](DragHandler& h) { h.onBeginDrag(pe); });
    }
    deliverTo<DragHandler>(p.drag.get(), [&](DragHandler& h) { h.onDrag(pe); });
}

void EventSystem::endDrag(Pointer& p, const PointerEvent& pe) {
    // A press that never crossed the threshold had no onBeginDrag, so it gets no onEndDrag.
    if (p.dragging) deliverTo<DragHandler>(p.drag.get(), [&](DragHandler& h) { h.onEndDrag(pe); });
}

void EventSystem::pointerUp(const InputEvent& e) {
    auto it = pointers_.find(e.pointerId);
    if (it == pointers_.end()) return;
    // Copied and erased before any hook runs, so the handlers work without a live entry and the
    // record cannot change under them.
    Pointer p = it->second;
    pointers_.erase(it);
    PointerEvent pe{e.pointerId, e.position, p.pressPosition};
    if (GameObject* press = p.press.get()) {
        deliver(press, [&](Component& c) { c.onPointerUp(pe); });
        // Looked up after onPointerUp, so changes made by that hook count. A click needs the
        // release to resolve to the same press target: pressing a button's label and releasing on
        // its edge still clicks.
        GameObject* hit = UiRaycaster::topmostAt(world_, e.position);
        if (hit && pressTargetOf(hit) == press) deliver(press, [&](Component& c) { c.onPointerClick(pe); });
    }
    endDrag(p, pe);
    deliver(p.mouse.get(), [](Component& c) { c.onMouseUp(); });
}

void EventSystem::pointerCancel(const InputEvent& e) {
    auto it = pointers_.find(e.pointerId);
    if (it == pointers_.end()) return;
    Pointer p = it->second;
    pointers_.erase(it);
    PointerEvent pe{e.pointerId, e.position, p.pressPosition};
    // Takes the place of onPointerUp and onPointerClick, so a touch the system took away never
    // triggers a click. A drag in progress still gets its end.
    deliver(p.press.get(), [&](Component& c) { c.onPointerCancel(pe); });
    endDrag(p, pe);
    // A press on the world always ends with a release, even when the system took the touch.
    deliver(p.mouse.get(), [](Component& c) { c.onMouseUp(); });
}

void EventSystem::keyboard(const InputEvent& e) {
    bool text = e.kind == InputEvent::Kind::Text;
    // With nothing selected, deliver returns at once and the key is dropped.
    deliverTo<KeyboardTarget>(selected_.get(), [&](KeyboardTarget& k) {
        if (text)
            k.onTextInput(e.key);
        else
            k.onKeyDown(e.key);
    });
}

} // namespace paw::engine
