#pragma once

#include "engine/Component.hpp"
#include "engine/Ref.hpp"

#include <string>
#include <string_view>

namespace paw::engine {
class Animator;
class GameObject;
class Text;
} // namespace paw::engine

namespace paw {

class petStatsRpgShow;

// The certificate with the player's name and the pet's level, which the player names.
class DiplomaLogic : public engine::Component {
public:
    static constexpr std::string_view noName = "-Name-";
    // Longer names are cut here, so the certificate keeps its shape.
    static constexpr std::size_t maxNameCharacters = 24;
    static constexpr float zaruStays = 5;

    // Set in the scene.
    engine::Ref<petStatsRpgShow> petStatsRpgShowS;
    engine::Ref<engine::Text> disciplineTxt;
    bool isMainSceneZaru = false;
    engine::Ref<engine::GameObject> approve;
    engine::Ref<engine::Animator> stamp;
    engine::Ref<engine::GameObject> WriteInputField_NOFF;
    engine::Ref<engine::Text> txtMain;
    std::string nameHolder;

    void onEnable() override;

    void createDiploma();
    void setYourNameOnOKclick(std::string_view namePass);
    void onClose();
    void OnClickBtnSetYourNameShow();

    // The name as the certificate shows it: as typed, cut to its length.
    static std::string shownName(std::string_view name);
};

} // namespace paw
