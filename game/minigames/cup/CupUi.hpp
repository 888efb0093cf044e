#pragma once

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Text.hpp"

#include <string>
#include <string_view>

// What the cup game's parts do to the scene's buttons and texts, each of which may be missing.
namespace paw::cupUi {

inline engine::Animator* animatorOf(engine::GameObject* o) {
    return o ? o->getComponent<engine::Animator>() : nullptr;
}

inline void trigger(engine::GameObject* o, std::string_view name) {
    if (engine::Animator* a = animatorOf(o)) a->setTrigger(name);
}

inline void shown(engine::GameObject* o, bool on) {
    if (o) o->setActive(on);
}

inline void setText(engine::Text* text, std::string s) {
    if (text) text->setText(std::move(s));
}

} // namespace paw::cupUi
