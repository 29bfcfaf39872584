/*
 * Makes the leaf items and answers their ids. Every creation runs its body through gm_call, builds
 * the item with new_item, then writes a journal line that assigns the item's journal name to the
 * call and its arguments, and answers the id. Creations that take profile ids turn them into
 * objects first, and a failed check answers 0 before anything is made or journaled. gm_AddCurve
 * makes no item: it links an existing profile to an existing swept solid. Label and facet
 * tolerance come from the shared settings at the time of the call, and neither appears in the
 * journal line.
 */
#include "geometry/modeller/gm_cc_create.h"

#include "geometry/modeller/gm_block.h"
#include "geometry/modeller/gm_call_frame.h"
#include "geometry/modeller/gm_checks.h"
#include "geometry/modeller/gm_circ_torus.h"
#include "geometry/modeller/gm_collar.h"
#include "geometry/modeller/gm_curves.h"
#include "geometry/modeller/gm_cylinder.h"
#include "geometry/modeller/gm_e_dish.h"
#include "geometry/modeller/gm_extrusion.h"
#include "geometry/modeller/gm_null.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_output_streams.h"
#include "geometry/modeller/gm_profile.h"
#include "geometry/modeller/gm_pyramid.h"
#include "geometry/modeller/gm_rect_torus.h"
#include "geometry/modeller/gm_revolution.h"
#include "geometry/modeller/gm_s_dish.h"
#include "geometry/modeller/gm_settings.h"
#include "geometry/modeller/gm_slope_end_cyl.h"
#include "geometry/modeller/gm_snout.h"
#include "geometry/modeller/gm_sphere.h"
#include "geometry/modeller/gm_swept_solid.h"
#include "geometry/values/d2_span.h"

namespace {

// A new item of the kind with the default label in force.
template <class Kind, class... Args>
Kind& new_item(Args&&... args) {
    // Forwarding keeps an lvalue argument a reference, so a GM_Profile given as *profile reaches
    // the constructor as the same object and not as a copy.
    Kind* item = gm_make<Kind>(std::forward<Args>(args)...);
    // Set here once for all kinds, so their constructors need no label argument. An item made with
    // gm_make directly would miss this step.
    item->setLabel(gm_settings().default_label);
    return *item;
}

// Read afresh for each creation, so a changed default applies from the next item on.
double default_tolerance() { return gm_settings().default_facet_tolerance; }

// "name := rvec (x,y,z)", the journal's assignment of a point.
void journal_point(std::string_view name, const D3_Point& p) {
    // The creation line refers to the point by this name, so the assignment has to come before
    // that line. Names such as p0 are used again by later creations, which is why each creation
    // writes its own points just before its own line.
    gm_journal_line(name, " := rvec (", p.x(), ",", p.y(), ",", p.z(), ")");
}

// A planar point gives only two coordinates, as for the ends of an arc; no z is written.
void journal_point(std::string_view name, const D2_Point& p) {
    gm_journal_line(name, " := rvec (", p.x(), ",", p.y(), ")");
}

}  // namespace

int32_t gm_CreateMark(const D3_Point& position) {
    // A function-local static: one call site per function, kept from call to call. Its prefix is
    // also what the checks further down put in their messages.
    static GM_CallSite site{"GMCMRK/gm_CreateMark"};
    return gm_call(site, int32_t{0}, [&] {
        const GM_Mark& item = new_item<GM_Mark>(position);
        // The journal name is asked of the item, so the item has to exist before its line is
        // written. If construction throws, no line is written.
        gm_journal_line(gm_journal_name_of(item), ":= [ gmcmrk ", position.x(), " , ", position.y(), " , ", position.z(), " ]");
        return item.id();
    });
}

int32_t gm_CreateStraight(const D3_Point& p0, const D3_Point& p1) {
    static GM_CallSite site{"GMCSTR/gm_CreateStraight"};
    return gm_call(site, int32_t{0}, [&] {
        // The item is built before its points are journaled, so a throwing constructor leaves no
        // stray p0 and p1 in the journal.
        const GM_Straight& item = new_item<GM_Straight>(p0, p1);
        journal_point("p0", p0);
        journal_point("p1", p1);
        gm_journal_line(gm_journal_name_of(item), ":= [ gmcstr p0 p1 ]");
        return item.id();
    });
}

int32_t gm_CreateBezier(const D3_Point& p0, const D3_Point& p1, const D3_Point& pc, double weight) {
    static GM_CallSite site{"GMCBZR/gm_CreateBezier"};
    return gm_call(site, int32_t{0}, [&] {
        // The control point follows both end points, in the call, the constructor and the journal
        // alike. All three are of one type, so a swapped order would still compile.
        const GM_Bezier& item = new_item<GM_Bezier>(p0, p1, pc, weight, default_tolerance());
        journal_point("p0", p0);
        journal_point("p1", p1);
        journal_point("pc", pc);
        gm_journal_line(gm_journal_name_of(item), ":= [ gmcbzr p0 p1 pc, ", weight, " ]");
        return item.id();
    });
}

int32_t gm_CreateArc(const D2_Point& p0, double bulge, const D2_Point& p1) {
    static GM_CallSite site{"GMCARC/gm_CreateArc"};
    return gm_call(site, int32_t{0}, [&] {
        // The span takes the bulge between its two end points, the same order as the call and the
        // journal line. The tolerance belongs to the item, not to the span.
        const GM_Arc& item = new_item<GM_Arc>(D2_Span(p0, bulge, p1), default_tolerance());
        journal_point("p0", p0);
        journal_point("p1", p1);
        gm_journal_line(gm_journal_name_of(item), ":= [ gmcarc p0, ", bulge, ", p1 ]");
        return item.id();
    });
}

int32_t gm_CreateBox(double xLength, double yLength, double zLength) {
    static GM_CallSite site{"GMCBOX/gm_CreateBox"};
    return gm_call(site, int32_t{0}, [&] {
        // Built without a facet tolerance, as are the pyramid and the null item, so the default
        // tolerance has no part in them.
        const GM_Block& item = new_item<GM_Block>(xLength, yLength, zLength);
        gm_journal_line(gm_journal_name_of(item), ":= [ gmcbox ", xLength, " , ", yLength, " , ", zLength, " ]");
        return item.id();
    });
}

int32_t gm_CreateCylinder(double radius, double height) {
    static GM_CallSite site{"GMCCYL/gm_CreateCylinder"};
    return gm_call(site, int32_t{0}, [&] {
        // Radius and height go in unchecked; a zero or negative size still gets an id here.
        const GM_Cylinder& item = new_item<GM_Cylinder>(radius, height, default_tolerance());
        gm_journal_line(gm_journal_name_of(item), ":= [ gmccyl ", radius, " , ", height, " ]");
        return item.id();
    });
}

int32_t gm_CreatePyramid(double xBottom, double yBottom, double xTop, double yTop, double height, double xShift,
                         double yShift) {
    static GM_CallSite site{"GMCPYR/gm_CreatePyramid"};
    return gm_call(site, int32_t{0}, [&] {
        const GM_Pyramid& item = new_item<GM_Pyramid>(xBottom, yBottom, xTop, yTop, height, xShift, yShift);
        // A long entry is split in two, with a $ ahead of the line break: four sizes on the first
        // line, then height and the two shifts. The seven values keep the order of the arguments.
        gm_journal_line(gm_journal_name_of(item), ":= [ gmcpyr ", xBottom, " , ", yBottom, " , ", xTop, " , ", yTop, " , $\n",
                        height, ", ", xShift, " , ", yShift, " ]");
        return item.id();
    });
}

int32_t gm_CreateSnout(double bottomRadius, double topRadius, double height, double xShift, double yShift) {
    static GM_CallSite site{"GMCSNT/gm_CreateSnout"};
    return gm_call(site, int32_t{0}, [&] {
        // The shifts come after the height, as in the pyramid, and the default tolerance is added
        // last.
        const GM_Snout& item =
            new_item<GM_Snout>(bottomRadius, topRadius, height, xShift, yShift, default_tolerance());
        gm_journal_line(gm_journal_name_of(item), " :=[ gmcsnt ", bottomRadius, " , ", topRadius, " , ", height, " , ", xShift,
                        " , ", yShift, " ]");
        return item.id();
    });
}

int32_t gm_CreateSlopeEndedCylinder(double radius, double height, double xBaseAngle, double yBaseAngle,
                                    double xTopAngle, double yTopAngle) {
    static GM_CallSite site{"GMCSLC/gm_CreateSlopeEndedCylinder"};
    return gm_call(site, int32_t{0}, [&] {
        // The constructor wants the top angles before the base angles, the reverse of this
        // function. With base 10, 5 and top 20, 0 it receives 20, 0, 10, 5. All are doubles, so a
        // mix-up would compile and tilt the wrong ends.
        const GM_SlopeEndCyl& item = new_item<GM_SlopeEndCyl>(radius, height, xTopAngle, yTopAngle, xBaseAngle,
                                                              yBaseAngle, default_tolerance());
        // The journal repeats the call and not the constructor, so the base angles come first
        // here: 10, 5, 20, 0 in the same example.
        gm_journal_line(gm_journal_name_of(item), ":= [ gmcslc ", radius, " , ", height, " , ", xBaseAngle, " , ", yBaseAngle,
                        " , ", xTopAngle, " , ", yTopAngle, " ]");
        return item.id();
    });
}

int32_t gm_CreateNull() {
    static GM_CallSite site{"GMCNUL/gm_CreateNull"};
    return gm_call(site, int32_t{0}, [&] {
        // Has no sizes at all; the default label is the only setting it takes.
        const GM_Null& item = new_item<GM_Null>();
        gm_journal_line(gm_journal_name_of(item), ":= [ gmcnul ]");
        return item.id();
    });
}

int32_t gm_CreateRectangularTorus(double innerRadius, double outerRadius, double height, double startAngle,
                                  double finishAngle) {
    static GM_CallSite site{"GMCRTO/gm_CreateRectangularTorus"};
    return gm_call(site, int32_t{0}, [&] {
        // The angles are handed on in start, finish order; nothing here swaps them or brings them
        // into a range.
        const GM_RectTorus& item =
            new_item<GM_RectTorus>(innerRadius, outerRadius, height, startAngle, finishAngle, default_tolerance());
        gm_journal_line(gm_journal_name_of(item), ":= [ gmcrto ", innerRadius, " , ", outerRadius, " , ", height, " , ",
                        startAngle, " , ", finishAngle, " ]");
        return item.id();
    });
}

int32_t gm_CreateCircularTorus(double innerRadius, double outerRadius, double startAngle, double finishAngle) {
    static GM_CallSite site{"GMCCTO/gm_CreateCircularTorus"};
    return gm_call(site, int32_t{0}, [&] {
        // Same order as the rectangular torus but without a height, so the start angle is the
        // third argument here and the fourth there.
        const GM_CircTorus& item =
            new_item<GM_CircTorus>(innerRadius, outerRadius, startAngle, finishAngle, default_tolerance());
        gm_journal_line(gm_journal_name_of(item), ":= [ gmccto ", innerRadius, " , ", outerRadius, " , ", startAngle, " , ",
                        finishAngle, " ]");
        return item.id();
    });
}

int32_t gm_CreateSphere(double radius) {
    static GM_CallSite site{"GMCSPH/gm_CreateSphere"};
    return gm_call(site, int32_t{0}, [&] {
        const GM_Sphere& item = new_item<GM_Sphere>(radius, default_tolerance());
        gm_journal_line(gm_journal_name_of(item), ":= [ gmcsph ", radius, " ]");
        return item.id();
    });
}

int32_t gm_CreateSphericalDish(double radius, double height) {
    static GM_CallSite site{"GMCSDS/gm_CreateSphericalDish"};
    return gm_call(site, int32_t{0}, [&] {
        const GM_SDish& item = new_item<GM_SDish>(radius, height, default_tolerance());
        gm_journal_line(gm_journal_name_of(item), ":= [ gmcsds ", radius, ", ", height, " ]");
        return item.id();
    });
}

int32_t gm_CreateEllipticalDish(double baseRadius, double height, double knuckleRadius) {
    static GM_CallSite site{"GMCEDS/gm_CreateEllipticalDish"};
    return gm_call(site, int32_t{0}, [&] {
        // A knuckle radius of 0 is passed on like any other value; no case is split off here.
        const GM_EDish& item = new_item<GM_EDish>(baseRadius, height, knuckleRadius, default_tolerance());
        gm_journal_line(gm_journal_name_of(item), ":= [ gmceds ", baseRadius, ", ", height, ", ", knuckleRadius, " ]");
        return item.id();
    });
}

int32_t gm_CreateExtrusion(int32_t profile_id, double height) {
    static GM_CallSite site{"GMCXTR/gm_CreateExtrusion"};
    return gm_call(site, int32_t{0}, [&] {
        // Checked before new_item, so a bad profile id leaves no half-built extrusion behind.
        GM_Profile* profile = gm_check_profile(profile_id, site.prefix);
        // The lambda states no return type, so this 0 and the id returned below must both be of
        // the same type for it to compile.
        if (profile == nullptr) return 0;
        const GM_Extrusion& item = new_item<GM_Extrusion>(*profile, height);
        gm_journal_line(gm_journal_name_of(item), ":= [ gmcxtr", gm_journal_name_of(*profile), ", ", height, " ]");
        return item.id();
    });
}

int32_t gm_CreateRevolution(double startAngle, double finishAngle, const D2_Point& origin, double axisAngle,
                            int32_t profile_id) {
    static GM_CallSite site{"GMCREV/gm_CreateRevolution"};
    return gm_call(site, int32_t{0}, [&] {
        GM_Profile* profile = gm_check_profile(profile_id, site.prefix);
        if (profile == nullptr) return 0;
        // Built at the default facet tolerance, not the profile's.
        const GM_Revolution& item = new_item<GM_Revolution>(startAngle, finishAngle, origin, axisAngle, *profile);
        // The origin is written as two plain numbers inside the line, unlike the arc's points,
        // which are first assigned to names.
        gm_journal_line(gm_journal_name_of(item), ":= [ gmcrev ", startAngle, " , ", finishAngle, " , ", origin.x(), " , ",
                        origin.y(), " , ", axisAngle, gm_journal_name_of(*profile), "]");
        return item.id();
    });
}

int32_t gm_CreateRuledSolid(double height, int32_t base_id, int32_t top_id) {
    static GM_CallSite site{"GMCRSL/gm_CreateRuledSolid"};
    return gm_call(site, int32_t{0}, [&] {
        // Each profile has its own prefix, so the message tells which of the two ids was bad. The
        // base is checked first; when both ids are bad, only the base is reported.
        GM_Profile* base = gm_check_profile(base_id, "GMCRSL/gm_CreateRuledSolid (base)");
        if (base == nullptr) return 0;
        GM_Profile* top = gm_check_profile(top_id, "GMCRSL/gm_CreateRuledSolid (top)");
        if (top == nullptr) return 0;
        // Base before top, both as references to the existing profiles. Nothing here compares the
        // two ids, so equal ones are passed on as well.
        const GM_Collar& item = new_item<GM_Collar>(height, *base, *top);
        gm_journal_line(gm_journal_name_of(item), " :=[ gmcrsl ", height, gm_journal_name_of(*base), gm_journal_name_of(*top), "]");
        return item.id();
    });
}

void gm_AddCurve(int32_t profile_id, int32_t swept_id) {
    static GM_CallSite site{"GMACRV/gm_AddCurve"};
    gm_call(site, [&] {
        GM_Profile* profile = gm_check_profile(profile_id, site.prefix);
        if (profile == nullptr) return;
        // The cast is not checked at run time. It relies on gm_check_swept_solid answering null
        // for everything that is not a GM_SweptSolid.
        auto* swept = static_cast<GM_SweptSolid*>(gm_check_swept_solid(swept_id, site.prefix));
        if (swept == nullptr) return;
        // Both objects already exist, so the line can be written before the change itself, unlike
        // in the creations. It comes after the checks, so a refused call is not journaled.
        gm_journal_line("gmacrv", gm_journal_name_of(*profile), gm_journal_name_of(*swept));
        swept->addProfileInstance(*profile);
    });
}
