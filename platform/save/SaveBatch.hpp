#pragma once

#include "platform/save/SaveFile.hpp"

namespace paw::platform {

// A burst of saves committed as one: every write through `file` while the scope lives joins one
// transaction, committed when the outermost scope ends (a nested scope joins the outer one). An
// exception through the scope or a failed write rolls all of it back and logs. See SaveFile.
class SaveBatch {
public:
    explicit SaveBatch(SaveFile& file);
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

private:
    SaveFile& file_;
    int exceptionsAtStart_;
};

} // namespace paw::platform
