/*
 * Limits the fill amount to 0..1 before it is stored.
 */
#include "engine/ui/Image.hpp"

#include "engine/math/Mathf.hpp"

namespace paw::engine {

void Image::setFillAmount(float amount) {
    fillAmount_ = Mathf::clamp01(amount);
}

} // namespace paw::engine
