#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw {

class puzzleCheckLogic;

// The daily picture's download, on the object "DownloadPuzzle_NOFF": enabling it starts the work,
// and the object switches itself off when the picture is there or there is nothing to do.
class donwloadPuzzle : public engine::Component {
public:
    static constexpr float checkAgainDelay = 2;

    // The home's puzzle button, shown as soon as the picture has come; gone after a scene change.
    engine::Ref<puzzleCheckLogic> puzzleCheckLogicS; // set in the scene
    bool firstStep = false;
    std::string deleteFileAt;
    std::string directoryPath;

    void onEnable() override;
    void lateUpdate() override;

    void checkAgain();
    void startDownloadPuzzle();
    void saveStringFilePath(const std::string& path);
    void callToDisableObject();

private:
    static bool versionDownloaded();
};

} // namespace paw
