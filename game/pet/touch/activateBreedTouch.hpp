#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Collider2D;
class GameObject;
} // namespace paw::engine

namespace paw {

class bodyTouchGeneral;
class SwitchHousesLogic;

// The touch rig over the pet video: which breed's head and body colliders are live (normal, garden,
// sleep or none), and the collisions they must not have with the sponsor crate.
class activateBreedTouch : public engine::Component {
public:
    static constexpr int gardenRoom = 7;
    static constexpr float narrowScreenRatio = 1.4f;
    static constexpr float narrowScale = 0.75f;

    // ---- set in the scene ----
    engine::Ref<engine::GameObject> Sponsorship_NOFF, sponsorCrateImgA;
    engine::Ref<bodyTouchGeneral> bodyTouchGeneralS;
    engine::Ref<SwitchHousesLogic> switchHouseLogicS;
    engine::Ref<engine::GameObject> BorderCollie, ShibaInu;
    engine::Ref<engine::GameObject> BorderCollie_G, ShibaInu_G;
    engine::Ref<engine::GameObject> sleepGeneral;
    float x = 0, y = 0;

    void requiredReferences(engine::RequiredReferences& needs) const override {
        needs.need("bodyTouchGeneralS", bodyTouchGeneralS);
    }
    void start() override;
    void onEnable() override;

    void touchForGarden();
    void enableTouchForSleep();
    void disableTouchForSleep();
    void disableAllTouch();
    void disableTuchForGarden();
    void backToNormalTouch();

    engine::Collider2D* bodyColiderGet() const;
    engine::Collider2D* headColiderGet() const;
    engine::GameObject* getGardenTouchObject() const;

    void enableColiderForToyzRandomDogPlay() { setCollidersEnabled(true); }
    void disableColiderForToyzRandomDogPlay() { setCollidersEnabled(false); }
    void sponsorshipSafetyCollidersIgnoreSet();
    void sponsorshipSafetyCollidersIgnoreSetSwitchHouses();
    void callThisOnPuzzleActivate();
    float checkScreenRatio() const { return x / y; }
    void setpoopShakeBool() {}

private:
    engine::GameObject* breedModel() const;
    engine::Collider2D* modelCollider(int child) const;
    void setCollidersEnabled(bool on);
    void setTracker(bool on);
};

} // namespace paw
