#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "game/core/lifecycle/DayKeys.hpp"

#include <string>
#include <string_view>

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
    engine::Ref<engine::GameObject> envelopeShowWorld;
    engine::Ref<engine::GameObject> DownloadPuzzle_NOFF;
    engine::Ref<ClipBoardLogic> clipBoardLogicS;
    engine::Ref<translateAcitivtesList> translateAcitivtesListS;
    engine::Ref<statsLogic> statsLogicS;
    engine::Ref<DogReactsToTalk> dogReactsToTalk;
    std::string currentDay;
    std::string savedDay;

    void requiredReferences(engine::RequiredReferences& needs) const override;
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
