#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>
#include <string_view>

namespace paw::engine {
class Animator;
class GameObject;
} // namespace paw::engine

namespace paw {

class DogPlayLogic;
class DogReactsToTalk;

// The world message's envelope: a tap makes the pet read the message aloud.
class envelopeClickedLogic : public engine::Component {
public:
    static constexpr int sayMilliseconds = 14000;
    static constexpr float readDelay = 6.0f;

    engine::Ref<DogPlayLogic> dogPlayLogic;
    engine::Ref<DogReactsToTalk> dogReactsToTalk;
    engine::Ref<engine::GameObject> WorldMessageShade_NOFF, FullStatsReward_NOFF, fartFx;
    engine::Ref<engine::Animator> envelopeAnimator;

    void onEnvelopeClickDo();
    void setMessageRead();
    // Every backslash-u and four hexadecimal digits becomes that UTF-16 unit's character; anything
    // else, other JSON escapes too, stays as it is.
    static std::string DecodeEncodedNonAsciiCharacters(std::string_view value);
    // Every UTF-16 unit of 128 or more as a backslash-u and four lowercase hexadecimal digits.
    static std::string EncodeNonAsciiCharacters(std::string_view value);
};

} // namespace paw
