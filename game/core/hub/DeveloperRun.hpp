#pragma once

namespace paw::device {

// A developer run (--developer): the makers' shortcuts work.
bool developer();

} // namespace paw::device
