#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// The daily window's button to the how-to video; without internet the notice shows instead.
class howToDaily : public engine::Component {
public:
    engine::Ref<engine::GameObject> noInternet;
    void openUrlToHowToDaily();
};

// The same link without the internet check.
class GoToUrl : public engine::Component {
public:
    void openUrlOnClick();
};

} // namespace paw
