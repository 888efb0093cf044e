// Any bytes typed into the talk box: through the input's text edge, the pet's keyword replies and
// the rich-text layout of what the cloud then shows, never a crash; what reaches the talk is valid
// UTF-8, and escaped typing lays out as typed.
#include "app/HeadlessGame.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/math/Utf8.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Input.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Text.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/talk/speakerCrossPlatform.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "platform/window/RichText.hpp"
#include "platform/window/TextLayout.hpp"

#include <spdlog/spdlog.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The talk and its speaker sit on one object and point at each other, so both links must be set
// before a frame runs. The cloud's text and the woof sound hang below the same object and share
// its lifetime.
struct Talk {
    paw::app::HeadlessGame game{{.dataDir = std::filesystem::temp_directory_path() / "talk-text-fuzz"}};
    paw::DogReactsToTalk* talk = nullptr;

    Talk() {
        game.world().loadScene(0);
        paw::engine::GameObject& object = game.world().createObject("DogReactsToTalk");
        // The pointers wired below are kept for the whole process, so the object must outlast a
        // scene load.
        game.world().dontDestroyOnLoad(object);
        talk = &object.addComponent<paw::DogReactsToTalk>();
        auto& speaker = object.addComponent<paw::speakerCrossPlatform>();
        talk->speakCrossPlatform = &speaker;
        speaker.dogReactsTalkScript = talk;
        talk->dogSayCloudAnimator = &object.addComponent<paw::engine::Animator>(
            paw::engine::AnimatorController::Builder().state("idle", 1, true).build());
        talk->dogSayTextObject =
            &game.world().createUIObject("DogSayText", &object.transform()).addComponent<paw::engine::Text>();
        auto& woof = game.world()
                         .createObject("woofyPlay", &object.transform())
                         .addComponent<paw::platform::AudioSourceComponent>();
        talk->woofyPlay = &woof;
        speaker.dogyWoofSfx = &woof;
        game.frame();
    }
};

// Eight pixels a character: the layout's arithmetic, not a font's, is under test.
int measure(std::string_view text, const paw::platform::TextStyle&) {
    // Counts characters, not bytes: a two-byte "é" is 8 wide, and the 160 of layOut() has room for
    // 20 characters.
    return static_cast<int>(paw::engine::utf8Characters(text)) * 8;
}

void layOut(std::string_view text) {
    const auto lines = paw::platform::TextLayout::lay(paw::platform::RichText::parse(text), 160, measure);
    for (const auto& line : lines)
        if (line.width < 0) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built on the first call and kept for the process, so the pet's state carries over from one
    // input to the next.
    static Talk* talk = [] {
        spdlog::set_level(spdlog::level::off);
        return new Talk;
    }();
    paw::engine::Input input;
    input.openKeyboard("");
    paw::engine::InputEvent typed{.kind = paw::engine::InputEvent::Kind::Text};
    // Assigned with its length, so zero bytes inside the input are kept.
    typed.key.assign(reinterpret_cast<const char*>(data), size);
    input.push(typed);
    input.beginFrame();
    const std::string text = input.keyboard().text;
    // validUtf8() returns its argument unchanged only when that is already valid, so a difference
    // means bad bytes got past the input.
    if (paw::engine::validUtf8(text) != text) std::abort();

    std::string shown;
    // Parsing may split the text into several runs, so they are joined before comparing. A typed
    // "<b>" must come back as those three characters, not vanish as a tag.
    for (const auto& run : paw::platform::RichText::parse(paw::platform::RichText::escape(text)))
        shown += run.text;
    if (shown != text) std::abort();
    // Not escaped here, so typed tags reach the layout as markup.
    layOut(text);

    talk->talk->textFromWriteReact(text);
    talk->game.frame();
    // Read after the frame, so the layout gets whatever the cloud holds once the reply has been
    // made.
    layOut(talk->talk->dogSayTextObject->text());
    return 0;
}
