#include "game/talk/TalkKeyphrases.hpp"

namespace paw {

std::vector<platform::SpeechKeyphrase> spokenKeyphrases() {
    // Single words must be clear to count; long phrases are unlikely by chance, so they pass lower.
    return {
        {"i love you", 1e-10},
        {"speak", 1e-1},
        {"bark", 1e-1},
        {"sit", 1e-1},
        {"sit down", 1e-10},
        {"roll over", 1e-10},
        {"give paw", 1e-5},
        {"shake hands", 1e-10},
        {"do you love me", 1e-20},
        {"favorite drink", 1e-10},
        {"how are you", 1e-10},
        {"meaning of life", 1e-15},
        {"is the earth flat", 1e-20},
        {"what is your name", 1e-20},
        {"how to get rich", 1e-15},
        {"iron man", 1e-10},
        {"favorite color", 1e-10},
        {"good boy", 1e-10},
        {"what time is it", 1e-15},
        {"tell me a joke", 1e-45},
        {"hello", 1e-1},
        {"what is love", 1e-10},
        {"good night", 1e-1},
        {"favorite food", 1e-10},
        {"how much", 1e-5},
        {"favorite song", 1e-10},
        {"you are stupid", 1e-15},
    };
}

} // namespace paw
