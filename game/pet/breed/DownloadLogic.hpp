#pragma once

#include "engine/objects/Component.hpp"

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
// current pet. The state is static, one set for the run; the component only keeps itself alive
// across scene loads while a download runs.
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

    static inline bool calledDownload = false;
    static inline int downloadItem = 1;
    // Written by the transfer's thread, read and cleared by the progress panel.
    static inline std::atomic<std::int64_t> progressC{0};
    static inline std::atomic<std::int64_t> progressCtotal{0};
    static inline std::atomic<bool> finishedDownload{false};
    static inline std::atomic<bool> failedDownload{false};
    static inline int unzipStatus = 0;
    static inline std::string deleteFileAt;
    static inline std::string directoryPath;
    static inline bool destroyObjectOnFinish = false;
    static inline std::shared_ptr<platform::FileTransfer> cloudStorage;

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
    // Back to idle, a running transfer cancelled: what a new run starts from.
    static void resetRun();
};

} // namespace paw
