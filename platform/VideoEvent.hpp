#pragma once

#include <string>

namespace paw::platform {

struct VideoEvent {
    enum class Kind {
        Prepared,        // length and frame rate known; time starts moving with play
        FirstFrameReady, // the first picture is there to show
        Error,           // nothing more comes from this player; `message` says why
        EndReached,      // time reached the length (once per pass; a looping player goes on)
    };
    Kind kind;
    std::string message;
};

} // namespace paw::platform
