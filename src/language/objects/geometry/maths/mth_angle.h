#pragma once
// An angle in degrees with its cosine and sine computed once and kept. The
// degrees are held as set, not folded into a range; the modes fold or convert
// them on the way in and on the way out. Quarter turns give exact cosines and
// sines, so that the arc and plane code meets exact zeros there.
// Implemented in mth_angle.cpp.
#include <cmath>
#include <iosfwd>

class D2_Vector;

class mthAngle {
public:
    enum Mode { Degrees = 0, Radians = 1, NormalisedDegrees = 2, NormalisedRadians = 3 };

    // 0 degrees with its cosine and sine known.
    constexpr mthAngle() : degrees_(0.0), cos_(1.0), sin_(0.0) {}
    // An unknown mode gives 0 degrees.
    constexpr mthAngle(double value, int mode) : degrees_(fromValue(value, mode)) {}
    // Degrees with their cosine and sine given, for constants shared by every
    // unit: constant-initialised on every compiler (the standard library's
    // trigonometry is not constexpr), and nothing writes their caches
    // afterwards. The values given must be what cos() and sin() would compute.
    static constexpr mthAngle known(double degrees, double cosine, double sine) {
        mthAngle a(degrees, Degrees);
        a.cos_ = cosine;
        a.sin_ = sine;
        return a;
    }

    double value(int mode) const {
        switch (mode) {
            case Degrees: return degrees_;
            case Radians: return degrees_ * kToRadians;
            case NormalisedDegrees: return normalised();
            case NormalisedRadians: return normalised() * kToRadians;
            default: return 0.0;
        }
    }
    // Folded into 0 to 360; a negative multiple of 360 gives 360. Inline,
    // with the cosine and sine, since the grids and constructions read them
    // for every point.
    double normalised() const { return fold(degrees_); }
    void normalise() { degrees_ = normalised(); }

    double cos() const {
        if (cos_ == kUnknown) cos_ = cosineOf(normalised());
        return cos_;
    }
    double sin() const {
        if (sin_ == kUnknown) sin_ = sineOf(normalised());
        return sin_;
    }
    // false, with the largest double, when the denominator is exactly 0.
    bool tan(double& out) const;
    bool cot(double& out) const;
    bool sec(double& out) const;
    bool cosec(double& out) const;

    // false for a zero angle; only a remainder near 0 counts.
    bool isMultipleOf(const mthAngle& other) const;

    bool operator==(const mthAngle& b) const { return degrees_ == b.degrees_; }
    bool operator!=(const mthAngle& b) const { return degrees_ != b.degrees_; }
    bool operator<(const mthAngle& b) const { return degrees_ < b.degrees_; }
    bool operator>(const mthAngle& b) const { return degrees_ > b.degrees_; }
    bool operator<=(const mthAngle& b) const { return degrees_ <= b.degrees_; }
    bool operator>=(const mthAngle& b) const { return degrees_ >= b.degrees_; }
    mthAngle operator+(const mthAngle& b) const { return {degrees_ + b.degrees_, Degrees}; }
    mthAngle operator-(const mthAngle& b) const { return {degrees_ - b.degrees_, Degrees}; }
    mthAngle operator*(double factor) const { return {degrees_ * factor, Degrees}; }
    mthAngle operator+=(const mthAngle& b);
    mthAngle operator-=(const mthAngle& b);
    mthAngle operator*=(double factor);

    // t = 0 gives a, t = 1 gives b.
    static mthAngle interpolate(const mthAngle& a, const mthAngle& b, double t);
    // The direction of v, -180 to 180; 0 for a vector no longer than 1e-6.
    static mthAngle ofVector(const D2_Vector& v);

    // "mthAngle[degrees, cosine, sine]" and a line end; a cache not yet
    // computed shows as 2.
    void print(std::ostream& os) const;

private:
    static constexpr double kUnknown = 2.0;
    static constexpr double kToRadians = 0.017453292519943295;
    static constexpr double fromValue(double value, int mode) {
        switch (mode) {
            case Degrees: return value;
            case Radians: return value * 57.29577951308232;
            case NormalisedDegrees: return fold(value);
            case NormalisedRadians: return fold(value * 57.29577951308232);
            default: return 0.0;
        }
    }
    static constexpr double fold(double degrees) {
        // fmod, not repeated subtraction: 1e300 degrees folds at once. Within
        // a turn fmod gives the magnitude itself, exactly, so only larger
        // angles pay for it.
        const double magnitude = std::fabs(degrees);
        const double x = magnitude < 360.0 ? magnitude : std::fmod(magnitude, 360.0);
        return degrees >= 0.0 ? x : 360.0 - x;
    }
    static constexpr bool near(double a, double b) { return std::fabs(a - b) <= 1e-6; }
    // Quarter turns are exact; angles near 360 are not rounded.
    static constexpr double cosineOf(double a) {
        if (near(a, 270.0) || near(a, 90.0)) return 0.0;
        if (near(a, 180.0)) return -1.0;
        if (near(a, 0.0)) return 1.0;
        return std::cos(a * 0.017453292519943295);
    }
    static constexpr double sineOf(double a) {
        if (near(a, 270.0)) return -1.0;
        if (near(a, 180.0) || near(a, 0.0)) return 0.0;
        if (near(a, 90.0)) return 1.0;
        return std::sin(a * 0.017453292519943295);
    }
    void reset() { cos_ = sin_ = kUnknown; }

    double degrees_;
    mutable double cos_ = kUnknown;
    mutable double sin_ = kUnknown;
};

std::ostream& operator<<(std::ostream& os, const mthAngle& a);
