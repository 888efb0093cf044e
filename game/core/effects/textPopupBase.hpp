#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/Sequence.hpp"
#include "engine/objects/World.hpp"

#include <string>

namespace paw::engine {
class Animator;
class Text;
} // namespace paw::engine

namespace paw {

// What the two floating-text components share: the numbered styles, the colours, the animator
// parameters and the particle effects that go with a popup.
class textPopupBase : public engine::Component {
public:
    enum class mainAnimSet { normalIn = 1, centerDynamicIn = 2, rotatingInOut = 3, bounceIn = 4, random = 5 };
    enum class loopAnimSet {
        smallToBig = 10,
        rotateLoop = 11,
        Bounce = 12,
        rotateAndScale = 13,
        random = 14
    };
    enum class sfxShow {
        electricSfx = 1,
        magicPoofSfx = 2,
        smokePoofSfx = 3,
        puffAndElectric = 4,
        random = 5,
        none = 6
    };
    enum class txtColor { red = 1, green = 2, blue = 3, black = 4, white = 5, random = 6, yellow = 7 };

    // Animator parameters besides the numbered entrances ("1".."4") and loops ("10".."13").
    static constexpr std::string_view loopSpeedParameter = "loopSpeed";
    static constexpr std::string_view destroyParameter = "destroy";

    engine::Ref<engine::Animator> animator; // set in the scene
    engine::Ref<engine::Text> textHolder;   // set in the scene
    engine::Prefab electricSfx;             // set in the scene
    engine::Prefab magicPoofSfx;            // set in the scene
    engine::Prefab smokePoofSfx;            // set in the scene
    void requiredReferences(engine::RequiredReferences& needs) const override {
        needs.need("animator", animator);
        needs.need("textHolder", textHolder);
    }

    // Colour 6 draws one of 1 to 5; a number not listed is black.
    static engine::Color txtColorGet(int colorID);

    void start() override;

protected:
    struct Look {
        int animation;
        int loopAnimation;
    };

    // The text, its colours and cap, with the random entrance and loop drawn.
    static Look styleText(engine::Text* text, std::string textSet, int animation, int loopAnimation,
                          int txtColorFace, int txtColorOut, int txtMaxSize);
    static void animate(engine::Animator& target, Look look, float animationSpeed,
                        float readTextPauseSpeedFactor, bool destroyAtEnd);
    // A one-off popup's effect, at the world point `at`.
    void showEffectOnce(int sfx, engine::Vector3 at);
    // A repeatable popup's effect, on its text object.
    void showEffectOn(int sfx, engine::GameObject& text);

private:
    void poof(const engine::Prefab& prefab, engine::Vector3 at);
    engine::Sequence electricLater(bool attached, engine::Ref<engine::GameObject> text, engine::Vector3 at);
    void showEffect(int sfx, engine::GameObject* text, engine::Vector3 at);
};

} // namespace paw
