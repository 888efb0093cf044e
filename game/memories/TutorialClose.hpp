#pragma once

namespace paw {

// A memory window's close button while the main tutorial runs: it works only at `step`, which it
// moves on by one. True when the window may close (also whenever the tutorial is not running).
bool tutorialAllowsClose(int step);

} // namespace paw
