#pragma once
// The sine and cosine of the last angle a rotation operation was given, so
// that turning many points by one angle costs one sine and one cosine. Each
// operation keeps its own cache; the module computes on one thread.

class RotationCache {
public:
    // The cache for angle, in the unit that factor converts to radians.
    const RotationCache& of(double angle, double factor);

    double sine() const { return sine_; }
    double cosine() const { return cosine_; }

private:
    double angle_ = 0.0;
    double sine_ = 0.0;
    double cosine_ = 1.0;
};
