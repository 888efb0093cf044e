/*
 * Ties a save batch to a scope, counting exceptions so only one thrown during it signals failure.
 */
#include "platform/save/SaveBatch.hpp"

#include <exception>

namespace paw::platform {

SaveBatch::SaveBatch(SaveFile& file) : file_(file), exceptionsAtStart_(std::uncaught_exceptions()) {
    file_.beginBatch();
}

SaveBatch::~SaveBatch() {
    file_.endBatch(std::uncaught_exceptions() > exceptionsAtStart_);
}

} // namespace paw::platform
