// Union, intersection and difference of two closed profiles through the 2D
// set-operation front end, and the outcome read back as new profiles.
#include <memory>
#include <sstream>

#include "geometry/planar/setops/boolean_session_2d.h"
#include "language/objects/geometry/frame/engine_access.h"
#include "language/objects/geometry/frame/method_frame.h"
#include "language/objects/geometry/object_values.h"
#include "language/objects/geometry/profile/profile_setops.h"
#include "language/objects/geometry/profile/zek_profile.h"
#include "runtime/messages/mr_message.h"
#include "runtime/output/query_buffer.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

// Far more vertices than any outcome of two valid outlines can have: a
// front end that never ends a loop does not hang the command.
constexpr int kMostResultSpans = 10000000;

// The flag is tested first, so no text is put together for each span while tracing is off.
void trace_span(const char* lead, double x, double y, double bulge) {
    if (!MTR_Entry::TestFlag(kMacroEngineFlag)) return;
    std::ostringstream line;
    line << lead << x << " , " << y << " , bulge = " << bulge;
    profile_trace(line.str());
}

// Makes one object with a single curve. A span is given by its start and bulge alone; its end is
// the start of the next, so the spans must form a closed chain.
void feed(const std::vector<D2_Span>& spans, const char* title) {
    BooleanSession2D& session = BooleanSession2D::instance();
    session.beginObject();
    profile_trace(title);
    session.beginKCurve();
    for (const D2_Span& span : spans) {
        trace_span("...adding span  ", span.start().x(), span.start().y(), span.bulge());
        session.addSpan(span.start().x(), span.start().y(), span.bulge());
    }
    session.endKCurve();
    session.endObject();
}

}  // namespace

// On true the caller should stop; setOp then answers its still empty array.
bool profile_report_set_failure(int32_t code) {
    if (code == 0) return false;
    QU_Buffer text;
    text.Append(BooleanSession2D::errorText(code));
    mr_routine_message()->Text(1, text);
    geo_raise_error(2, 829, true);
    // The next operation starts from a clean front end.
    BooleanSession2D::instance().reset();
    return true;
}

// The outline goes in as it stands, without the change of direction or plane that setOp makes
// before feeding.
void ZEKProfile::addProfileToSession(const D2_Profile& geometry) {
    std::vector<D2_Span> spans;
    geometry.getSpans(spans);
    feed(spans, "Next profile");
}

// Each curve of object 0 becomes a profile in this profile's plane. A curve that cannot be read to
// its end is skipped, and its new variable is not put into the array.
void ZEKProfile::readResultProfiles(ZEKToken array, bool reverse) {
    BooleanSession2D& session = BooleanSession2D::instance();
    int32_t curves = 0;
    if (session.openObject(0, curves) != 0) return;
    for (int32_t k = 0; k < curves; ++k) {
        const ZEKToken result = profile_new_variable("PROFILE");
        zek_assign(zek_member(result, "POSITION"), zek_member(token_, "POSITION"));
        zek_assign(zek_member(result, "ORIENTATION"), zek_member(token_, "ORIENTATION"));
        if (MTR_Entry::TestFlag(kMacroEngineFlag)) profile_trace("Kcurve number " + std::to_string(k));
        int32_t outer = 0;
        if (session.openKCurve(outer) != 0) continue;
        double x = 0.0;
        double y = 0.0;
        double bulge = 0.0;
        int32_t code = session.readSpan(x, y, bulge);
        trace_span("...getting first span ", x, y, bulge);
        auto geometry = std::make_unique<D2_Profile>(D2_Point(x, y), 0);
        // The front end gives a vertex with the bulge of the span leaving it, while addSpan wants
        // a bulge with its end. So each bulge waits for the next vertex: readings (0,0) with bulge
        // 1 and (10,0) with bulge 0 make a span of bulge 1 ending at (10,0).
        double pending = bulge;
        for (int spans = 0; code == 0 && spans < kMostResultSpans; ++spans) {
            code = session.readSpan(x, y, bulge);
            // Code -2 comes with the closing vertex, which is still added before the loop ends;
            // another nonzero code ends it at once.
            if (code != 0 && code != -2) break;
            trace_span("...getting span ", x, y, bulge);
            geometry->addSpan(pending, D2_Point(x, y));
            pending = bulge;
        }
        if (code != -2 || geometry->numberOfSpans() < 2) continue;
        // The loop ends on its first vertex, exactly.
        geometry->setVertex(geometry->numberOfVertices() - 1, geometry->firstVertex());
        if (reverse) geometry->reverse();
        ZEKProfile(result).setProfileData(std::move(geometry));
        profile_append(array, result);
    }
}

// Answers an array of profiles, empty after a refusal. Both outlines must be closed, free of
// self-crossings and in parallel planes.
ZEKToken ZEKProfile::setOp(ZEKProfile& other, int32_t code) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile::setOp");
    const ZEKToken array = profile_new_variable("ARRAY");
    if (!isValidClosed() || !other.isValidClosed()) {
        geo_raise_error(2, 785, true);
        return array;
    }
    mthOrientedPlane plane;
    mthOrientedPlane otherPlane;
    if (!orientedPlane(plane) || !other.orientedPlane(otherPlane)) {
        geo_raise_error(2, 785, true);
        return array;
    }
    if (!isParallel(otherPlane)) {
        geo_raise_error(2, 830, true);
        return array;
    }
    // Both outlines go in clockwise in this profile's plane.
    const bool anticlockwise = profileData()->area() >= 0.0;
    // Work is done on copies, so reversing does not touch the operands.
    D2_Profile first = *profileData();
    if (anticlockwise) first.reverse();
    std::vector<D2_Span> spans;
    first.getSpans(spans);

    const double factor = orientationFactor(otherPlane);
    const bool otherAnticlockwise = other.profileData()->area() >= 0.0;
    D2_Profile second = *other.profileData();
    // A negative factor means the planes face opposite ways, so the sense seen from this plane is
    // swapped. With -1, an outline clockwise in its own plane looks anticlockwise here and is
    // reversed.
    if ((factor > 0.0 && otherAnticlockwise) || (factor < 0.0 && !otherAnticlockwise)) second.reverse();
    std::vector<D2_Span> otherSpans;
    otherSpans.reserve(static_cast<std::size_t>(second.numberOfSpans()));
    for (int i = 1; i <= second.numberOfSpans(); ++i) {
        const D2_Span span = second.span(i);
        // Points pass through 3D into this plane, and the bulge changes sign when the planes face
        // opposite ways. The arcs keep their shape only if factor is 1 or -1.
        otherSpans.emplace_back(plane.to2D(otherPlane.to3D(span.start())), factor * span.bulge(),
                                plane.to2D(otherPlane.to3D(span.end())));
    }

    BooleanSession2D& session = BooleanSession2D::instance();
    // The reset must come before feeding, and this profile goes in first because a difference
    // depends on the order.
    session.reset();
    feed(spans, "First profile");
    feed(otherSpans, "Second profile");
    if (profile_report_set_failure(session.operate(code))) return array;
    // If this profile was reversed on the way in, the outcomes are reversed on the way out.
    readResultProfiles(array, anticlockwise);
    return array;
}

}  // namespace krv
