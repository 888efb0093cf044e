#pragma once

#include <cstdlib>

namespace paw::test {

// Window tests draw with SDL's software renderer, unless the developer chose another: the
// pictures then do not depend on a GL driver, and LeakSanitizer can trace what SDL keeps (the GL
// drivers are unloaded before it looks).
inline void useSoftwareRendering() {
    ::setenv("SDL_RENDER_DRIVER", "software", 0);
    ::setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
}

} // namespace paw::test
