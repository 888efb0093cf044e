#include "app/StateDump.hpp"

#include "engine/ui/Image.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/ui/VideoSurface.hpp"
#include "engine/objects/World.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/HeadlessDeviceInfo.hpp"
#include "platform/speech/HeadlessTextToSpeech.hpp"
#include "platform/audio/VoiceEffects.hpp"

namespace paw::app {

namespace {
nlohmann::ordered_json dumpObject(const engine::GameObject& o) {
    nlohmann::ordered_json node{{"name", o.name()}, {"active", o.activeSelf()}};
    if (auto* text = o.getComponent<engine::Text>()) node["text"] = text->text();
    if (auto* selectable = o.getComponent<engine::Selectable>())
        node["interactable"] = selectable->interactable();
    if (auto* slider = o.getComponent<engine::Slider>()) node["value"] = slider->value();
    if (auto* image = o.getComponent<engine::Image>()) {
        if (!image->activeSprite().empty()) node["sprite"] = image->activeSprite();
        // Only the exception is written, so that the usual dump stays short.
        if (!image->raycastTarget()) node["takesTouches"] = false;
    }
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

void addDeviceRecords(nlohmann::ordered_json& state, const platform::Device& device) {
    auto spoken = nlohmann::ordered_json::array();
    if (const auto* speech = dynamic_cast<const platform::HeadlessTextToSpeech*>(device.speech.get()))
        for (const auto& line : speech->spoken())
            spoken.push_back({{"text", line.text},
                              {"voice", line.voice ? line.voice->name : ""},
                              {"rate", line.rate},
                              {"pitch", line.pitch},
                              {"volume", line.volume}});
    state["spoken"] = std::move(spoken);
    auto sounds = nlohmann::ordered_json::array();
    if (device.audio)
        for (const auto& play : device.audio->mixer().history())
            sounds.push_back(play.clip);
    state["soundsPlayed"] = std::move(sounds);
    auto mixer = nlohmann::ordered_json::object();
    if (device.audio) {
        const platform::AudioMixer& levels = device.audio->mixer();
        const auto add = [&](std::string_view name) {
            if (const auto value = levels.parameter(name)) mixer[std::string(name)] = *value;
        };
        add(platform::AudioMixer::kMasterVolume);
        for (std::string_view name : platform::VoiceEffects::kNames)
            add(name);
    }
    state["mixer"] = std::move(mixer);
    auto shared = nlohmann::ordered_json::array();
    if (const auto* info = dynamic_cast<const platform::HeadlessDeviceInfo*>(device.info.get()))
        for (const auto& file : info->sharedFiles())
            shared.push_back(file.filename().string());
    state["shared"] = std::move(shared);
    auto reminders = nlohmann::ordered_json::array();
    if (device.notifications)
        for (const auto& e : device.notifications->entries())
            reminders.push_back({{"id", e.id},
                                 {"title", e.notification.title},
                                 {"fireUtcMilliseconds", e.notification.fireUtcMilliseconds},
                                 {"displayed", e.displayed}});
    state["notifications"] = std::move(reminders);
}

} // namespace paw::app
