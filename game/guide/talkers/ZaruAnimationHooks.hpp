/*
 * Lets an object play a Zaru animation just by being enabled: each subclass only picks the trigger
 * name, and the shared base fires it.
 */
#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string_view>

namespace paw::engine {
class Animator;
}

namespace paw {

// Fires one trigger on Zaru each time its object is enabled.
class zaruTriggerOnEnable : public engine::Component {
public:
    engine::Ref<engine::Animator> getZaruAnim;
    void onEnable() override;

protected:
    explicit zaruTriggerOnEnable(std::string_view trigger) : trigger_(trigger) {}

private:
    // A view, not a copy: the text passed in must outlive the component, as string literals do.
    std::string_view trigger_;
};

class happyZaruOnEnable : public zaruTriggerOnEnable {
public:
    happyZaruOnEnable() : zaruTriggerOnEnable("happyEnd") {}
};

class startZaruSad : public zaruTriggerOnEnable {
public:
    startZaruSad() : zaruTriggerOnEnable("sad") {}
};

} // namespace paw
