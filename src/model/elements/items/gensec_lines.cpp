// The generic section's lines: its centre lines when no solid can be made,
// and its catalogue p-lines swept along the spine, cut at the solid's mitre
// planes.
#include <cmath>
#include <memory>

#include "database/kernel/control/change_counter.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/access/catalogue_section_access.h"
#include "geometry/backend/access/element_access.h"
#include "geometry/backend/elements/db_scan.h"
#include "geometry/modeller/gm_cc_composite.h"
#include "geometry/modeller/gm_cc_queries.h"
#include "geometry/modeller/gm_cc_removal.h"
#include "geometry/modeller/gm_cc_transforms.h"
#include "geometry/modeller/gm_output.h"
#include "model/catalogue/pplib/primitive_sizes.h"
#include "model/elements/items/db_curve.h"
#include "model/elements/items/db_gensec.h"
#include "model/elements/items/db_spine.h"
#include "model/elements/items/gensec_support.h"
#include "model/elements/items/item_codes.h"

namespace ea = krv::element_access;
namespace codes = krv::item_codes;
using krv::gensec_support::kDegrees;
using krv::gensec_support::add_placed;
using krv::gensec_support::kValidProfile;
using krv::gensec_support::line;
using krv::gensec_support::point_position;
using krv::gensec_support::small;
using krv::gensec_support::turned_about_x;

namespace {

// The subtype for an arc with nothing added at either end; makeSegmentPline replaces it as soon as
// one end needs a straight.
inline constexpr int32_t kPlainArc = 958142;


// Anticlockwise about the profile origin: (10, 0) turned by 90 gives (0, 10).
D2_Point turned(const D2_Point& p, double degrees) {
    const double a = degrees / kDegrees;
    return D2_Point(p.x() * std::cos(a) - p.y() * std::sin(a), p.x() * std::sin(a) + p.y() * std::cos(a));
}

// The shared level, quiet until the scope ends.
class QuietTrace {
public:
    // saved_ takes the level before the body zeroes it, and the destructor puts it back on every
    // return path.
    explicit QuietTrace(int& level) : level_(level), saved_(level) { level_ = 0; }
    ~QuietTrace() { level_ = saved_; }
    // A copy would restore the level a second time, when its own scope ends.
    QuietTrace(const QuietTrace&) = delete;
    QuietTrace& operator=(const QuietTrace&) = delete;

private:
    int& level_;
    int saved_;
};

}  // namespace

// Draws each segment's own curve into one new group and returns it, or 0 when there are no
// segments, no scan or no group. A null segment is skipped here, whereas the p-line builders give
// up on one.
int32_t DB_Gensec::do_line_segments(const D3_Transform& transform) {
    if (s_traceLevel >= 1) line("DB_Gensec::do_line_segments ", transform);
    if (m_segmentCount == 0 || m_scan == nullptr) return 0;
    const int32_t group = m_scan->newCombination5();
    if (group == 0) return 0;
    for (int32_t i = 0; i < m_segmentCount; ++i) {
        if (s_traceLevel >= 1) line("Segment ", i, "...");
        if (DB_Curve* curve = segment(i)) curve->draw_me(group, transform);
    }
    return group;
}

// Returns the group of swept p-lines in the spine's frame, or 0. The order is fixed: the
// transforms must exist before setImpliedBangs inverts them, and makeSegmentPline reads both.
int32_t DB_Gensec::buildMemberLines(const DB_Ref& source) {
    if (source != m_cat_ref) {
        line("!!! cat_ref not same as m_cat_ref !!!");
        return 0;
    }
    if (m_segmentCount == 0 || m_scan == nullptr) return 0;
    const QuietTrace quiet(s_traceLevel);
    // The p-line set is read afresh by each build.
    m_keptPlines.reset();
    // Several segments need a group to hold them; a single one is returned as its own group, so
    // result stays 0 until then.
    int32_t result = m_segmentCount > 1 ? m_scan->newCombination5() : 0;
    // Removing the group also drops the segments already attached to it.
    const auto fail = [&result]() {
        if (result != 0) gm_RemoveTree(result);
        return 0;
    };
    if (const int32_t ierr = setMitrePlanes(); ierr != 0) {
        line("!!! setMitrePlanes, ierr = ", ierr);
        return fail();
    }
    if (setSpineSegmentTransforms() != 0) return fail();
    setImpliedBangs();
    for (int32_t i = 0; i < m_segmentCount; ++i) {
        DB_Curve* curve = segment(i);
        if (curve == nullptr) {
            line("!!! NULL DB_Curve");
            return fail();
        }
        int32_t lines = m_scan->newCombination5();
        const int32_t count = addPlineMembers(source, *curve, lines);
        // No p-line was wanted for this segment, so its empty group goes and the others carry on.
        // With a single segment the result is then 0.
        if (count == 0) {
            if (lines != 0) gm_RemoveTree(lines);
            continue;
        }
        int32_t seg = m_scan->newCombination5();
        // Placing comes before cutting: the lines are made in the segment's local frame, while the
        // mitre directions were worked out in the spine's.
        add_placed(lines, curve->segmentTransform(), seg);
        mitreSegment(*curve, seg);
        if (m_segmentCount == 1) {
            result = seg;
        } else {
            // The segment is already in the spine's frame, hence the identity.
            add_placed(seg, D3_Transform(), result);
        }
    }
    // No p-line taken: no group of nothing.
    if (result != 0 && gm_QueryNumberOfMembers(result) == 0) return fail();
    return result;
}

namespace {

bool keep_pline_sets = true;

}  // namespace

void DB_Gensec::keepPlineSets(bool keep) { keep_pline_sets = keep; }

// Returns how many p-lines the scan wanted, with 0 also for a set that cannot be found. Every
// p-line is kept unfiltered, and wantElement is asked again for each segment.
int32_t DB_Gensec::addPlineMembers(const DB_Ref& source, DB_Curve& curve, int32_t& lines) {
    if (!hasMemberLines() || m_scan == nullptr) return 0;
    int32_t count = 0;
    const DB_StackGuard guard;
    // Nothing changes the catalogue while the lines are built: the set is
    // found and its members read for the first segment only, unless a trace
    // is on; later segments start from the set itself, as the search left it.
    const bool kept = keep_pline_sets && !krv::db_memos_hidden_by_trace() && m_keptPlines &&
                      m_keptPlines->source == source;
    if (kept) {
        if (!ea::go_to(m_keptPlines->set)) return 0;
    } else {
        if (!ea::go_to(source)) return 0;
        int32_t status = 0;
        krv::GOSSET(codes::kMemberLineSet, 0, status);
        if (ea::pending_error() || status != 0) return 0;
        const DB_Ref set = ea::own_reference();
        std::vector<std::pair<DB_Ref, int32_t>> plines;
        ea::for_each_member([&](const DB_Ref& member) {
            if (ea::element_type() == codes::kMemberLine)
                plines.emplace_back(member, ea::integer_attribute(codes::kMemberLineKey));
            return true;
        });
        // Stored even when keeping is switched off, because the loop below reads from it.
        // Finishing the member walk first also matters, as makeSegmentPline moves to another
        // element.
        m_keptPlines = KeptPlines{source, set, std::move(plines)};
    }
    for (const auto& [pline, key] : m_keptPlines->plines) {
        if (!m_scan->wantElement(pline, key)) continue;
        makeSegmentPline(pline, curve, lines);
        ++count;
    }
    return count;
}

// Builds one given p-line over all segments without asking wantElement. Unlike buildMemberLines it
// does not set up the frames, so the curves must already hold their transforms and implied bangs.
int32_t DB_Gensec::makeMemberLine(const DB_Ref& pline) {
    if (s_traceLevel >= 1) line("DB_Gensec::makeMemberLine [ ");
    if (m_segmentCount == 0 || m_scan == nullptr) return 0;
    int32_t result = m_segmentCount > 1 ? m_scan->newCombination5() : 0;
    for (int32_t i = 0; i < m_segmentCount; ++i) {
        if (s_traceLevel >= 2) line("Segment ", i, "...");
        DB_Curve* curve = segment(i);
        if (curve == nullptr) {
            line("!!! NULL DB_Curve");
            if (result != 0) gm_RemoveTree(result);
            return 0;
        }
        int32_t lines = m_scan->newCombination5();
        makeSegmentPline(pline, *curve, lines);
        int32_t seg = m_scan->newCombination5();
        add_placed(lines, curve->segmentTransform(), seg);
        mitreSegment(*curve, seg);
        if (m_segmentCount == 1) {
            result = seg;
        } else {
            add_placed(seg, D3_Transform(), result);
        }
    }
    if (s_traceLevel >= 2) {
        line(" CSG subtree for Plines: ");
        gm_OutputTreeBrief(result);
    }
    if (s_traceLevel >= 1) line("] makeMemberLine");
    return result;
}

// Draws one p-line for one segment into lines, in the segment's local frame; the callers place and
// mitre it afterwards. If synthesize refuses the path, nothing is drawn.
int32_t DB_Gensec::makeSegmentPline(const DB_Ref& pline, DB_Curve& curve, int32_t& lines) {
    D2_Point r;
    {
        const DB_StackGuard guard;
        // The offsets are read with this section as the current element, not the p-line.
        if (ea::go_to(m_ref)) {
            double x = 0.0;
            double y = 0.0;
            double c = 0.0;
            double d = 0.0;
            if (ea::pline_profile_offsets(pline, x, y, c, d) == 0) r = D2_Point(x, y);
        }
    }
    // The mirror must precede the turns, as the order changes the result: (10, 0) mirrored and
    // then turned by 90 is (0, -10), but turned first and then mirrored it is (0, 10).
    if (m_mirror) r = D2_Point(-r.x(), r.y());
    if (!small(curve.impliedBang())) r = turned(r, curve.impliedBang());
    if (!small(m_bangle)) r = turned(r, m_bangle);
    // Stand-alone items with empty references hold the p-line's path, so the segment's own curve
    // and points stay unchanged.
    DB_Curve scratch(DB_Ref(), nullptr, 0);
    DB_Poinsp from(DB_Ref(), nullptr, 0);
    DB_Poinsp to(DB_Ref(), nullptr, 0);
    const D3_Point ps = point_position(curve.startPoinsp());
    const D3_Point pe = point_position(curve.endPoinsp());
    if (s_traceLevel >= 1) {
        line(" startPoinsp: ", ps);
        line(" endPoinsp:   ", pe);
        line(" pPrev ", curve.startPoint());
        line(" pCurr ", curve.endPoint());
    }
    // Tangents are held in the spine's frame and must be brought into the local one before they
    // can extend a local point.
    const D3_Transform back = curve.segmentTransform().inverse();
    const double start_extension = curve.mitreValue(3);
    const double end_extension = curve.mitreValue(4);
    if (curve.subtype() == DB_Curve::kStraight) {
        const double len = curve.startPoint().distance(curve.endPoint());
        if (s_traceLevel >= 1) line("   len ", len);
        D3_Point a(r.x(), r.y(), 0.0);
        D3_Point b(r.x(), r.y(), len);
        // The extra length gives mitreSegment something to cut. With a length of 1000 and
        // extensions of 30 and 50, the line runs from z = -30 to z = 1050.
        if (!small(start_extension)) a = a + back.applyToVector(-curve.startTangent() * start_extension);
        if (!small(end_extension)) b = b + back.applyToVector(curve.endTangent() * end_extension);
        from.setPosition(a);
        to.setPosition(b);
        if (scratch.synthesize(&from, &to) != 0) return 0;
    } else {
        const double radius = curve.radius();
        const double sweep = std::fabs(curve.sweepAngle()) * kDegrees;
        const D3_Point axis(0.0, radius, 0.0);
        const D3_Point start(r.x(), r.y(), 0.0);
        // The p-line shares the spine arc's axis but has its own radius: with a spine radius of
        // 1000 and r.y() of 100 it is 900.
        const D3_Point centre(r.x(), radius, 0.0);
        const D3_Point through = axis + turned_about_x(start - axis, -sweep / 2.0);
        const D3_Point end = axis + turned_about_x(start - axis, -sweep);
        int32_t subtype = kPlainArc;
        double e = start_extension;
        if (!small(e)) subtype = DB_Curve::kArcWithStraights;
        if (!pointsCoincide(curve.startPoint(), ps)) {
            // Where the arc begins away from its spine point, the straight between them joins the
            // extension: 20 plus a distance of 300 makes 320. The far end does the same.
            e += curve.startPoint().distance(ps);
            subtype = DB_Curve::kArcWithStraights;
        }
        // Only the outer point moves back along the tangent; the arc itself still begins at start,
        // which synthesize receives separately.
        from.setPosition(small(e) ? start : start + back.applyToVector(-curve.startTangent() * e));
        double f = end_extension;
        if (!small(f)) subtype = DB_Curve::kArcWithStraights;
        if (!pointsCoincide(curve.endPoint(), pe)) {
            f += curve.endPoint().distance(pe);
            subtype = DB_Curve::kArcWithStraights;
        }
        to.setPosition(small(f) ? end : end + back.applyToVector(curve.endTangent() * f));
        if (scratch.synthesize(&from, &to, subtype, centre, start, through, end, std::fabs(curve.sweepAngle())) !=
            0)
            return 0;
    }
    // Identity, because the callers apply the segment's transform to the whole group.
    scratch.draw_me(lines, D3_Transform());
    return 0;
}
