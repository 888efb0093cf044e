#pragma once

namespace paw::platform {

class SaveFile;

// Joins the save-file writes made while it lives into one commit.
class SaveBatch {
public:
    // TODO(platform): not built yet
    explicit SaveBatch(SaveFile& /*file*/) {}
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;
};

} // namespace paw::platform
