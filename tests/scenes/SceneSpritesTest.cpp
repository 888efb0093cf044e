#include "tests/game/guide/FirstDayScript.hpp"
#include "tests/scenes/PictureNames.hpp"
#include "tests/support/TestGame.hpp"

#include "engine/objects/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "platform/device/Clock.hpp"
#include "platform/window/PictureSprites.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

namespace paw::test {
namespace {

// Every sprite name the scene's objects set, shown or not, with the size of its box for the table.
void collect(const engine::World& world, std::map<std::string, std::string>& names) {
    world.forEachObject([&](engine::GameObject& o) {
        std::ostringstream size;
        if (auto* rect = o.rectTransform())
            size << std::lround(rect->rect().width) << 'x' << std::lround(rect->rect().height);
        const auto add = [&](const std::string& name) {
            // The game's own pictures (photos, captured screens) are made while it runs.
            if (!name.empty() && !platform::PictureSprites::isPictureName(name)) names.emplace(name, size.str());
        };
        if (auto* image = o.getComponent<engine::Image>()) {
            add(image->sprite());
            add(image->overrideSprite());
        }
        if (auto* sprite = o.getComponent<engine::SpriteRenderer>()) add(sprite->sprite());
    });
}

std::string withoutPicture(const std::map<std::string, std::string>& names) {
    std::string missing;
    for (const auto& [name, size] : names)
        if (!hasPicture(name)) missing += "  " + name + " (" + size + ")\n";
    return missing;
}

// Each scene the game registers, built and given its first seconds, as a new player and as one past
// the tutorial: every sprite it names has its picture.
TEST(SceneSprites, EverySpriteNameOfEveryBuildableSceneHasAPicture) {
    std::map<std::string, std::string> names;
    for (bool newPlayer : {true, false}) {
        for (int i = 0;; ++i) {
            TestGame game;
            const std::string scene = game.world().sceneName(i);
            if (scene.empty()) break;
            if (newPlayer) {
                game.tutDoneAtHome = 0;
            } else {
                game.setReturningPlayer(12);
            }
            game.loadScene(scene);
            collect(game.world(), names);
            game.advance(3);
            collect(game.world(), names);
        }
    }
    EXPECT_GT(names.size(), 0u);
    const std::string missing = withoutPicture(names);
    EXPECT_TRUE(missing.empty()) << "sprite names with no row in scenes/common/Pictures.table:\n" << missing;
}

// The sprites the game sets while it plays (the guide's looks, the action button's, the windows the
// home opens, the memories): the whole first day, looked at every two seconds.
TEST(SceneSprites, EverySpriteNameOfTheFirstDayHasAPicture) {
    ScriptedRun run{firstDayScript(), platform::Clock::parseUtc(firstDayClock)};
    std::map<std::string, std::string> names;
    for (int at = 2; at <= firstDayEnds; at += 2) {
        run.runUntil(at);
        collect(run.world(), names);
    }
    EXPECT_GT(names.size(), 20u);
    const std::string missing = withoutPicture(names);
    EXPECT_TRUE(missing.empty()) << "sprite names with no row in scenes/common/Pictures.table:\n" << missing;
}

} // namespace
} // namespace paw::test
