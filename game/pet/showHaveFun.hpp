#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <vector>

namespace paw::engine {
class ParticleSystem;
}

namespace paw {

class DogPlayLogic;
class statsLogic;

// Turns play into fun: while the pet is petted, a toy is handled or a snack was eaten, the fun
// particles run over the pet and the fun need rises at timed steps; toys now and then bring a trick.
class showHaveFun : public engine::Component {
public:
    static constexpr float pettingFunSeconds = 7;
    static constexpr float snackFunSeconds = 3;
    static constexpr float trickPauseSeconds = 3;
    static constexpr float toyLineDelay = 0.2f;

    // ---- set in the scene ----
    engine::Ref<DogPlayLogic> dogPlayLogicS;
    engine::Ref<engine::ParticleSystem> particlesFunA, particlesFunB;
    engine::Ref<statsLogic> statsLogicS;
    int addFunEverySeconds = 4;
    int intervalToStopCount = 15;

    float countTime = 0, countTimeOnStart = 0, actualTimeCalc = 0;
    bool startCount = false;
    int countTimesFun = 0;
    bool reseted = false;
    bool onceOnTouch = false;
    std::vector<int> toyzArray;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void lateUpdate() override;

    void onHaveFunStartPetting();
    void onHaveFunStopPetting();
    void onHaveFunStart(int toyID);
    void onGetSnackShowFun();
    void funUpPetting();
    void randomReactionFun();
    void restartReactionPosssibility() { onceOnTouch = false; }
    void delayStopFun();
    void setBoolToCountFun() { startCount = true; }
    // The emitters run while any fun source is on.
    bool emitting() const;

private:
    void setEmission(bool on);
};

} // namespace paw
