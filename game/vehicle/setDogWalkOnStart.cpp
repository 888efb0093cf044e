/*
 * Reads the current breed from ReturnInfo and shows the matching pet as a child of this seat. On a
 * ride, seatOnRide can place it at fixed coordinates; in the lobby, or when offsetDoggo is set,
 * callThisOnChange places it relative to the seat and tilts it. With setBramzoDefault the second
 * pet is used whatever the breed.
 */
#include "game/vehicle/setDogWalkOnStart.hpp"

#include "engine/objects/Transform.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/core/hub/ReturnInfo.hpp"

namespace paw {

namespace {
constexpr std::string_view kFirstBreed = "bordercolli", kSecondBreed = "shibainu";
} // namespace

void setDogWalkOnStart::start() {
    if (isLobby) {
        callThisOnChange();
        return;
    }
    const std::string breed = ReturnInfo::getBreed;
    if (breed == kFirstBreed && dog1) seatOnRide(*dog1);
    if (breed == kSecondBreed && dog2) seatOnRide(*dog2);
    if (setBramzoDefault) {
        if (dog1) dog1->setActive(false);
        if (dog2) seatOnRide(*dog2);
    }
    // Places the pet again, now relative to the seat and tilted, which replaces the fixed position
    // from seatOnRide.
    if (offsetDoggo) callThisOnChange();
}

void setDogWalkOnStart::seatOnRide(engine::GameObject& dog) {
    dog.setActive(true);
    if (offsetDoggo) dog.transform().setPosition({offsetX, offsetY, 1});
    dog.transform().setParent(&transform(), true);
}

void setDogWalkOnStart::callThisOnChange() {
    auto* seat = getComponent<engine::Rigidbody2D>();
    // The seat is held still while the pet is placed and parented. The None at the end releases
    // every constraint, including those set before this call.
    if (seat) seat->setConstraints(engine::RigidbodyConstraints2D::FreezeAll);
    const std::string breed = ReturnInfo::getBreed;
    if (breed == kFirstBreed && dog1) seatInLobby(*dog1, {offsetX, offsetY}, firstBreedTilt);
    if (breed == kSecondBreed) seatSecondBreedInLobby();
    // Runs after the breed checks so that it wins: a first pet just seated is hidden again.
    if (setBramzoDefault) seatSecondBreedInLobby();
    if (seat) seat->setConstraints(engine::RigidbodyConstraints2D::None);
}

void setDogWalkOnStart::seatSecondBreedInLobby() {
    if (dog1) dog1->setActive(false);
    if (dog2) seatInLobby(*dog2, {Bramzo_offsetX, Bramzo_offsetY}, secondBreedTilt);
}

void setDogWalkOnStart::seatInLobby(engine::GameObject& dog, engine::Vector2 offset, float tilt) {
    dog.setActive(true);
    if (offsetDoggo) {
        // A seat at x 10 with an offset of 1.5 puts the pet at x 11.5.
        const engine::Vector3 at = transform().position();
        dog.transform().setPosition({at.x + offset.x, at.y + offset.y, at.z});
    }
    dog.transform().setParent(&transform(), true);
    dog.transform().setRotationZ(tilt);
}

} // namespace paw
