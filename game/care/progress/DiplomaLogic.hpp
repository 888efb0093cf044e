#pragma once

#include "engine/ui/Canvas.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <array>
#include <string>
#include <string_view>

namespace paw::engine {
class Animator;
class Camera;
class GameObject;
class Image;
class Text;
} // namespace paw::engine

namespace paw {

class petStatsRpgShow;

// The certificate with the player's name, the pet's level and the belt its routines earned, which
// the player names.
class DiplomaLogic : public engine::Component {
public:
    static constexpr std::string_view noName = "-Name-";
    // Longer names are cut here, so the certificate keeps its shape.
    static constexpr std::size_t maxNameCharacters = 24;
    static constexpr float zaruStays = 5;
    // Written to the temporary folder and shared.
    static constexpr std::string_view sharedPicture = "PawvilleDipl.png";

    // Set in the scene.
    engine::Ref<petStatsRpgShow> petStatsRpgShowS;
    engine::Ref<engine::Image> beltImage;
    engine::Ref<engine::Text> disciplineTxt;
    bool isMainSceneZaru = false;
    engine::Ref<engine::Canvas> canvas;
    // Hidden while the picture is taken.
    std::array<engine::Ref<engine::GameObject>, 4> hide;
    engine::Ref<engine::GameObject> approve;
    engine::Ref<engine::Animator> stamp;
    // The pet video's camera, the canvas's own and the one that draws the picture.
    engine::Ref<engine::Camera> videoCam;
    engine::Ref<engine::Camera> OverlayCam;
    engine::Ref<engine::Camera> Cam;
    engine::Ref<engine::GameObject> WriteInputField_NOFF;
    engine::Ref<engine::Text> txtMain;
    std::string nameHolder;

    void requiredReferences(engine::RequiredReferences& needs) const override;

    void onEnable() override;

    void createDiploma();
    void setYourNameOnOKclick(std::string_view namePass);
    void onShareClick();
    void onClose();
    void OnClickBtnSetYourNameShow();

    // The name as the certificate shows it: as typed, cut to its length.
    static std::string shownName(std::string_view name);

private:
    // Shows what the picture shows (`on`) or puts the diploma and its cameras back.
    void dressForPicture(bool on);
    engine::Canvas::RenderMode canvasMode_ = engine::Canvas::RenderMode::ScreenSpaceOverlay;
};

} // namespace paw
