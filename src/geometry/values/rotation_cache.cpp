/*
 * Recomputes the sine and cosine only when the angle differs from the last one, then hands itself
 * back for reading.
 */
#include "geometry/values/rotation_cache.h"

#include <cmath>

const RotationCache& RotationCache::of(double angle, double factor) {
    if (angle != angle_) {
        angle_ = angle;
        sine_ = std::sin(angle * factor);
        cosine_ = std::cos(angle * factor);
    }
    // A zero angle turns by exactly nothing.
    if (angle_ == 0.0) {
        sine_ = 0.0;
        cosine_ = 1.0;
    }
    return *this;
}
