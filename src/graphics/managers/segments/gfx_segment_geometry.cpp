// Directions and offsets the drawings are placed by: bisectors, rotations
// about an axis and the current view's axes.
#include "graphics/managers/segments/gfx_segment_routines.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"

namespace krv {

// Dividing by 2 does not change the direction; unit() and length alone fix the size. Equal lengths
// of p and q give the true bisector: (1, 0, 0) and (0, 1, 0) with length 10 give about (7.07,
// 7.07, 0).
D3_Vector gfx_bisector(const D3_Vector& p, const D3_Vector& q, double length) {
    return ((p + q) / 2.0).unit() * length;
}

// s and c are the sine and cosine of the angle, and the axis must have unit length. About (0, 0,
// 1) with s = 1 and c = 0 the first three numbers are (0, 1, 0), so x turns onto y.
D3_Transform gfx_axis_rotation(const D3_Vector& axis, double s, double c) {
    const double x = axis.x();
    const double y = axis.y();
    const double z = axis.z();
    const double t = 1.0 - c;
    // The nine numbers in the twelve-number order of a transform.
    return D3_Transform(std::vector<double>{c + x * x * t, x * y * t + z * s, z * x * t - y * s,
                                            x * y * t - z * s, c + y * y * t, y * z * t + x * s,
                                            z * x * t + y * s, y * z * t - x * s, c + z * z * t,
                                            0.0, 0.0, 0.0});
}

// Without a current view the identity stands in, giving a = (0, -1, 0), b = (0, 0, 1) and c = (1,
// 0, 0).
void gfx_view_axes(D3_Vector& a, D3_Vector& b, D3_Vector& c) {
    const V3_View* view = V3_ViewRegistry::instance().currentView();
    const D3_Matrix rotation = view != nullptr ? view->viewAxes().rotation() : D3_Matrix(1.0);
    const auto row = [&rotation](int r) { return D3_Vector(rotation(r, 0), rotation(r, 1), rotation(r, 2)); };
    const D3_Vector r1 = row(1);
    const D3_Vector r2 = row(2);
    a = D3_Vector(-r1.x(), -r1.y(), r1.z()).unit();
    b = D3_Vector(-r2.x(), -r2.y(), r2.z()).unit();
    c = row(0).unit();
}

D3_Point gfx_view_offset_point(const D3_Point& point, double distance) {
    D3_Vector a, b, c;
    gfx_view_axes(a, b, c);
    return point + (a + b).unit() * distance;
}

// With the identity view, distance 10 moves the point by about (0, 7.07, 7.07);
// gfx_view_offset_point moves it by (0, -7.07, 7.07).
D3_Point gfx_text_offset_point(const D3_Point& point, double distance) {
    D3_Vector a, b, c;
    gfx_view_axes(a, b, c);
    return point + (b - a).unit() * distance;
}

}  // namespace krv
