#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/StateField.hpp"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace paw::platform {
class FileTransfer;
struct ZipRules;
} // namespace paw::platform

namespace paw {

// The second breed's video archive: downloaded into the data folder, unpacked there and made the
// current pet. The download belongs to the running game, which cancels it when it ends; the
// component only keeps itself alive across scene loads while a download runs.
class DownloadLogic : public engine::Component {
public:
    static constexpr std::string_view storageObject = "posnetkizkamero/shibainuposnetki/shibainumainnewA.zip";
    static constexpr std::string_view localArchive = "shibainumainnew.zip";
    static constexpr std::string_view videoFile = "shibainumain";
    static constexpr std::string_view videoPathKey = "shibainuPath";
    static constexpr std::string_view releaseStorage = "https://storage.pawville.app/";

    // Settings: where the storage bucket is (a test points it at a local server), the most bytes
    // the archive may have, and the most its files may unpack to.
    static inline std::string storageBaseAddress{releaseStorage};
    static inline std::int64_t maxArchiveBytes = std::int64_t{512} << 20;
    static inline std::int64_t maxUnpackedBytes = std::int64_t{512} << 20;

    // Written by the transfer's thread, read and cleared by the progress panel: the thread holds
    // its own share, as it cannot reach the running game's state.
    struct Progress {
        std::atomic<std::int64_t> progressC{0};
        std::atomic<std::int64_t> progressCtotal{0};
        std::atomic<bool> finishedDownload{false};
        std::atomic<bool> failedDownload{false};
    };
    struct Run {
        bool calledDownload = false;
        int downloadItem = 1;
        std::shared_ptr<Progress> progress = std::make_shared<Progress>();
        int unzipStatus = 0;
        std::string deleteFileAt;
        std::string directoryPath;
        bool destroyObjectOnFinish = false;
        std::shared_ptr<platform::FileTransfer> cloudStorage;
        Run() = default;
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;
        // A transfer still running is cancelled and waited for.
        ~Run();
    };
    static inline engine::StateField<&Run::calledDownload> calledDownload;
    static inline engine::StateField<&Run::downloadItem> downloadItem;
    static inline engine::StateField<&Run::progress> progress;
    static inline engine::StateField<&Run::unzipStatus> unzipStatus;
    static inline engine::StateField<&Run::deleteFileAt> deleteFileAt;
    static inline engine::StateField<&Run::directoryPath> directoryPath;
    static inline engine::StateField<&Run::destroyObjectOnFinish> destroyObjectOnFinish;
    static inline engine::StateField<&Run::cloudStorage> cloudStorage;

    void start() override;
    void lateUpdate() override;

    static void startDownloadBramzo();
    static void DecompressShibaInuCall();
    // What the unpack takes from the archive: the video and the breed's memory photos.
    static platform::ZipRules archiveRules();
    static void deleteDownloadedZip();
    static std::string pathForDocumentsFile(std::string_view filename);
    static std::string pathForDocumentsFileiOSforFLags(std::string_view filename);
    static bool fileExists(const std::string& fileFullPath);
};

} // namespace paw
