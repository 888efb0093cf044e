/*
 * Builds a new list of fixed lower-case phrases on each call, so the caller owns its copy and may
 * change it; "sit" and the longer "sit down" are separate entries.
 */
#include "game/talk/TalkKeyphrases.hpp"

namespace paw {

std::vector<std::string> spokenKeyphrases() {
    return {
        "i love you",
        "speak",
        "bark",
        "sit",
        "sit down",
        "roll over",
        "give paw",
        "shake hands",
        "do you love me",
        "favorite drink",
        "how are you",
        "meaning of life",
        "is the earth flat",
        "what is your name",
        "how to get rich",
        "iron man",
        "favorite color",
        "good boy",
        "what time is it",
        "tell me a joke",
        "hello",
        "what is love",
        "good night",
        "favorite food",
        "how much",
        "favorite song",
        "you are stupid",
    };
}

} // namespace paw
