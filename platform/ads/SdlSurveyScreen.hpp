#pragma once

#include <memory>

struct SDL_Renderer;
union SDL_Event;

namespace paw::platform {

class SimulatedSurvey;
class TextPainter;

// The desktop's survey window: while a survey waits, a panel over the game with its one question,
// Done (the survey is completed) and Close (left unfinished, it reports nothing). It takes every
// pointer and key event while it is up.
class SdlSurveyScreen {
public:
    SdlSurveyScreen(SDL_Renderer* renderer, SimulatedSurvey& survey);
    ~SdlSurveyScreen();

    bool showing() const;
    void paint();
    // True when the event was the window's own.
    bool handle(const SDL_Event& event);

private:
    SDL_Renderer* renderer_;
    SimulatedSurvey& survey_;
    std::unique_ptr<TextPainter> text_;
};

} // namespace paw::platform
