#pragma once

#include "engine/Component.hpp"
#include "engine/Ref.hpp"

#include <string>
#include <string_view>

namespace paw::keys {
inline constexpr std::string_view savedDayOnceDoCode = "savedDayOnceDoCode";
inline constexpr std::string_view savedDayOnceDoCodePerPet = "savedDayOnceDoCodePerPet"; // + breed
inline constexpr std::string_view randomDone = "randomDone";
inline constexpr std::string_view sheepFail = "sheepFail";
inline constexpr std::string_view clawGamePlay = "clawGamePlay";
inline constexpr std::string_view snackError = "snackError";
inline constexpr std::string_view savedDayPuzzleCheck = "savedDayPuzzleCheck";
inline constexpr std::string_view worldMessageChecked = "worldMessageChecked";
inline constexpr std::string_view obletnica = "obletnica"; // preference, + breed: days played
inline constexpr std::string_view fullStats = "fullStats"; // + breed
inline constexpr std::string_view FBshown = "FBshown";
inline constexpr std::string_view haveNewMessage = "haveNewMessage";
} // namespace paw::keys

namespace paw {

class ClipBoardLogic;
class DogReactsToTalk;
class RandomEventsLogic;
class statsLogic;
class SwitchHousesLogic;
class translateAcitivtesList;

// The home's once-a-day checks, at its creation and at each resume: the game-wide reset on a
// new local date, and the current pet's reset on a new date for that pet.
class OnceAdayCodeRunLocal : public engine::Component {
public:
    engine::Ref<SwitchHousesLogic> switchHousesLogicS;
    engine::Ref<RandomEventsLogic> randomEventsLogicS;
    engine::GameObject* envelopeShowWorld = nullptr;
    engine::GameObject* DownloadPuzzle_NOFF = nullptr;
    engine::Ref<ClipBoardLogic> clipBoardLogicS;
    engine::Ref<translateAcitivtesList> translateAcitivtesListS;
    engine::Ref<statsLogic> statsLogicS;
    engine::Ref<DogReactsToTalk> dogReactsToTalk;
    std::string currentDay;
    std::string savedDay;

    void awake() override;
    void onApplicationPause(bool paused) override;

    void checkAndDo();
    void onNotEqualDayCodeTogether();
    void resetEverythingForCurrentPet(const std::string& breed);
    void checkAndDoServerStuff();
    void puzzleAndMessageCheck();
    void showWorldMessage();

private:
    void sendDayEventOnce(int days);
};

} // namespace paw
