/*
 * Fetches the second breed's archive and unpacks it into the folder it was saved in. The
 * transfer's callbacks only write byte counts and end flags into a shared Progress; unpacking is a
 * separate call, DecompressShibaInuCall, meant for when finishedDownload is set. That call also
 * records the archive's path, without which deleteDownloadedZip does nothing.
 */
#include "game/pet/breed/DownloadLogic.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/World.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "platform/net/Downloads.hpp"
#include "platform/net/ZipExtract.hpp"

#include <spdlog/spdlog.h>

#include <filesystem>

namespace paw {

namespace {
// The video and the second breed's memory photos "mem01.jpg" to "mem19.jpg", nothing else.
bool isArchiveFile(std::string_view name) {
    if (name == DownloadLogic::videoFile) return true;
    // The whole name has to match, so an entry with a folder in front is refused. "mem07.jpg" has
    // nine characters and gives 0 * 10 + 7 = 7, which is accepted; "mem00.jpg" gives 0 and
    // "mem20.jpg" fails on its first digit.
    if (name.size() != 9 || !name.starts_with("mem") || !name.ends_with(".jpg")) return false;
    const char tens = name[3], ones = name[4];
    if (tens < '0' || tens > '1' || ones < '0' || ones > '9') return false;
    const int number = (tens - '0') * 10 + (ones - '0');
    return number >= 1 && number <= 19;
}
} // namespace

void DownloadLogic::start() {
    // Once a transfer has been started, a newly loaded component removes itself rather than become
    // a second one that outlives scene loads.
    if (cloudStorage.get()) {
        world().destroy(gameObject());
        return;
    }
    world().dontDestroyOnLoad(gameObject());
}

void DownloadLogic::lateUpdate() {
    if (!destroyObjectOnFinish) return;
    // The flag is shared by the running game, so it is cleared before it can destroy a later
    // component as well.
    destroyObjectOnFinish = false;
    world().destroy(gameObject());
}

void DownloadLogic::startDownloadBramzo() {
    if (cloudStorage.get()) cloudStorage->cancel();
    // A fresh report: a cancelled transfer's thread may still write into the old one.
    progress = std::make_shared<Progress>();
    downloadItem = 1;
    calledDownload = true;
    platform::FileTransfer::Request request;
    request.url = storageBaseAddress + std::string(storageObject);
    request.target = pathForDocumentsFile(localArchive);
    request.maxBytes = maxArchiveBytes;
    std::shared_ptr<Progress> report = progress;
    request.onProgress = [report](std::int64_t bytes, std::int64_t total) {
        report->progressC = bytes;
        report->progressCtotal = total;
    };
    // Only the end of a successful transfer unpacks, once; the reported bytes reaching the total
    // do not.
    request.onDone = [report](platform::FileTransfer::Status status) {
        if (status == platform::FileTransfer::Status::Ok)
            report->finishedDownload = true;
        else
            report->failedDownload = true;
    };
    cloudStorage = device::downloads().download(std::move(request));
}

void DownloadLogic::DecompressShibaInuCall() {
    const std::string archive = pathForDocumentsFile(localArchive);
    directoryPath = archive;
    // Cuts off the file name: an archive at "/data/a.zip" is unpacked into "/data".
    const std::string folder = archive.substr(0, archive.rfind('/'));
    deleteFileAt = archive;
    ReturnInfo::E3saveString(videoPathKey, folder + "/" + std::string(videoFile));
    unzipStatus = platform::ZipExtract::extract(archive, folder, archiveRules());
    if (unzipStatus != platform::ZipExtract::Ok)
        spdlog::error("DownloadLogic.DecompressShibaInuCall: the archive was refused ({})", unzipStatus);
}

platform::ZipRules DownloadLogic::archiveRules() {
    return {.accepts = isArchiveFile,
            .required = std::string(videoFile),
            .maxEntryBytes = maxUnpackedBytes,
            .maxTotalBytes = maxUnpackedBytes};
}

void DownloadLogic::deleteDownloadedZip() {
    // The path stays empty until DecompressShibaInuCall has run. With an error code, a file that
    // is already gone raises no exception.
    if (deleteFileAt->empty()) return;
    std::error_code ec;
    std::filesystem::remove(deleteFileAt.get(), ec);
}

std::string DownloadLogic::pathForDocumentsFile(std::string_view /*filename*/) {
    // The argument plays no part: the result is the archive's path. For another file name use
    // pathForDocumentsFileiOSforFLags.
    return CloudGet::pathForLocalDownloadedFilesGeneral(localArchive);
}

std::string DownloadLogic::pathForDocumentsFileiOSforFLags(std::string_view filename) {
    return CloudGet::pathForLocalDownloadedFilesGeneral(filename);
}

bool DownloadLogic::fileExists(const std::string& fileFullPath) {
    std::error_code ec;
    // A path that cannot be examined counts as missing instead of throwing.
    return std::filesystem::exists(fileFullPath, ec);
}

DownloadLogic::Run::~Run() {
    if (!cloudStorage) return;
    // Cancelling comes first, so that join need not wait for the rest of the archive.
    cloudStorage->cancel();
    cloudStorage->join();
}

} // namespace paw
