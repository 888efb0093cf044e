#pragma once

#include <string_view>

namespace paw::engine {
class Component;
class GameObject;
} // namespace paw::engine

namespace paw::adOffer {

// The pattern every offer follows: offline the no-internet window and false; online the listener
// of the scene enabled and the rewarded ad requested (the id negated while pending).
bool request(engine::Component* listener, int reward, std::string_view placement,
             engine::GameObject* noInternet);

} // namespace paw::adOffer
