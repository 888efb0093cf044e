// However the desktop game ends, it pauses first as a phone does, so what the player did since the
// last save is on disk at the next start.
#include "app/StopSignals.hpp"
#include "tests/support/ScriptedRun.hpp"

#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "game/care/kitchen/countFood.hpp"
#include "game/care/kitchen/foodLogic.hpp"
#include "game/care/kitchen/kitchenLogic.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/shop/shelf/SelectItemsLogic.hpp"
#include "platform/save/SaveFile.hpp"
#include "platform/window/SdlInput.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <sstream>

namespace paw::test {
namespace {

// Food's place in the pet's array of needs, and in the saved map of them that is read after the
// relaunch.
constexpr int kFood = 1;
constexpr int kMealItem = 60;
constexpr int kStockBefore = 5;
// The scripted quit has to fall after the meal below is over, or the run would end in the middle
// of it.
constexpr double kQuitAt = 40;
// Far beyond the half minute that untilFinished allows, so this quit can't be what ends the run.
constexpr double kLateQuitAt = 600;

enum class Way { WindowClose, SigTerm, ScriptQuit, EndOfRun };

// Raises a second SIGTERM while the pause that the first one brought is saving.
class SignalDuringPause : public engine::Component {
public:
    // raise() returns only once the handler has run, so the second signal lands inside the pause
    // itself. The call with paused false raises nothing.
    void onApplicationPause(bool paused) override {
        if (paused) ::raise(SIGTERM);
    }
};

struct QuitSaves : ::testing::TestWithParam<Way> {
    std::string script() const {
        // A headless script ends after its last action: the other ways end the run before this quit.
        const double quitAt = GetParam() == Way::ScriptQuit ? kQuitAt : kLateQuitAt;
        return firstRunGateScript() + "at " + std::to_string(quitAt) + " quit\n";
    }
    // Stops early if the run finishes, as elapsed() might then never reach the end time and the
    // loop would not stop.
    void advance(ScriptedRun& run, double seconds) {
        const double end = run.runner().elapsed() + seconds;
        while (!run.runner().finished() && run.runner().elapsed() < end)
            run.runner().frame();
    }
    // Frames until the run ends by itself, within half a minute.
    void untilFinished(ScriptedRun& run) {
        // 1800 frames are 30 seconds at 60 a second. The limit turns a run that never ends into a
        // failed expectation instead of a hang.
        for (int i = 0; i < 1800 && !run.runner().finished(); ++i)
            run.runner().frame();
        EXPECT_TRUE(run.runner().finished());
    }
};

// Plays a meal so that the game holds numbers the save does not, ends the run in the way under
// test, then compares the next start's save with those numbers.
TEST_P(QuitSaves, TheNextStartHoldsTheStockAndTheNeedsOfTheFinishedMeal) {
    ScriptedRun run(script());
    run.pastTheTutorial();
    run.saveFile().saveIntIntMap(keys::itemStock, {{kMealItem, kStockBefore}});
    advance(run, ScriptedRun::homeIdleAt);
    engine::World& world = run.runner().game().world();
    auto* kitchen = world.findObjectOfType<kitchenLogic>();
    ASSERT_NE(kitchen, nullptr);

    // A meal of two items, eaten to its end.
    kitchen->onFoodBtnClick();
    // The extra 0.05 seconds carry the run past the delayed call, after which the item selection
    // must exist.
    advance(run, kitchen->delayToCall + 0.05);
    ASSERT_NE(kitchen->selectItemsLogic.get(), nullptr);
    // Two clicks use two items, so the stock of 5 must come down to 3.
    for (int i = 0; i < 2; ++i)
        kitchen->selectItemsLogic->onItemClick();
    // One piece serves for the whole meal: its collider is handed straight to the counter
    // mealPieces times, so nothing has to fall or touch.
    engine::GameObject& piece = world.createObject("foodDrop");
    piece.setTag("foodDrop");
    piece.transform().setPosition({100, 100, 0});
    auto& body = piece.addComponent<engine::CircleCollider2D>();
    countFood& counter = *kitchen->foodLogicS->countFoodS;
    for (int i = 0; i < countFood::mealPieces; ++i)
        counter.onTriggerEnter2D(body);
    ASSERT_TRUE(kitchen->gameStopFood);
    // Plain copies of the live values, which stay usable after the relaunch.
    const int stock = ReturnInfo::Instance()->itemStockGet(kMealItem);
    const int food = BetweenScenesSave::Instance()->statsPet[kFood];
    ASSERT_EQ(stock, kStockBefore - 2);
    const std::string needsKey = keys::forBreed(keys::statsOfPet, ReturnInfo::getBreed);
    // Without this check the test could pass on an earlier save, even if quitting wrote no stock
    // at all.
    ASSERT_NE(run.saveFile().loadIntIntMap(keys::itemStock)[kMealItem], stock) << "nothing saved it yet";

    switch (GetParam()) {
    case Way::WindowClose: {
        // No frame runs after this event, so handling it must by itself both save and ask for the
        // quit.
        platform::SdlInput input(world);
        SDL_Event close{};
        close.type = SDL_WINDOWEVENT;
        close.window.event = SDL_WINDOWEVENT_CLOSE;
        input.handle(close);
        break;
    }
    case Way::SigTerm:
        // Added before the first signal so that it is in the world when the pause comes. With the
        // default action, the second SIGTERM would kill the test process.
        world.createObject("SecondSignal").addComponent<SignalDuringPause>();
        ::raise(SIGTERM);
        untilFinished(run);
        EXPECT_TRUE(app::stopSignalled());
        break;
    case Way::ScriptQuit:
        untilFinished(run);
        // Ending before second 41 shows that the quit at 40 did it.
        EXPECT_LT(run.runner().elapsed(), kQuitAt + 1);
        break;
    case Way::EndOfRun: {
        std::ostringstream ignored;
        // Called directly with no further frame, so the saving has to happen within finish().
        run.runner().finish(ignored);
        break;
    }
    }
    // Whichever way was taken, the world must have been asked to quit before the relaunch is worth
    // comparing.
    ASSERT_TRUE(world.quitRequested());

    run.relaunch("", std::nullopt);
    auto saved = run.saveFile().loadIntIntMap(keys::itemStock);
    EXPECT_EQ(saved[kMealItem], stock);
    EXPECT_EQ(run.saveFile().loadIntIntMap(needsKey)[kFood], food);
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, QuitSaves,
                         ::testing::Values(Way::WindowClose, Way::SigTerm, Way::ScriptQuit, Way::EndOfRun),
                         [](const ::testing::TestParamInfo<Way>& info) {
                             switch (info.param) {
                             case Way::WindowClose:
                                 return "WindowClose";
                             case Way::SigTerm:
                                 return "SigTermTwice";
                             case Way::ScriptQuit:
                                 return "ScriptQuit";
                             case Way::EndOfRun:
                                 return "EndOfRun";
                             }
                             // Each way returns its name above; this only gives the lambda a
                             // result after the switch.
                             return "";
                         });

} // namespace
} // namespace paw::test
