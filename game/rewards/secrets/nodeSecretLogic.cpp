/*
 * Tints a map node by its saved state and tells a tap from a drag by how far the map's content
 * moved between press and release. A tap records the node's number, then opens one of two windows.
 */
#include "game/rewards/secrets/nodeSecretLogic.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/objects/Transform.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/minigames/buySecretLogic.hpp"

#include <cmath>
#include <string>

namespace paw {

namespace {
// Secret 1 is open to everyone from the start.
constexpr int kAlwaysOpen = 1;
} // namespace

bool nodeSecretLogic::unlocked() const {
    if (number == kAlwaysOpen) return true;
    ReturnInfo* info = ReturnInfo::Instance();
    return info && info->getSecretStateA(std::to_string(number)) != 0;
}

float nodeSecretLogic::contentX() const {
    return recty ? std::abs(recty->position().x) : 0;
}

void nodeSecretLogic::callThisToCheckNodeOnBuy() {
    if (Imagy) Imagy->setColor(unlocked() ? engine::Color::white() : lockedTint);
}

void nodeSecretLogic::onPointerDown(const engine::PointerEvent&) {
    yDown = contentX();
}

void nodeSecretLogic::onPointerUp(const engine::PointerEvent&) {
    yUp = contentX();
    // Content moving from 300 to 305 is a tap, to 320 a drag. Without recty both readings are 0,
    // so each release counts as a tap.
    if (std::abs(yDown - yUp) < dragLimit) onCLickNode();
}

void nodeSecretLogic::onCLickNode() {
    // Stored before a window activates, so code run by the activation can already read it.
    buySecretLogic::selectedNode = number;
    ReturnInfo* info = ReturnInfo::Instance();
    const bool open = number == kAlwaysOpen || (info && info->getSecretStateA(std::to_string(number)) == 1);
    if (engine::GameObject* window = open ? windowShowSecret.get() : youCanBuyOrTry.get())
        window->setActive(true);
}

} // namespace paw
