/*
 * Writes the running game's state as JSON whose keys keep the order they are added in. dumpState
 * walks the world from its root objects and makes one nested node per object, filled from its
 * components and from a single ScreenFacts that knows the paint order. addShareWindow then extends
 * that result: it needs the "objects" list to be there, because it numbers its own parts on from
 * the highest order found in it. addDeviceRecords adds further top-level keys to a given state,
 * and cloudHubState returns a separate record. Absent services mostly show as empty lists or
 * default values.
 */
#include "app/StateDump.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/EventSystem.hpp"
#include "engine/objects/Screen.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/DrawOrder.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/ui/VideoSurface.hpp"
#include "engine/objects/World.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "platform/ads/HeadlessAdScreen.hpp"
#include "platform/cloud/GameService.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/HeadlessDeviceInfo.hpp"
#include "platform/speech/HeadlessTextToSpeech.hpp"
#include "platform/audio/VoiceEffects.hpp"
#include "platform/window/LabelMeasure.hpp"
#include "platform/window/SdlOverlayParts.hpp"
#include "platform/window/SdlShareScreen.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <unordered_map>

namespace paw::app {

namespace {
// Gives "#rrggbbaa". Each channel is clamped first, as a value above 1 could need more than two
// digits; 0.5 becomes 127.5, rounds to 128 and prints as "80".
std::string hexColor(engine::Color c) {
    const auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

// One enabled graphic that is a raycast target is enough. This looks at the object alone: clipping
// is added by ScreenFacts::add, and whether something else lies on top is not considered.
bool takesTouches(const engine::GameObject& o) {
    if (!engine::EventSystem::canReceive(o) || !o.rectTransform()) return false;
    auto graphics = o.getComponents<engine::Graphic>();
    return std::any_of(graphics.begin(), graphics.end(),
                       [](const engine::Graphic* g) { return g->enabled() && g->raycastTarget(); });
}

// Tells whether some enabled component leaves a mark: an image that is neither transparent nor
// empty of fill, a text with more than spaces, a sprite that is not transparent, or a video
// surface whatever it shows. Being covered by another object does not change the answer.
bool drawn(const engine::GameObject& o) {
    for (const auto& c : o.components()) {
        if (!c->enabled()) continue;
        if (auto* image = dynamic_cast<const engine::Image*>(c.get());
            image && image->color().a > 0 && image->fillAmount() > 0)
            return true;
        if (auto* text = dynamic_cast<const engine::Text*>(c.get());
            text && text->color().a > 0 && text->text().find_first_not_of(' ') != std::string::npos)
            return true;
        if (auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(c.get()); sprite && sprite->color().a > 0)
            return true;
        if (dynamic_cast<const engine::VideoSurface*>(c.get())) return true;
    }
    return false;
}

// Where and how an object meets the screen, from its painter's point of view.
class ScreenFacts {
public:
    // The paint order is taken once, here, and an object's number is its position in that list.
    // The world should not change between this and the last add, or the numbers no longer describe
    // it.
    explicit ScreenFacts(engine::World& world) {
        const std::vector<const engine::GameObject*> painted = engine::DrawOrder::objects(world);
        for (size_t i = 0; i < painted.size(); ++i)
            order_.emplace(painted[i], i);
    }

    void add(const engine::GameObject& o, nlohmann::ordered_json& node) {
        // An object switched off, by itself or through a parent, gets no screen facts at all,
        // though dumpObject still lists it and its children.
        if (!o.activeInHierarchy()) return;
        const std::optional<engine::Rect> r = engine::DrawOrder::screenRectOf(o);
        if (!r) return;
        node["rect"] = screenBox(*r);
        // An object outside the paint order has no "order" key, which highestOrder reads as -1.
        if (auto it = order_.find(&o); it != order_.end()) node["order"] = it->second;
        // Under a scroll view that clips, only the part inside the view shows and takes touches.
        const std::optional<engine::Rect> clip = engine::DrawOrder::clipOf(o);
        // An item 100 pixels high with 30 of them inside the view keeps its full height in "rect"
        // and shows 30 in "clip".
        const engine::Rect shown = clip ? engine::DrawOrder::overlap(*r, *clip) : *r;
        if (clip) node["clip"] = screenBox(shown);
        // An overlap without width or height means nothing is on view, so both flags below turn
        // false even for an object that would otherwise draw and take touches.
        const bool visible = shown.width > 0 && shown.height > 0;
        node["drawn"] = drawn(o) && visible;
        node["takesTouches"] = takesTouches(o) && visible;
        if (auto* image = o.getComponent<engine::Image>()) node["color"] = hexColor(image->color());
        // On an object that also has an Image, the renderer's sprite and colour replace the
        // image's, including the sprite name dumpObject wrote before calling this.
        if (auto* sprite = o.getComponent<engine::SpriteRenderer>()) {
            node["sprite"] = sprite->sprite();
            node["color"] = hexColor(sprite->color());
        }
        // The text gets the full rectangle, not the clipped part, so being scrolled half out of
        // view does not change what it is measured against.
        if (auto* text = o.getComponent<engine::Text>()) addText(*text, *r, node);
    }

private:
    // The dump's whole pixels, from the top-left.
    static nlohmann::ordered_json screenBox(const engine::Rect& r) {
        // The engine counts y up from the bottom, so the top edge has to be flipped. On a screen
        // 720 high, a box at y 100 with height 50 reaches up to 150 and is written with a top of
        // 570.
        const float height = static_cast<float>(engine::Screen::height());
        return {std::lround(r.x), std::lround(height - r.yMax()), std::lround(r.width),
                std::lround(r.height)};
    }

    void addText(const engine::Text& text, const engine::Rect& r, nlohmann::ordered_json& node) {
        node["textColor"] = hexColor(text.color());
        node["align"] = static_cast<int>(text.alignment());
        // The key is left out for a transparent outline, so its presence alone tells that there is
        // one.
        if (text.outlineColor().a > 0) node["outline"] = hexColor(text.outlineColor());
        // Measuring needs the scale from the root canvas, so a text outside any canvas has no
        // "textNeeds", and neither has an empty one.
        const engine::Canvas* root = engine::Canvas::rootOf(text.gameObject());
        if (!root || text.text().empty()) return;
        const engine::Vector2 needs = measure_.need(
            text, {r.width, r.height}, engine::DrawOrder::pixelsPerUnit(*text.gameObject().rectTransform(), *root));
        node["textNeeds"] = {static_cast<int>(needs.x), static_cast<int>(needs.y)};
    }

    // One measurer serves all texts of a dump.
    platform::LabelMeasure measure_;
    // The keys are only compared, never followed, and have meaning only while the world keeps its
    // objects.
    std::unordered_map<const engine::GameObject*, size_t> order_;
};

// Makes the node of one object and, by recursion, of everything below it. Apart from the name, the
// active flag and the children, a key appears only where the object has the matching component, so
// a missing key is itself information.
nlohmann::ordered_json dumpObject(const engine::GameObject& o, ScreenFacts& facts) {
    nlohmann::ordered_json node{{"name", o.name()}, {"active", o.activeSelf()}};
    if (auto* text = o.getComponent<engine::Text>()) node["text"] = text->text();
    if (auto* selectable = o.getComponent<engine::Selectable>())
        node["interactable"] = selectable->interactable();
    if (auto* slider = o.getComponent<engine::Slider>()) node["value"] = slider->value();
    if (auto* image = o.getComponent<engine::Image>(); image && !image->activeSprite().empty())
        node["sprite"] = image->activeSprite();
    if (auto* video = o.getComponent<engine::VideoSurface>()) node["videoFrame"] = video->shownFrame();
    // Where a physical piece is in the world, which no screen rectangle says once the camera follows it.
    if (o.getComponent<engine::Rigidbody2D>()) {
        // Written in world units and without z, unlike "rect", which is in screen pixels.
        const engine::Vector3 at = o.transform().position();
        node["position"] = {at.x, at.y};
    }
    // What a moving piece is doing: a mouth talking, a window on its way out.
    if (auto* animator = o.getComponent<engine::Animator>(); animator && o.activeInHierarchy())
        node["animatorState"] = animator->currentStateName();
    facts.add(o, node);
    // The list is there even for an object without children, so a reader can walk the tree without
    // checking for it.
    node["children"] = nlohmann::ordered_json::array();
    for (size_t i = 0; i < o.childCount(); ++i)
        node["children"].push_back(dumpObject(o.child(i), facts));
    return node;
}

// Friend ids and names, in the order they were met.
nlohmann::ordered_json friendsState(const CloudGet* hub) {
    // Without a hub or its dictionary the result is an empty object, not null.
    auto friends = nlohmann::ordered_json::object();
    if (hub && hub->friendsDict)
        for (const auto& entry : *hub->friendsDict)
            friends[entry.first] = entry.second;
    return friends;
}

// Received gifts, pranks and messages waiting by their keys.
nlohmann::ordered_json giftsState(const std::optional<platform::SaveFile::StringIntArrayMap>& held) {
    // Used for gifts and for messages alike; a map that was never received looks the same as an
    // empty one.
    auto gifts = nlohmann::ordered_json::object();
    if (held)
        for (const auto& [key, record] : *held)
            gifts[key] = record;
    return gifts;
}

// SDL counts y down from the top already, so there is no flip here as there is in
// ScreenFacts::screenBox.
nlohmann::ordered_json rectOf(const SDL_FRect& r) {
    return {std::lround(r.x), std::lround(r.y), std::lround(r.w), std::lround(r.h)};
}

// One drawn part of an overlay, in the dump's terms; `order` counts on.
nlohmann::ordered_json overlayPart(std::string_view name, const SDL_FRect& box, engine::Color color,
                                   bool touches, long& order) {
    // The keys are those dumpObject and ScreenFacts::add use, though no game object stands behind
    // the part. The order is taken when the part is built, so callers must build from back to
    // front.
    return {{"name", name},
            {"active", true},
            {"rect", rectOf(box)},
            {"order", order++},
            {"drawn", true},
            {"takesTouches", touches},
            {"color", hexColor(color)},
            {"children", nlohmann::ordered_json::array()}};
}

// Joins with a line break between lines and none at the end, so "a" and "b" become two lines of
// one string.
std::string linesOf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

// The label itself takes no touches; the button or panel around it does. The height needed is the
// line skip times the number of lines, so three lines at a skip of 20 need 60.
nlohmann::ordered_json overlayText(std::string_view name, const platform::SdlShareScreen::Block& block,
                                   engine::Color ink, long& order) {
    return {{"name", name},
            {"active", true},
            {"text", linesOf(block.lines)},
            {"rect", rectOf(block.box)},
            {"order", order++},
            {"drawn", true},
            {"takesTouches", false},
            {"textColor", hexColor(ink)},
            {"align", 4},
            {"textNeeds", {block.width, block.lineSkip * static_cast<int>(block.lines.size())}},
            {"children", nlohmann::ordered_json::array()}};
}

// Accepts a single node or a list of nodes. A list, or a node without "order", counts as -1, so an
// empty scene gives -1 and the next free number is 0.
long highestOrder(const nlohmann::ordered_json& node) {
    long most = node.is_object() ? node.value("order", -1L) : -1L;
    // One branch yields a temporary, so the whole expression is a copy, which the const reference
    // keeps alive through the loop.
    const auto& children = node.is_array() ? node : node.value("children", nlohmann::ordered_json::array());
    for (const auto& child : children)
        most = std::max(most, highestOrder(child));
    return most;
}
} // namespace

// Describes the share window twice: its texts under "shareWindow", and its parts as a made-up
// object in "objects", so that a reader finds its buttons the way it finds the game's own.
void addShareWindow(nlohmann::ordered_json& state, platform::SdlShareScreen& screen) {
    using Screen = platform::SdlShareScreen;
    const std::optional<Screen::Layout> shown = screen.layout();
    const platform::SharedText* offered = screen.offered();
    // Both the text and a layout are needed. Otherwise the key is written as null, which tells a
    // closed window from a state this was never called on.
    if (!offered || !shown) {
        state["shareWindow"] = nullptr;
        return;
    }
    state["shareWindow"] = {{"title", offered->title},
                            {"text", offered->text},
                            {"lines", shown->text.lines},
                            {"copyLabel", linesOf(shown->copyLabel.lines)}};
    // Starting one above the highest puts the window over the whole scene. If the scene ends at
    // 41, the window gets 42, the panel 43, the title 44, the text 45, the copy button 46 with its
    // label 47, and the close button 48 with its label 49.
    long order = highestOrder(state["objects"]) + 1;
    nlohmann::ordered_json window =
        overlayPart("ShareTextWindow", shown->screen, Screen::kShade, true, order);
    // `parts` refers into `window`. Ordered JSON keeps its keys in a vector, so adding a key to
    // `window` while `parts` is in use could leave the reference dangling; the window is moved
    // away only after the last part is in.
    auto& parts = window["children"];
    parts.push_back(overlayPart("Panel", shown->panel, Screen::kPanel, true, order));
    parts.push_back(overlayText("Title", shown->title, Screen::kInk, order));
    parts.push_back(overlayText("Text", shown->text, Screen::kInk, order));
    // The labels are passed by pointer into `shown`, which stays alive for the whole loop, so
    // their lines are not copied.
    for (const auto& [name, box, color, label] :
         {std::tuple{"CopyButton", shown->copy, Screen::kCopyColor, &shown->copyLabel},
          std::tuple{"CloseButton", shown->close, Screen::kCloseColor, &shown->closeLabel}}) {
        nlohmann::ordered_json button = overlayPart(name, box, color, true, order);
        // The same key dumpObject writes for a Selectable, so these buttons read like the game's.
        button["interactable"] = true;
        button["children"].push_back(overlayText("Label", *label, platform::kOverlayLabelInk, order));
        parts.push_back(std::move(button));
    }
    state["objects"].push_back(std::move(window));
}

nlohmann::ordered_json dumpState(engine::World& world) {
    // Built before the walk, so that all objects are numbered from one and the same paint order.
    ScreenFacts facts(world);
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    for (const engine::Transform* root : world.rootTransforms())
        objects.push_back(dumpObject(root->gameObject(), facts));
    return {{"scene", world.activeSceneName()},
            {"screen", {engine::Screen::width(), engine::Screen::height()}},
            {"objects", std::move(objects)}};
}

nlohmann::ordered_json leaderboardRecord(const platform::LeaderboardScreen& screen) {
    using State = platform::LeaderboardScreen::State;
    // Indexed by the state's numeric value, so the names must stand in the order of the enum.
    static constexpr std::array<const char*, 4> kStates{"none", "reading", "shown", "failed"};
    // Stops the build when Failed is no longer the last name's index, as when a state is added
    // before it. Two states changing places would go unnoticed.
    static_assert(static_cast<std::size_t>(State::Failed) + 1 == kStates.size());
    auto scores = nlohmann::ordered_json::array();
    // Only the score of each line is written, in the order the screen lists them.
    for (const platform::LeaderboardLine& line : screen.lines)
        scores.push_back(line.score);
    return {{"showing", screen.showing},
            {"board", screen.board},
            {"state", kStates[static_cast<std::size_t>(screen.state)]},
            {"scores", std::move(scores)}};
}

nlohmann::ordered_json cloudHubState() {
    // The hub and the ReturnInfo may both be null, and the values read through them then have
    // fallbacks. The remaining values are static and are read whether or not a hub exists.
    const CloudGet* hub = CloudGet::instance;
    ReturnInfo* info = ReturnInfo::Instance();
    // Without a hub, "listenerPauseServerCloud" reads false but "haveInternetOnLostFocus" reads
    // true; without a ReturnInfo the waiting rewards read 0.
    return {{"cloudAppNull", *CloudGet::cloudAppNull},
            {"unixTime", *CloudGet::unixTime},
            {"unixTimeGot", *CloudGet::unixTimeGot},
            {"recievedTime", *CloudGet::recievedTime},
            {"dateTimeCloud", CloudGet::dateTimeText(CloudGet::dateTimeCloud)},
            {"analyEnable", *CloudGet::analyEnable},
            {"signInSucces", *CloudGet::signInSucces},
            {"restoreSuccess", *CloudGet::restoreSuccess},
            {"adsNetOneTwo", *CloudGet::adsNetOneTwo},
            {"socialList", *CloudGet::socialList},
            {"friends", friendsState(hub)},
            {"giftsRetrieve", giftsState(*CloudGet::giftsRetrieve)},
            {"messagesRetrieve", giftsState(*CloudGet::messagesRetrieve)},
            {"friendReqID", *CloudGet::friendReqID},
            {"friendReqName", *CloudGet::friendReqName},
            {"deepLinkStatus", *CloudGet::deepLinkStatus},
            {"inviteCheck", *CloudGet::inviteCheck},
            {"friendRewardsWaiting", info ? info->friendsMeter_GetfriendsMeterToClaim_Int() : 0},
            {"listenerPauseServerCloud", hub && hub->listenerPauseServerCloud},
            {"haveInternetOnLostFocus", !hub || hub->haveInternetOnLostFocus},
            {"hasInviteForWalk", *CloudGet::hasInviteForWalk},
            {"walkInvitations", CloudGet::walkHostsInvitors->size()},
            {"partyMembers", CloudGet::partyMembers->size()},
            {"connectionWorkRuns", *CloudGet::connectionWorkRuns}};
}

// Each list is written even when its service is absent, so an empty list can mean either "nothing
// happened" or "no such service". Only "leaderboard" is left out altogether.
void addDeviceRecords(nlohmann::ordered_json& state, const platform::Device& device,
                      const platform::HeadlessAdScreen& ads) {
    auto spoken = nlohmann::ordered_json::array();
    // Only the headless speech keeps this record; with another kind, or none, the cast gives null
    // and the list stays empty. A line spoken without a voice gets an empty voice name.
    if (const auto* speech = dynamic_cast<const platform::HeadlessTextToSpeech*>(device.speech.get()))
        for (const auto& line : speech->spoken())
            spoken.push_back({{"text", line.text},
                              {"voice", line.voice ? line.voice->name : ""},
                              {"rate", line.rate},
                              {"pitch", line.pitch},
                              {"volume", line.volume}});
    state["spoken"] = std::move(spoken);
    auto sounds = nlohmann::ordered_json::array();
    // The mixer's history is listed by clip name alone, in its own order and with repeats kept.
    if (device.audio)
        for (const auto& play : device.audio->mixer().history())
            sounds.push_back(play.clip);
    state["soundsPlayed"] = std::move(sounds);
    auto mixer = nlohmann::ordered_json::object();
    if (device.audio) {
        const platform::AudioMixer& levels = device.audio->mixer();
        // A parameter the mixer has no value for is skipped, so it cannot be mistaken for one set
        // to 0.
        const auto add = [&](std::string_view name) {
            if (const auto value = levels.parameter(name)) mixer[std::string(name)] = *value;
        };
        add(platform::AudioMixer::kMasterVolume);
        for (std::string_view name : platform::VoiceEffects::kNames)
            add(name);
    }
    state["mixer"] = std::move(mixer);
    auto shared = nlohmann::ordered_json::array();
    auto sharedTexts = nlohmann::ordered_json::array();
    auto links = nlohmann::ordered_json::array();
    // As with speech, files, texts and links are recorded only by the headless device.
    if (const auto* info = dynamic_cast<const platform::HeadlessDeviceInfo*>(device.info.get())) {
        // Folders are dropped, so the dump does not depend on where the run keeps its data.
        for (const auto& file : info->sharedFiles())
            shared.push_back(file.filename().string());
        for (const auto& text : info->sharedTexts())
            sharedTexts.push_back({{"title", text.title}, {"text", text.text}});
        for (const auto& link : info->openedLinks())
            links.push_back(link);
    }
    state["shared"] = std::move(shared);
    state["sharedTexts"] = std::move(sharedTexts);
    state["openedLinks"] = std::move(links);
    auto reminders = nlohmann::ordered_json::array();
    if (device.notifications)
        for (const auto& e : device.notifications->entries())
            reminders.push_back({{"id", e.id},
                                 {"title", e.notification.title},
                                 {"fireUtcMilliseconds", e.notification.fireUtcMilliseconds},
                                 {"displayed", e.displayed}});
    state["notifications"] = std::move(reminders);
    auto shown = nlohmann::ordered_json::array();
    for (const auto& ad : ads.shown())
        shown.push_back({{"network", ad.network}, {"caption", ad.caption}, {"rewarded", ad.rewarded}});
    // Each change of the output volume becomes a pair of time and volume, stored beside the ads
    // that were shown.
    auto volume = nlohmann::ordered_json::array();
    if (device.audio)
        for (const auto& change : device.audio->mixer().outputVolumeHistory())
            volume.push_back({change.time, change.volume});
    state["ads"] = {{"shown", std::move(shown)}, {"outputVolume", std::move(volume)}};
    // A missing key here means there is no cloud, while a board that was never opened still has
    // its record.
    if (device.cloud)
        state["leaderboard"] = leaderboardRecord(device.cloud->gameService().leaderboardScreen());
}

} // namespace paw::app
