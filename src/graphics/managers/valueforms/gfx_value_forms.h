#pragma once
// The module-wide value-entry forms.
// Implemented in graphics/managers/pending.cpp.
namespace krv {

// True while a value-entry form drives a move.
bool gfx_value_form_open();

// The increments moves are rounded to: a length to the linear increment, an
// angle to the angular one, halves away from zero. So far the form is not
// built and the module's instance has no increment set: its roundings
// answer their value.
class GFX_SetIncrement {
public:
    static GFX_SetIncrement& instance();
    // An increment of 0 rounds nothing.
    explicit GFX_SetIncrement(double linear = 0.0, double angular = 0.0) : linear_(linear), angular_(angular) {}

    double linearIncrement() const { return linear_; }
    double fineIncrement() const { return fine_enabled_ ? fine_ : 0.0; }
    double angularIncrement() const { return angular_; }
    void setLinearIncrement(double value) { linear_ = value; }
    void setFineEnabled(bool on) { fine_enabled_ = on; }
    double roundToIncrement(double x) const;
    double roundToAngle(double a) const;

private:
    double linear_;
    double angular_;
    double fine_ = 0.0;
    bool fine_enabled_ = true;
};

}  // namespace krv
