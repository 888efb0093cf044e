#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <map>
#include <memory>
#include <string>

namespace paw::engine {
class Animator;
class AnimatorController;
} // namespace paw::engine

namespace paw {

class DogPlayLogic;

// Keeps one apparel layer's head motion in step with the pet video's idle loop: when the drawn
// motion drifts from the video, it is put back at the video's place.
class setAnimatorForHatsBreed : public engine::Component {
public:
    static constexpr std::string_view headState = "Bcolli2";
    static constexpr std::string_view shibaHatController = "ShibaInuHatAnimator";
    static constexpr std::string_view shibaGlassesController = "ShibaInuGlassesAnimator";
    static constexpr float videoFrameRate = 23.976f;

    // The controllers a synchroniser may load by name; the home scene registers them.
    static inline std::map<std::string, std::shared_ptr<const engine::AnimatorController>, std::less<>>
        controllers;

    bool startUpdating = false;
    // ---- set in the scene ----
    engine::Ref<DogPlayLogic> dogPlayLogicS;
    bool setHats = false, setGlasses = false;
    engine::Ref<engine::Animator> itemAnimator;

    float videoMainDuration = 0;
    float bramzo = 0.0016f, borderCollie = 0.0016f;
    float differenceFactor = 0;

    void start() override;
    void lateUpdate() override;

    // Where in the idle loop the video is, from 0 to 1.
    float expectedTime() const;
};

} // namespace paw
