/*
 * Builds the base and top outlines of rectangular and annular catalogue sections. Each DB_Create
 * function reads the section's values, traces them, and draws the base with one of the two shape
 * functions. It draws a top with the same shape function only when an offset or growth exceeds the
 * tolerance, so a top without spans means that both ends are alike. On a catalogue error both
 * profiles are left without spans and the place and size outputs are not written.
 */
#include <cmath>

#include "geometry/backend/access/catalogue_section_access.h"
#include "geometry/backend/builders/profile_shapes.h"
#include "geometry/backend/builders/profile_trace.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

namespace {

namespace ea = element_access;

inline constexpr double kNoGrowth = 1e-6;

bool all_small(std::initializer_list<double> values) {
    for (const double v : values) {
        // A value of exactly 1e-6 still counts as small; the sign does not matter.
        if (std::fabs(v) > kNoGrowth) return false;
    }
    return true;
}

}  // namespace

D2_Profile ovx_rectangle_profile(double width, double height) {
    D2_Profile profile(D2_Point(0.0, 0.0), 4);
    // The path goes up the first side before crossing, so positive sizes give a clockwise loop.
    profile.addSpan(0.0, D2_Point(0.0, height));
    profile.addSpan(0.0, D2_Point(width, height));
    profile.addSpan(0.0, D2_Point(width, 0.0));
    profile.close(0.0);
    return profile;
}

D2_Profile ovx_sector_profile(double outer, double inner, double angle, double sine, double cosine) {
    const auto turned = [&](double x, double y) {
        // Turns a point about the origin: with sine 1 and cosine 0, (outer, 0) goes to (0, outer).
        return D2_Point(x * cosine - y * sine, x * sine + y * cosine);
    };
    const double bulge = std::tan(angle / 4.0);
    D2_Profile profile(turned(outer, 0.0), 4);
    // The bulge belongs to the span that ends at the given point, here the outer arc from angle 0
    // to the full angle. The inner arc below runs back and takes the opposite sign.
    profile.addSpan(bulge, turned(outer * std::cos(angle), outer * std::sin(angle)));
    profile.addSpan(0.0, turned(inner * std::cos(angle), inner * std::sin(angle)));
    profile.addSpan(-bulge, turned(inner, 0.0));
    profile.close(0.0);
    return profile;
}

int32_t DB_Create_D2_Profile_SREC(D2_Profile& base, D2_Profile& top, double& px, double& py, double& pxlen,
                                  double& pylen) {
    const RoutineTrace<kProfileTraceFlag> trace("DB_Create_D2_Profile_SREC");
    trace_profile_line(" DB_Create_D2_Profile_SREC [");
    base = D2_Profile(0);
    top = D2_Profile(0);
    ea::SectionRectangle section;
    const int32_t ierr = ea::section_rectangle_values(section);
    // Traced before the error is tested, so that a failed reading shows up in the trace too.
    trace_profile_value("  PX ", section.place.px);
    trace_profile_value("  PY ", section.place.py);
    trace_profile_value("  PXLEN ", section.pxlen);
    trace_profile_value("  PYLEN ", section.pylen);
    trace_profile_value("  DX ", section.dx);
    trace_profile_value("  DY ", section.dy);
    trace_profile_value("  DXL ", section.dxl);
    trace_profile_value("  DYL ", section.dyl);
    if (ierr != 0) return ierr;
    px = section.place.px;
    py = section.place.py;
    pxlen = section.pxlen;
    pylen = section.pylen;
    base = ovx_rectangle_profile(section.pxlen, section.pylen);
    if (!all_small({section.dx, section.dy, section.dxl, section.dyl})) {
        top = ovx_rectangle_profile(section.pxlen + section.dxl, section.pylen + section.dyl);
        // Rectangles start at a corner, so half the growth is taken off to keep the centres
        // aligned before the offset. A width of 100 with dxl 20 and dx 5 gives a top from -5 to
        // 115, whose centre is 55 against the base's 50.
        top.shift(D2_Vector(section.dx - section.dxl / 2.0, section.dy - section.dyl / 2.0));
    }
    trace_profile_line(" ]");
    return 0;
}

int32_t DB_Create_D2_Profile_SANN(D2_Profile& base, D2_Profile& top, double& px, double& py) {
    const RoutineTrace<kProfileTraceFlag> trace("DB_Create_D2_Profile_SANN");
    trace_profile_line(" DB_Create_D2_Profile_SANN [");
    base = D2_Profile(0);
    top = D2_Profile(0);
    ea::SectionAnnulus section;
    const int32_t ierr = ea::section_annulus_values(section);
    trace_profile_value("  PX ", section.place.px);
    trace_profile_value("  PY ", section.place.py);
    trace_profile_value("  PLAXSIN ", section.place.plaxsin);
    trace_profile_value("  PLAXCOS ", section.place.plaxcos);
    trace_profile_value("  PRADI ", section.pradi);
    trace_profile_value("  PWIDT ", section.pwidt);
    trace_profile_value("  PANG ", section.pang);
    trace_profile_value("  DX ", section.dx);
    trace_profile_value("  DY ", section.dy);
    trace_profile_value("  DRAD ", section.drad);
    trace_profile_value("  DWID ", section.dwid);
    trace_profile_value("  IERR ", ierr);
    if (ierr != 0) return ierr;
    px = section.place.px;
    py = section.place.py;
    base = ovx_sector_profile(section.pradi, section.pradi - section.pwidt, section.pang, section.place.plaxsin,
                              section.place.plaxcos);
    if (!all_small({section.dx, section.dy, section.drad, section.dwid})) {
        const double outer = section.pradi + section.drad;
        // The inner radius follows from both growths: radius 100, width 10, drad 20 and dwid 5
        // give a base of 100 and 90 and a top of 120 and 105.
        top = ovx_sector_profile(outer, outer - (section.pwidt + section.dwid), section.pang, section.place.plaxsin,
                                 section.place.plaxcos);
        // Both sectors are centred on the origin, so no half growth is taken off. The shift comes
        // after the turning, so dx and dy are not turned with the section.
        top.shift(D2_Vector(section.dx, section.dy));
    }
    trace_profile_line(" ]");
    return 0;
}

}  // namespace krv
