#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <array>
#include <string>
#include <string_view>

namespace paw::engine {
class Text;
}

namespace paw {

class VehicleUpgradeLogic;

// The lobby's vehicle carousel: the shown vehicle becomes the active one.
class ChangeVehicleScript : public engine::Component {
public:
    // Preference: the last active vehicle.
    static constexpr std::string_view vehiclePref = "Vehicle";

    // ---- set in the scene ----
    engine::Ref<engine::GameObject> btnLeft, btnRight, PlayButton, lockedVehicleText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<VehicleUpgradeLogic> upgrade;
    std::array<engine::Ref<engine::GameObject>, 5> lobbyVehicles;

    int CountVehicle = 1;
    std::string NameV;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void ChangeVehicleLogic();
    void rightClick();
    void leftClick();
    void setLockedText();

private:
    void showVehicle(int vehicle);
};

} // namespace paw
