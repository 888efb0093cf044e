#pragma once

#include "engine/math/Math.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

#include <array>

namespace paw::engine {
class Text;
}

namespace paw {

// An earlier lobby carousel of four vehicles that slide in and out on their animators.
class VehicleChange : public engine::Component {
public:
    static constexpr int vehicles = 4;

    // ---- set in the scene ----
    std::array<engine::Ref<engine::GameObject>, vehicles> Vehicle; // vehicles 1 to 4
    engine::Ref<engine::GameObject> leftButton, rightButton;
    engine::Ref<engine::Text> vehicleText;

    int CurrentVehicle = 1;
    engine::Vector3 firstPosition;

    void start() override;
    void update() override;

    void ClickRightButton();
    void ClickLeftButton();
    // The makers' check of the first vehicle's slide.
    void onTestControl();

private:
    engine::GameObject* vehicle(int n) const;
    void setBools(int n, bool right, bool left);
    void showNumber(int n);
};

} // namespace paw
