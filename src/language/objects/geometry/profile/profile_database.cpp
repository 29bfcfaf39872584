// A profile read from a loop element of the model and written back into
// one as vertex members.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/db_undo.h"
#include "geometry/backend/spine_segments.h"
#include "language/objects/geometry/frame/method_frame.h"
#include "language/objects/geometry/frame/readers.h"
#include "language/objects/geometry/frame/writers.h"
#include "language/objects/geometry/maths/orientation_angles.h"
#include "language/objects/geometry/object_values.h"
#include "language/objects/geometry/profile/arc_pieces.h"
#include "language/objects/geometry/profile/loop_table.h"
#include "language/objects/geometry/profile/profile_tolerances.h"
#include "language/objects/geometry/profile/zek_profile.h"
#include "model/modelling/split/kcurves.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// Longer loops are refused: a loop of a file written elsewhere is no reason
// to fill the memory.
constexpr int32_t kMostLoopVertices = 100000;

// The frame (rotation, shift) of two attributes of the element.
bool frame_of(const DB_Element& element, const DB_Attribute& orientation, const DB_Attribute& position,
              D3_Transform& out) {
    // Both attributes have to be read; otherwise out keeps its value. The error is cleared because
    // an element without a frame is an ordinary answer here, and a pending error would look like a
    // failure of the macro.
    D3_Matrix rotation;
    D3_Point shift;
    const bool read = element->getAtt(position, shift) && element->getAtt(orientation, rotation);
    db_clear_error();
    if (!read) return false;
    out = D3_Transform(rotation, shift.asVector());
    return true;
}

bool readable_position(const DB_Element& element, const DB_Attribute& attribute) {
    D3_Point p;
    const bool read = element->getAtt(attribute, p);
    db_clear_error();
    return read;
}

// The loop itself when its position can be read, else its nearest owner
// whose can.
DB_Element positioned_element(const DB_Element& loop) {
    DB_Element here = loop;
    // The climb ends after 64 levels, at an invalid owner or at the first readable position. If
    // none is found the loop itself is returned, so the caller gets an element in each case.
    for (int depth = 0; depth < 64 && here.isOK() && here->isValid(); ++depth) {
        if (readable_position(here, *ATT_WORPOS) || readable_position(here, *ATT_POS)) return here;
        here = here->owner();
    }
    return loop;
}

// The element's frame in the world: its world position and orientation
// where they can be read, else its own frame carried through each owner
// that has one.
void world_frame(const DB_Element& element, D3_Transform& out) {
    if (frame_of(element, *ATT_WORI, *ATT_WORPOS, out)) return;
    out.setIdentity();
    DB_Element here = element;
    for (int depth = 0; depth < 64 && here.isOK() && here->isValid(); ++depth) {
        D3_Transform own;
        // The owner's frame goes on the left, as the inner frame applies first: a shift of 1
        // within an unrotated owner shifted by 10 gives 11. Owners without a frame are passed
        // over.
        if (frame_of(here, *ATT_ORI, *ATT_POS, own)) out = own * out;
        here = here->owner();
        db_clear_error();
    }
}

void set_plane(ZEKProfile& profile, const D3_Transform& frame) {
    const D3_Matrix& r = frame.rotation();
    D3_Matrix axes;
    for (int row = 0; row < 3; ++row) {
        // The columns of the rotation, which are the plane's axes in the world, become the rows
        // handed to orientationAngles.
        for (int column = 0; column < 3; ++column) axes.element(row, column) = r(column, row);
    }
    std::vector<double> angles;
    const ZEKToken token = profile.token();
    geo_set_position_mm(zek_member(token, "POSITION"), profile.originToken(), frame.shift().asPoint());
    // When no angles can be found the ORIENTATION member keeps its value, though POSITION has been
    // set.
    if (orientationAngles(axes, angles)) {
        geo_set_orientation(zek_member(token, "ORIENTATION"), profile.originToken(), angles);
    }
}

// The members of one write, made one after another below the loop.
class LoopWriter {
public:
    // The puts go to the member created last, so each create or vertex call comes before the
    // values meant for it. Positions count from 1, which expects a loop already emptied. A failure
    // is remembered to the end, and the caller checks it between spans and before it keeps the
    // result.
    LoopWriter(DB_Element loop, const LoopKind& kind, const D3_Transform& placement)
        : loop_(std::move(loop)), kind_(kind), placement_(placement) {}

    bool create(const DB_Noun* type) {
        current_ = loop_->create(++position_, type);
        db_clear_error();
        if (current_.isNull() || !current_->isValid()) {
            failed_ = true;
            return false;
        }
        ++created_;
        return true;
    }
    // Needs a kind with a vertex type; writeProfileToDB refuses the others before it makes a
    // writer.
    bool vertex() { return create(kind_.vertex); }
    void put_position(const D2_Point& q) {
        const D3_Point p(q.x(), q.y(), 0.0);
        // Space vertices carry the placement themselves. Plane vertices are written as they stand,
        // and the placement goes into the frame of the positioned element at the end of the write.
        put(*ATT_POS, kind_.space ? placement_.apply(p) : p);
    }
    void put(const DB_Attribute& attribute, const D3_Point& p) {
        if (!current_->putAtt(attribute, p)) failed_ = true;
        db_clear_error();
    }
    void put(const DB_Attribute& attribute, double value) {
        if (!current_->putAtt(attribute, value)) failed_ = true;
        db_clear_error();
    }
    void put(const DB_Attribute& attribute, int value) {
        if (!current_->putAtt(attribute, value)) failed_ = true;
        db_clear_error();
    }
    int created() const { return created_; }
    bool failed() const { return failed_; }

private:
    DB_Element loop_;
    LoopKind kind_;
    D3_Transform placement_;
    DB_Element current_;
    int position_ = 0;
    int created_ = 0;
    bool failed_ = false;
};

bool tangential(const D2_Span& previous, const D2_Span& next) {
    // One minus the cosine of the angle between the directions: 1e-6 allows about 0.0014 radians,
    // or 0.08 degrees.
    return 1.0 - previous.tangentAt(1.0).unit().dot(next.tangentAt(0.0).unit()) <= 1e-6;
}

// Writes what lies between the arc's end vertices. The start is already in the loop when this is
// called, and the caller adds the end afterwards.
void write_arc(LoopWriter& writer, const LoopKind& kind, const D2_Span& span, const D2_Span* previous,
               double previousBulge) {
    const double radius = span.radius();
    switch (kind.arc) {
        case LoopArcForm::FilletVertex: {
            // The previous span was an arc too flat to be written as one and stands as a straight,
            // so its end vertex has to stay even if the directions agree.
            const bool slight = previousBulge > kProfileTolerance && previousBulge < kProfileArcBulge;
            // A straight or full arc that runs into this one leaves its end
            // vertex for the first corner.
            if (previous == nullptr || !tangential(*previous, span) || slight) writer.vertex();
            const std::vector<ArcPiece> pieces = arc_pieces(span);
            // Each corner becomes a vertex with the arc's radius as its fillet. An anticlockwise
            // half circle from (0, 0) to (20, 0) gives two: (0, -10) and (20, -10), both with
            // radius 10.
            for (std::size_t k = 0; k < pieces.size(); ++k) {
                writer.put_position(arc_piece_corner(pieces[k], radius));
                writer.put(*ATT_FRAD, radius);
                if (k + 1 < pieces.size()) writer.vertex();
            }
            break;
        }
        case LoopArcForm::TangentPoint: {
            writer.create(NOUN_TANP);
            const std::vector<ArcPiece> pieces = arc_pieces(span);
            // The TANP member takes the tangent corner and the vertex after it the end of the
            // piece.
            for (std::size_t k = 0; k < pieces.size(); ++k) {
                writer.put_position(arc_piece_corner(pieces[k], radius));
                writer.vertex();
                writer.put_position(pieces[k].span.end());
                if (k + 1 < pieces.size()) writer.create(NOUN_TANP);
            }
            break;
        }
        case LoopArcForm::CurvePoint:
            writer.create(NOUN_CURVE);
            writer.put_position(span.midPoint());
            // The spine readers take a through point as a point on the curve.
            writer.put(*ATT_CURTYP, static_cast<int>(kCurveThrough));
            break;
        // Nothing is put between the end vertices, so the arc is written as its chord.
        case LoopArcForm::Chord:
            break;
    }
}

// The loop's spans as the profile's geometry, closed where its kind is; the
// failure raised. The kind stays as it was for an element that is no loop.
void read_loop(ZEKProfile& profile, const DB_Element& element, const int32_t loop[2], const int32_t frame[2],
               LoopKind& kind, D3_Transform& fitted) {
    // The callers go on to set the plane after a failure here as well.
    if (!validLoop(element, kind)) {
        geo_raise_error(2, 839, true);
    } else if (!profile.getSpansFromDB(loop, frame, kind.space, kind.closed, fitted)) {
        geo_raise_error(2, 836, true);
    } else if (kind.closed) {
        profile.close(kProfileTolerance);
    }
}

}  // namespace

void ZEKProfile::splitArc(const D2_Span& arc, D2_Span& first, D2_Span& second) {
    MTR_Entry trace(kMacroEngineFlag, "splitArc");
    const double b = arc.bulge();
    // Half-angle formula, as each half has half the angle: a bulge of 1 gives 0.4142 for both. The
    // sign, and so the direction, is kept. The bulge must not be 0, which would divide by zero;
    // arc_pieces calls this only above its limit.
    const double half = (std::sqrt(b * b + 1.0) - 1.0) / b;
    const D2_Point middle = arc.midPoint();
    first = D2_Span(arc.start(), half, middle);
    second = D2_Span(middle, half, arc.end());
}

bool ZEKProfile::getDBElement(ZEKToken dbref, int32_t words[2], DB_Element& element) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/getDBElement(ZEKToken,int[],DB_Element&)");
    double first = 0.0;
    double second = 0.0;
    if (!geo_member_real(dbref, "REF1", first) || !geo_member_real(dbref, "REF2", second)) return false;
    // Tested before the casts, since converting a double outside the range of int32_t is
    // undefined. On false, words and element are unchanged; true says that the reference could be
    // read, not that its element exists.
    if (std::fabs(first) > 2147483647.0 || std::fabs(second) > 2147483647.0) return false;
    words[0] = static_cast<int32_t>(first);
    words[1] = static_cast<int32_t>(second);
    element = DB_Element(DB_Ref(words[0], words[1]));
    return true;
}

bool ZEKProfile::sameMUVOVerts(const D3_Point& p, const D3_Point& q) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/sameMUVOVerts");
    double s = 1.0;
    // The tolerance grows with the largest co-ordinate, as the vertices come in single precision:
    // 2e-6 up to a size of 1, 0.02 at 10000.
    for (const D3_Point& r : {p, q}) s = std::max({s, std::fabs(r.x()), std::fabs(r.y()), std::fabs(r.z())});
    return p.distance(q) < 2e-6 * s;
}

bool ZEKProfile::getSpansFromDB(const int32_t loop[2], const int32_t frame[2], bool space, bool closed,
                                D3_Transform& fitted) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/getSpansFromDB");
    // An empty outline replaces the old one first, so a failed read leaves no spans of an earlier
    // loop.
    setProfileData(std::make_unique<D2_Profile>(0));
    fitted.setIdentity();
    int32_t list = 0;
    int32_t count = 0;
    int32_t reals = 0;
    // Zero for a space loop marks a normal not yet known, which is tested after the read.
    std::array<float, 3> normal{0.0F, 0.0F, space ? 0.0F : 1.0F};
    DB2KCU(std::span<const int32_t, 2>(loop, 2), std::span<const int32_t, 2>(frame, 2), closed, list, count, normal,
           reals);
    db_clear_error();
    struct Slot {
        D3_Point point;
        double bulge = 0.0;
    };
    std::vector<Slot> slots;
    if (count > kMostLoopVertices) {
        geo_raise_error(2, 785, true);
        // A count of 0 skips the reading but still reaches the release of the list below.
        count = 0;
    }
    if (list != 0 && count >= 2 && (reals == 3 || reals == 4)) {
        std::array<float, 4> values{};
        for (int32_t l = 1; l <= count; ++l) {
            int32_t actual = 0;
            GETSPA(list, l, actual, std::span<float>(values.data(), static_cast<std::size_t>(reals)), reals);
            if (actual != l) continue;
            // An entry holds x, y and bulge, or x, y, z and bulge: the bulge is the last value in
            // both forms.
            const D3_Point p(values[0], values[1], reals == 4 ? values[2] : 0.0);
            const double bulge = values[static_cast<std::size_t>(reals - 1)];
            // A vertex that coincides with the one before takes its slot, so no span of zero
            // length arises. The later bulge wins, as it belongs to the span that leaves the
            // vertex.
            if (slots.empty() || !sameMUVOVerts(slots.back().point, p)) slots.push_back({});
            slots.back() = {p, bulge};
        }
    }
    if (list != 0) HDLTEL(list);
    db_clear_error();
    if (slots.size() < 2) return false;
    if (space) {
        const D3_Vector x = (slots[1].point - slots[0].point).unit();
        D3_Vector n(normal[0], normal[1], normal[2]);
        // Without a normal, the plane is laid through the first edge and a horizontal line across
        // it: an edge along X gives the normal Z. A vertical edge has no such line across and
        // keeps the normal X.
        if (n.isZero()) {
            n = D3_Vector(1.0, 0.0, 0.0);
            const D3_Vector across = D3_ZAxis.cross(x);
            if (!across.isZero()) n = x.cross(across).unit();
        }
        fitted.setFromOriginAndAxes(slots[0].point, x, n.cross(x));
    }
    const D3_Transform back = fitted.inverse();
    auto geometry = std::make_unique<D2_Profile>(0);
    // Brings the vertices into the fitted plane, where the first becomes the origin. For a plane
    // loop the fit is the identity and they stay as read.
    const D3_Point first = back.apply(slots[0].point);
    geometry->setVertex(0, D2_Point(first.x(), first.y()));
    for (std::size_t i = 0; i + 1 < slots.size(); ++i) {
        const D3_Point end = back.apply(slots[i + 1].point);
        // Each span takes the bulge of its start vertex, so n slots give n - 1 spans.
        geometry->addSpan(slots[i].bulge, D2_Point(end.x(), end.y()));
    }
    setProfileData(std::move(geometry));
    return true;
}

void ZEKProfile::createProfileFromDB(ZEKToken loop) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/createProfileFromDB(ZEKToken)");
    int32_t words[2] = {0, 0};
    DB_Element element;
    if (!getDBElement(loop, words, element)) {
        geo_raise_error(2, 839, true);
        return;
    }
    LoopKind kind;
    D3_Transform fitted;
    const int32_t none[2] = {0, 0};
    read_loop(*this, element, words, none, kind, fitted);
    D3_Transform world;
    world_frame(positioned_element(element), world);
    // A space loop's spans lie in the fitted plane, so the fit is applied before the world frame.
    // A plane loop's spans are already in the frame of the positioned element.
    set_plane(*this, kind.space ? world * fitted : world);
}

void ZEKProfile::createProfileFromDB(ZEKToken loop, ZEKToken frame) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/createProfileFromDB(ZEKToken,ZEKToken)");
    int32_t frameWords[2] = {0, 0};
    int32_t loopWords[2] = {0, 0};
    DB_Element frameElement;
    DB_Element element;
    // Both references have to be readable before anything is read; otherwise the profile keeps its
    // spans and plane.
    if (!getDBElement(frame, frameWords, frameElement) || !getDBElement(loop, loopWords, element)) {
        geo_raise_error(2, 839, true);
        return;
    }
    LoopKind kind;
    D3_Transform fitted;
    read_loop(*this, element, loopWords, frameWords, kind, fitted);
    D3_Transform world;
    world_frame(frameElement, world);
    set_plane(*this, world);
}

bool ZEKProfile::writeProfileToDB(ZEKToken loop) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/writeProfileToDB(ZEKToken)");
    int32_t words[2] = {0, 0};
    DB_Element element;
    LoopKind kind;
    // These checks, and those on the spans and the plane, come before the first change to the
    // model, so a refusal here needs no undo.
    if (!getDBElement(loop, words, element) || !validLoop(element, kind) || kind.vertex == nullptr) {
        geo_raise_error(2, 840, true);
        return false;
    }
    const D2_Profile* geometry = profileData();
    if (geometry == nullptr || geometry->numberOfSpans() == 0) {
        geo_raise_error(2, 836, true);
        return false;
    }
    mthOrientedPlane plane;
    if (!orientedPlane(plane)) return false;
    const DB_Element positioned = positioned_element(element);
    D3_Transform world;
    D3_Transform local;
    world_frame(positioned, world);
    frame_of(positioned, *ATT_ORI, *ATT_POS, local);
    // Takes the element's own frame out of its world frame, which leaves its owner's: with plain
    // shifts, 110 in the world and 10 of its own give 100.
    const D3_Transform owner = world * local.inverse();
    const D3_Transform onPlane = plane.transform();
    // For a space loop this leads from the profile's plane into the element's frame, for its
    // vertices. For a plane loop it is the element's new frame within its owner: a plane at 150
    // under an owner at 100 gives 50.
    const D3_Transform placement = kind.space ? world.inverse() * onPlane : owner.inverse() * onPlane;

    // Everything from here is undone as one step when the loop cannot be
    // written whole, so that it keeps its old members.
    DB_Undo& undo = *DB_Undo::instance();
    // An unchanged last mark already marks this state and is used again. If a new mark cannot be
    // set, the undo below is skipped, as it would take back earlier work.
    const bool marked = (undo.changedSinceLastMark() || undo.markNumber() == 0) ? undo.lowLevelMark() : true;
    bool deleted = true;
    for (int guard = 0; guard <= kMostLoopVertices; ++guard) {
        // The first member is asked for anew each time, since the one before has been deleted.
        DB_Element member = element->firstMember();
        db_clear_error();
        if (member.isNull() || !member->isValid()) break;
        if (!member->elDelete()) {
            deleted = false;
            break;
        }
    }
    db_clear_error();
    LoopWriter writer(element, kind, placement);
    if (deleted) {
        D2_Span previous;
        double previousBulge = 0.0;
        for (int j = 1; j <= geometry->numberOfSpans() && !writer.failed(); ++j) {
            const D2_Span span = geometry->span(j);
            // The start is written once; after that each span adds its end, which is the start of
            // the next.
            if (j == 1) {
                writer.vertex();
                writer.put_position(span.start());
            }
            // A flatter arc is written as a straight. Its bulge is still remembered below, so that
            // a following arc does not take over its end vertex.
            if (std::fabs(span.bulge()) > kProfileArcBulge) {
                write_arc(writer, kind, span, j > 1 ? &previous : nullptr, previousBulge);
            }
            writer.vertex();
            writer.put_position(span.end());
            previous = span;
            previousBulge = std::fabs(span.bulge());
        }
    }
    if (!deleted || writer.failed()) {
        if (marked) undo.undo();
        db_clear_error();
        geo_raise_error(2, 840, true);
        return false;
    }
    // The plane loop's vertices hold bare plane co-ordinates, so the element's position and
    // orientation have to carry the placement. That element may be an owner of the loop, if the
    // loop has no position of its own.
    if (!kind.space && writer.created() > 0) {
        DB_Element placed = positioned;
        placed->putAtt(*ATT_POS, placement.shift().asPoint());
        placed->putAtt(*ATT_ORI, placement.rotation());
        db_clear_error();
    }
    return writer.created() > 0;
}

}  // namespace krv
