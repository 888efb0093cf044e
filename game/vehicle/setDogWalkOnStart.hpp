#pragma once

#include "engine/math/Math.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// The seat of a vehicle: it shows the current breed's pet on it, placed and tilted as it rides.
class setDogWalkOnStart : public engine::Component {
public:
    static constexpr float firstBreedTilt = -2, secondBreedTilt = 2;

    // ---- set in the scene ----
    engine::Ref<engine::GameObject> dog1; // the first breed's pet
    engine::Ref<engine::GameObject> dog2; // the second breed's
    bool isLobby = false;
    bool offsetDoggo = false;
    float offsetX = 0, offsetY = 0;
    float Bramzo_offsetX = 0, Bramzo_offsetY = 0; // the second breed's in the lobby placement
    bool setBramzoDefault = false;

    void start() override;
    // Seats the current pet again, after the lobby changed the vehicle shown.
    void callThisOnChange();

private:
    void seatOnRide(engine::GameObject& dog);
    void seatInLobby(engine::GameObject& dog, engine::Vector2 offset, float tilt);
    void seatSecondBreedInLobby();
};

} // namespace paw
