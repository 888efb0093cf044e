#include "app/StateDump.hpp"

#include "engine/Image.hpp"
#include "engine/Selectable.hpp"
#include "engine/Slider.hpp"
#include "engine/Text.hpp"
#include "engine/Transform.hpp"
#include "engine/VideoSurface.hpp"
#include "engine/World.hpp"

namespace paw::app {

namespace {
nlohmann::ordered_json dumpObject(const engine::GameObject& o) {
    nlohmann::ordered_json node{{"name", o.name()}, {"active", o.activeSelf()}};
    if (auto* text = o.getComponent<engine::Text>()) node["text"] = text->text();
    if (auto* selectable = o.getComponent<engine::Selectable>())
        node["interactable"] = selectable->interactable();
    if (auto* slider = o.getComponent<engine::Slider>()) node["value"] = slider->value();
    if (auto* image = o.getComponent<engine::Image>(); image && !image->activeSprite().empty())
        node["sprite"] = image->activeSprite();
    if (auto* video = o.getComponent<engine::VideoSurface>()) node["videoFrame"] = video->shownFrame();
    node["children"] = nlohmann::ordered_json::array();
    for (size_t i = 0; i < o.childCount(); ++i)
        node["children"].push_back(dumpObject(o.child(i)));
    return node;
}
} // namespace

nlohmann::ordered_json dumpState(const engine::World& world) {
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    for (const engine::Transform* root : world.rootTransforms())
        objects.push_back(dumpObject(root->gameObject()));
    return {{"scene", world.activeSceneName()}, {"objects", std::move(objects)}};
}

} // namespace paw::app
