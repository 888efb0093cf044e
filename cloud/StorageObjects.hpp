#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace paw::cloud {

// The store's files, kept by path ("Sponsorship/sponsorshipA.png") in a folder beside the
// database. A path is plain keys joined by "/": nothing in it can reach outside the folder.
class StorageObjects {
public:
    static constexpr const char* kFolderName = "storage";

    explicit StorageObjects(std::filesystem::path storeFolder);

    // The object's file; none for a path that is not valid or holds nothing.
    std::optional<std::filesystem::path> locate(const std::string& objectPath) const;
    // Keeps the bytes as the object, whole or not at all.
    bool put(const std::string& objectPath, const std::string& bytes) const;
    // `relative` below `root`: plain names joined by "/", no ".", "..", backslash or control characters.
    static std::optional<std::filesystem::path> under(const std::filesystem::path& root,
                                                      std::string_view relative);

private:
    std::filesystem::path root_;
};

} // namespace paw::cloud
