#pragma once
// The module-wide value-entry forms: while a handle or the selection moves,
// the user types an exact increment, position, offset or direction in one
// of the built-in forms, which hands the value to the current mode manager
// as a preview (the form stays) or as the final value (the move ends).
// Each form object binds the gadgets of its form by their names.
// A form that hands its value to a mode manager keeps the interaction mode
// it was opened in: confirmed or previewed in another mode it closes and
// applies nothing, since the manager it was opened for no longer acts.
// Implemented in gfx_set_value.cpp, gfx_set_increment.cpp, value_texts.cpp,
// gfx_set_position.cpp, gfx_set_direction.cpp, gfx_set_constrained_move.cpp
// (the constrained move and the leg length), gfx_set_angle.cpp (the angle
// and the distance) and gfx_set_slope_angle.cpp.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "geometry/values/d3_plane.h"
#include "geometry/values/d3_point_vector.h"

namespace krv {

class GFX_Movemode;

// The events of the forms' buttons: pressed, and the form closed.
namespace value_form_event {
inline constexpr int32_t PRESSED = 4;
inline constexpr int32_t CLOSED = 11;
}

// True while a value-entry form drives a move.
bool gfx_value_form_open();
void gfx_set_value_form_open(bool open);

class GFX_SetValue {
public:
    explicit GFX_SetValue(std::string form_name);
    virtual ~GFX_SetValue();
    GFX_SetValue(const GFX_SetValue&) = delete;
    GFX_SetValue& operator=(const GFX_SetValue&) = delete;

    // The built-in form loaded once by its name; false when it cannot be.
    virtual bool loadForm();
    virtual void display() {}
    virtual bool preview() { return false; }
    virtual bool apply() { return false; }
    virtual void cancel();
    virtual void saveView();
    virtual void restoreView();
    virtual void recentreView();
    // A gadget of the form by its full name (form name, ".", gadget name).
    virtual void bindGadget(int32_t gadget, std::string_view full_name);

    const std::string& formName() const { return form_name_; }
    int32_t form() const { return form_; }
    // The value gadget of that name (after the "."), 0 when not bound.
    int32_t gadget(std::string_view name) const;
    // What the views and the handle were when the form was shown.
    double savedRadius() const { return saved_radius_; }
    const D3_Point& savedThrough() const { return saved_through_; }

protected:
    // Shown, loading it first; false when the form cannot be loaded.
    bool show();
    void setTitle(std::string_view text);
    void hide();
    // The gadget's value text, and setting it and its activity.
    std::string text(std::string_view name) const;
    void setText(std::string_view name, std::string_view value);
    void setActive(std::string_view name, bool active);
    int32_t choice(std::string_view name) const;
    void setChoice(std::string_view name, int32_t index);

    // The current interaction mode noted as the one the form works for.
    void keepMode();
    // True, with the form closed as cancelled, when the current mode is no
    // longer the one kept.
    bool closedForOtherMode();

    std::string form_name_;
    int32_t form_gadget_ = 0;
    int32_t opened_mode_ = 0;
    int32_t form_ = 0;
    double saved_radius_ = 0.0;
    D3_Point saved_through_;
    D3_Plane saved_plane_;
    D3_Point saved_handle_;
    std::map<std::string, int32_t, std::less<>> gadgets_;
};

// The increments moves are rounded to: a length to the linear increment, an
// angle to the angular one, halves away from zero.
class GFX_SetIncrement : public GFX_SetValue {
public:
    static GFX_SetIncrement& instance();
    // An increment of 0 rounds nothing.
    GFX_SetIncrement(double linear = 50.0, double angular = 5.0);

    void display() override;
    void cancel() override;
    void bindGadget(int32_t gadget, std::string_view full_name) override;
    // The validating close of the OK button; false leaves the form open.
    bool acceptValues();

    double linearIncrement() const { return linear_; }
    double fineIncrement() const { return fine_enabled_ ? fine_ : 0.0; }
    double angularIncrement() const { return angular_; }
    void setLinearIncrement(double value) { linear_ = value; }
    void setAngularIncrement(double value) { angular_ = value; }
    void setFineEnabled(bool on) { fine_enabled_ = on; }
    bool fineEnabled() const { return fine_enabled_; }
    double roundToIncrement(double x) const;
    double roundToAngle(double a) const;

private:
    double linear_;
    double fine_ = 5.0;
    double angular_;
    bool fine_enabled_ = true;
};

// A typed position for the handle or the selection.
class GFX_SetPosition : public GFX_SetValue {
public:
    static GFX_SetPosition& instance();
    GFX_SetPosition();
    bool preview() override;
    bool apply() override;
    void bindGadget(int32_t gadget, std::string_view full_name) override;
    void request(const D3_Point& position, const GFX_Movemode& mode, bool for_handle);
    // The typed position; false when a field does not read as a distance.
    bool read(D3_Point& position) const;
};

// A typed offset in the handle's axes.
class GFX_SetOffset : public GFX_SetValue {
public:
    static GFX_SetOffset& instance();
    GFX_SetOffset();
    bool preview() override;
    bool apply() override;
    void bindGadget(int32_t gadget, std::string_view full_name) override;
    void request(const GFX_Movemode& mode, bool for_handle);
    // The position the offset takes the handle to.
    bool read(D3_Point& position) const;
};

// A typed direction for an axis of the handle.
class GFX_SetDirection : public GFX_SetValue {
public:
    static GFX_SetDirection& instance();
    GFX_SetDirection();
    bool preview() override;
    bool apply() override;
    void bindGadget(int32_t gadget, std::string_view full_name) override;
    void request(std::string_view title, bool for_handle, const D3_Vector& direction);
    void request(const GFX_Movemode& mode, bool for_handle, const D3_Vector& direction);
    // The typed direction; a text that is not one expression, or does not
    // give three values, reports (147, 308).
    bool read(D3_Vector& direction) const;
    // Whether the text is a compass direction as typed so far.
    static bool checkDirectionText(std::string_view text);
};

// An offset typed along the move mode's axis, which the current mode
// manager turns into a position under its constraint.
class GFX_SetConstrainedMove : public GFX_SetValue {
public:
    static GFX_SetConstrainedMove& instance();
    GFX_SetConstrainedMove();
    ~GFX_SetConstrainedMove() override;
    // Cancelled at once when the selection cannot move.
    void request(const GFX_Movemode& mode);
    void bindGadget(int32_t gadget, std::string_view full_name) override;
    bool preview() override;
    bool apply() override;
    // Where the typed offset takes the handle: false for a text that is not
    // a distance, and, with (147, 311) shown, for one the manager refuses.
    bool read(D3_Point& position) const;
    // The copy of the mode of the last request, null before the first.
    const GFX_Movemode* moveMode() const { return mode_.get(); }

private:
    std::unique_ptr<GFX_Movemode> mode_;
};

// A pipe leg's length (or, along quick routing's routing vector, an
// explicit distance) typed for the current mode manager to place.
class GFX_SetLegLength : public GFX_SetValue {
public:
    static GFX_SetLegLength& instance();
    GFX_SetLegLength();
    ~GFX_SetLegLength() override;
    void request(const GFX_Movemode& mode);
    void bindGadget(int32_t gadget, std::string_view full_name) override;
    bool preview() override;
    bool apply() override;
    bool read(D3_Point& position) const;
    const GFX_Movemode* moveMode() const { return mode_.get(); }

private:
    std::unique_ptr<GFX_Movemode> mode_;
};

// An angle typed for the mode manager that asked for it.
class GFX_SetAngle : public GFX_SetValue {
public:
    // Takes the angle in degrees and whether it is the final value; false
    // refuses it.
    using Callback = std::function<bool(double angle, bool end)>;
    static GFX_SetAngle& instance();
    GFX_SetAngle();
    ~GFX_SetAngle() override;
    void request(std::string_view title, std::string_view prompt, Callback callback, double value = 0.0);
    void bindGadget(int32_t gadget, std::string_view full_name) override;
    // A text that is not one number, or a value the callback refuses, gets
    // (147, 309) and leaves the form open.
    bool preview() override;
    bool apply() override;
    bool read(double& angle) const;

private:
    Callback callback_;
};

// A distance typed for the mode manager that asked for it, with the move
// mode it measures along.
class GFX_SetDistance : public GFX_SetValue {
public:
    // Takes the request's move mode, the distance typed and whether it is
    // the final value; false refuses it.
    using Callback = std::function<bool(const GFX_Movemode& mode, double value, bool end)>;
    static GFX_SetDistance& instance();
    GFX_SetDistance();
    ~GFX_SetDistance() override;
    void request(std::string_view title, std::string_view prompt, const GFX_Movemode& mode, Callback callback,
                 double value);
    void bindGadget(int32_t gadget, std::string_view full_name) override;
    bool preview() override;
    bool apply() override;
    bool read(double& value) const;
    const GFX_Movemode* moveMode() const { return mode_.get(); }

private:
    Callback callback_;
    std::unique_ptr<GFX_Movemode> mode_;
};

// The slope of quick routing's automatic sloping and sloped planes, in
// degrees from the horizontal.
class GFX_SetSlopeAngle : public GFX_SetValue {
public:
    static GFX_SetSlopeAngle& instance();
    GFX_SetSlopeAngle();
    void display() override;
    void cancel() override;
    void bindGadget(int32_t gadget, std::string_view full_name) override;
    // The OK button's validating close: one number from -90 to 90 is taken
    // and handed to quick routing; anything else gets (147, 309) and the
    // form stays.
    bool acceptValue();
    double slope() const { return slope_; }

private:
    double slope_ = 5.0;
};

}  // namespace krv
