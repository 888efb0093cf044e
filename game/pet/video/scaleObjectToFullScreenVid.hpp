#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"

#include <array>
#include <cstdint>
#include <string_view>

namespace paw::engine {
class Camera;
class VideoSurface;
} // namespace paw::engine

namespace paw {

class CancelMiniGames;

// On a full-screen video surface: fits it to the screen at 16:9, and checks once, from a picture
// of the screen, that the green background really is cut out; where it is not, the simple key is
// used from then on.
class scaleObjectToFullScreenVid : public engine::Component {
public:
    static constexpr std::string_view shaderCheckKey = "shaderCheck";
    static constexpr int shaderUntested = 0, shaderWorks = 1, shaderSimple = 2;
    static constexpr std::string_view simpleShader = "ChromaKey_Alpha_Simple";
    // "_DChromaT" of the simple key.
    static constexpr float simpleThreshold = 0.2f;
    static constexpr std::string_view errorEventPrefix = "ShaderError_";
    static constexpr float checkDelay = 2;
    static constexpr float narrowRatio = 1.77f;
    static constexpr float videoRatio = 1.7777778f;

    engine::Ref<CancelMiniGames> cancelMiniGamesS;
    // The video's output to this surface, and its key.
    engine::Ref<engine::VideoSurface> applyToMesh;
    int checkTimes = 0;
    float AdividerX = 5, AdividerY = 2, BdividerX = 2, BdividerY = 1.1f, CdividerX = 2, CdividerY = 9;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void start() override;

    void checkShader();
    void changeShaderToSimple();
    int shaderCheckGet() const;
    static bool checkIfColorIsGreen(engine::Color colour);
    // The fitted scale for a screen, an orthographic size and a scene id.
    static engine::Vector3 fitScale(int screenWidth, int screenHeight, float orthographicSize, int scene);

private:
    void sizeToWorldUnit(const engine::Camera& camera);
    engine::Sequence recordTextureCheckShader();
    bool faultyAt(float xDivider, float yDivider) const;
};

} // namespace paw
