#pragma once

#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/World.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace paw::test {

// An overlay canvas "Canvas" with a button in the middle of the screen, labelled by a child
// "Label" holding the button's name as its text.
inline engine::Button& addButtonCanvas(engine::World& world, const std::string& buttonName) {
    auto& canvas = world.createUIObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    auto& button = world.createUIObject(buttonName, &canvas.transform());
    button.addComponent<engine::Image>();
    auto& label = world.createUIObject("Label", &button.transform());
    label.addComponent<engine::Text>().setText(buttonName);
    return button.addComponent<engine::Button>();
}

// Writes down, frame by frame, the input the game saw.
struct InputRecorder : engine::Component {
    struct Seen {
        std::int64_t frame;
        std::string what;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;

    void update() override {
        const engine::Input& in = world().input();
        const auto frame = engine::Time::frameCount();
        if (in.getMouseButtonDown(0)) seen.push_back({frame, "press"});
        if (in.getMouseButtonUp(0)) seen.push_back({frame, "release"});
        for (const char* key : {"escape", "space"}) {
            if (in.getKeyDown(key)) seen.push_back({frame, std::string("down ") + key});
            if (in.getKeyUp(key)) seen.push_back({frame, std::string("up ") + key});
        }
        if (!in.inputString().empty()) seen.push_back({frame, "text " + in.inputString()});
    }
};

} // namespace paw::test
