#pragma once
// The module-wide value-entry forms.
// Implemented in graphics/managers/pending.cpp.
namespace krv {

// True while a value-entry form drives a move.
bool gfx_value_form_open();

// The increments a drag is rounded to. So far no form sets them: they keep
// their first values, 50 along a line and 5 degrees about an axis.
class GFX_SetIncrement {
public:
    double linearIncrement() const { return linear_; }
    double angularIncrement() const { return angular_; }
    void setLinearIncrement(double increment) { linear_ = increment; }
    // The nearest multiple of the increment, halves away from zero.
    double roundToIncrement(double value) const;
    double roundToAngle(double degrees) const;

private:
    double linear_ = 50.0;
    double angular_ = 5.0;
};

// The module's one increments form.
GFX_SetIncrement& gfx_increments();

}  // namespace krv
