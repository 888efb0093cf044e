#pragma once

#include "engine/objects/StateField.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>
#include <string_view>

namespace paw::engine {
class GameObject;
class Text;
} // namespace paw::engine

namespace paw {

// The breed choice's notice on how a pet is unlocked, with the third pet's trailer button.
class freeShibaHow : public engine::Component {
public:
    // The third pet's trailer, opened in the system browser (a setting).
    // What each game keeps of its own under the class-wide names below.
    struct PerGame {
        std::string trailerLink = "https://pawville.app/trailers/cassy";
    };
    static inline engine::StateField<&PerGame::trailerLink> trailerLink;

    engine::Ref<engine::Text> textObject;       // set in the scene
    engine::Ref<engine::GameObject> trailerBtn; // set in the scene
    std::string breedGet;

    void start() override;
    void watchPetTrailer(std::string_view breed);
    void setTextForBreed(std::string_view breed);
    void onTrailerBtnClick();
};

} // namespace paw
