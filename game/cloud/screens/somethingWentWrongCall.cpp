#include "game/cloud/screens/somethingWentWrongCall.hpp"

#include <array>

namespace paw {

namespace {

struct FailureLines {
    std::string_view language, first, second;
};

constexpr std::array kFailure{
    FailureLines{"USA", "Something went wrong :(", "Please try again *_*"},
    FailureLines{"GERMAN", "Etwas ist schief gelaufen.", "Bitte versuche es erneut *_*"},
    FailureLines{"FRANCE", "Une erreur s'est produite.", "Veuillez réessayer *_*"},
    FailureLines{"MEXICO", "Algo salió mal.", "Por favor, vuelva a intentarlo *_*"},
};

} // namespace

std::string somethingWentWrongCall::failureText(std::string_view language) {
    const FailureLines* lines = &kFailure.front();
    for (const FailureLines& l : kFailure)
        if (l.language == language) lines = &l;
    return std::string(lines->first) + "\n" + std::string(lines->second);
}

} // namespace paw
