/*
 * Keeps the fill amount within 0 to 1: 1.4 is stored as 1.
 */
#include "engine/Image.hpp"

#include "engine/Mathf.hpp"

namespace paw::engine {

void Image::setFillAmount(float amount) {
    fillAmount_ = Mathf::clamp01(amount);
}

} // namespace paw::engine
