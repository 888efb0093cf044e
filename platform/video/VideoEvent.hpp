#pragma once

#include <string>
#include <string_view>

namespace paw::platform {

// Why a player failed: the file could not be opened as a video, or no picture of it decoded.
enum class VideoError { None, LoadFailed, DecodeFailed };

constexpr std::string_view videoErrorName(VideoError error) {
    switch (error) {
    case VideoError::LoadFailed:
        return "LoadFailed";
    case VideoError::DecodeFailed:
        return "DecodeFailed";
    case VideoError::None:
        break;
    }
    return "None";
}

struct VideoEvent {
    enum class Kind {
        Prepared,        // length and frame rate known; time starts moving with play
        FirstFrameReady, // the first picture is there to show
        Error,           // nothing more comes from this player; `message` says why
        EndReached,      // time reached the length (once per pass; a looping player goes on)
        SeekCompleted,   // the first picture at or after a seek's target is shown
        FrameReady,      // a new picture is shown; `frame` is its number
    };
    Kind kind;
    std::string message;
    VideoError error = VideoError::None; // set on Error
    int frame = -1;                      // set on FrameReady
};

} // namespace paw::platform
