/*
 * Shows one picture with its stars, and on a press stores the picture as the chosen level and
 * opens the difficulty panel. The image is registered in the shared picture store under a name
 * made from levelID, and removed again on destruction.
 */
#include "game/minigames/jigsaw/LevelSelect.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/minigames/GAME.hpp"
#include "game/minigames/jigsaw/MenuButton.hpp"
#include "game/minigames/jigsaw/Settings.hpp"
#include "platform/window/PictureSprites.hpp"

namespace paw {

// Level 3 gives the prefix followed by "jigsaw/level/3". Registering and removing both build this
// name, so levelID must not change after start.
std::string LevelSelect::pictureName() const {
    return std::string(platform::PictureSprites::prefix) + "jigsaw/level/" + std::to_string(levelID);
}

void LevelSelect::start() {
    if (!settings) settings = Settings::Instance();
    if (!settings) return;
    if (ImgLevel && levelID >= 0 && static_cast<size_t>(levelID) < settings->SpriteLevels.size()) {
        const PuzzleSprite& picture = settings->SpriteLevels[static_cast<size_t>(levelID)];
        if (picture) {
            device::pictures().put(pictureName(), picture.copy(), platform::PictureSprites::Filter::Bilinear);
            ImgLevel->setSprite(pictureName());
            shown_ = true;
        }
    }
    // The star's index serves as the difficulty number in the score lookup.
    for (size_t c = 0; c < Star.size(); ++c)
        if (Star[c]) Star[c]->setActive(settings->LoadScore(static_cast<int>(c), levelID));
    jigsaw::bindMenuButton(GoButton.get(), *this, [this] { go(); });
}

void LevelSelect::onDestroy() {
    // Only an entry that registered a picture removes one.
    if (shown_) device::pictures().remove(pictureName());
}

void LevelSelect::go() {
    // The difficulty is cleared until the player picks one from the list; Logo reads none as a
    // reason to show the pictures.
    settings->SetComplexity(static_cast<int>(Complexity::none));
    settings->SetLevel(levelID);
    if (PanelComplexity)
        if (engine::GameObject* panel = PanelComplexity->parent()) panel->setActive(true);
}

} // namespace paw
