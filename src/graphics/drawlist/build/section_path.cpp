/*
 * Walks the item tree below one item and draws the sections and curves it meets. The walk hands
 * out one step at a time, each with its kind, level, transform and parameters, and can hold one
 * step back. A section first gathers all steps below its own level and only then draws, since
 * profiles and cut surfaces are separate steps from the extrusions they shape. The first step
 * outside the section is held back and becomes the main loop's next step. Cut planes are gathered
 * in the tree's frame and moved into each extrusion's frame before the outline is built.
 */
#include <optional>
#include <utility>
#include <vector>

#include "geometry/modeller/gm_forms_item_queries.h"
#include "geometry/modeller/gm_forms_iterators.h"
#include "geometry/modeller/gm_forms_trees.h"
#include "geometry/values/item_type_predicates.h"
#include "graphics/drawlist/build/item_kinds.h"
#include "graphics/drawlist/build/item_primitives.h"
#include "graphics/drawlist/build/section_path.h"
#include "graphics/drawlist/replib/drawing_primitives.h"
#include "system/memory/memory_areas.h"

namespace krv {

namespace {

using Transform = std::array<float, 12>;

// One step of the walk: the item the iterator stands on.
struct Step {
    int32_t item = 0;
    int32_t kind = 0;
    int32_t level = 0;
    Transform transform{};
    ItemParameters parameters{};
};

// The walk with one step of look-ahead, so that a section can read its
// members and hand back the first item after them.
class SectionWalk {
public:
    // The walk owns the iterator from here on and releases it in the destructor, so the early
    // returns of its users need no clean-up. Copying is ruled out because two walks would release
    // the same iterator.
    explicit SectionWalk(int32_t root) : iterator_(GMCITR(root)) {}
    ~SectionWalk() {
        if (iterator_ != 0) GMROBJ(iterator_);
    }
    SectionWalk(const SectionWalk&) = delete;
    SectionWalk& operator=(const SectionWalk&) = delete;

    int32_t iterator() const { return iterator_; }
    std::optional<Step> next() {
        // A held step goes out before the iterator moves again. The iterator still stands on that
        // item, so iterator() matches the step just returned in this case too.
        if (held_) return std::exchange(held_, std::nullopt);
        int32_t level = 0;
        // Stepping past the end again is an error of the library.
        if (iterator_ == 0 || done_) return std::nullopt;
        if (!GMINXT(iterator_, level)) {
            // Remembers the end, because callers do ask again: a section may run to the end of the
            // tree, after which the main loop calls next() once more.
            done_ = true;
            return std::nullopt;
        }
        Step step;
        step.item = GMIITM(iterator_);
        step.level = level;
        GMQITM(step.item, step.kind, step.parameters);
        GMIRTN(iterator_, step.transform);
        return step;
    }
    // The next step below that level, if any; a step above it is held back.
    std::optional<Step> next_below(int32_t level) {
        std::optional<Step> step = next();
        // For a section at level 2, steps at levels 3 and 4 are returned, while another at level 2
        // or 1 is held. Asking again with the same level holds the same step again, so nothing is
        // lost.
        if (step && step->level <= level) {
            held_ = step;
            return std::nullopt;
        }
        return step;
    }

private:
    int32_t iterator_ = 0;
    std::optional<Step> held_;
    bool done_ = false;
};

// Members are numbered from 1 and the search starts at 2, so the first member never counts as a
// later one. An owner with fewer than two members gives false.
bool later_member_of(int32_t owner, int32_t item) {
    const int32_t members = GMQNOP(owner);
    for (int32_t index = 2; index <= members; ++index) {
        if (GMQOPI(owner, index) == item) return true;
    }
    return false;
}

// Only primitives are drawn, but a skipped step does not hide what lies under it: the walk returns
// deeper steps in turn, down to the end of the section.
void draw_negative_below(SectionWalk& walk, const Step& section, bool now) {
    while (std::optional<Step> step = walk.next_below(section.level)) {
        if (!gm_isPrimitiveType(step->kind)) continue;
        std::array<float, 16> matrix = item_matrix(step->transform);
        draw_solid_primitive(step->item, step->kind, walk.iterator(), true, matrix, step->parameters, true, now);
    }
}

struct SectionMembers {
    std::vector<Step> extrusions;  // each with the profile that follows it
    std::vector<int32_t> profiles;
    std::vector<Step> revolutions;
    std::vector<CutPlane> cuts;  // in the tree's frame
    bool collar = false;
    bool complete = true;
};

// Extrusions and profiles go into separate lists and are paired again by position in draw_section,
// so both must keep the order of the walk. Other kinds are passed over.
void collect(const Step& step, SectionMembers& members) {
    switch (step.kind) {
        case item_kind::kExtrusion: members.extrusions.push_back(step); break;
        case item_kind::kRevolution: members.revolutions.push_back(step); break;
        case item_kind::kProfile: members.profiles.push_back(step.item); break;
        case item_kind::kCollar: members.collar = true; break;
        default: break;
    }
}

// member_index counts direct members only, so a deeper step carries the number of the member it
// lies under. In a kind 35 section at level 1, steps at levels 2, 3, 2, 2 get the numbers 1, 1, 2,
// 3: the first two are collected and the last two must be cut surfaces.
SectionMembers read_members(SectionWalk& walk, const Step& section) {
    SectionMembers members;
    int32_t member_index = 0;
    while (std::optional<Step> step = walk.next_below(section.level)) {
        const bool direct = step->level == section.level + 1;
        if (direct) ++member_index;
        if (section.kind == item_kind::kSectionOfThirtyFive && member_index >= 2) {
            // The members after the first must be cut surfaces.
            if (!direct) continue;
            if (step->kind == item_kind::kCutSurface && member_index <= 3) {
                members.cuts.push_back(cut_plane_of(step->transform));
            } else {
                // The loop goes on after a misfit, so that the whole section is consumed and the
                // main loop does not take its remaining members for items of their own.
                members.complete = false;
            }
            continue;
        }
        collect(*step, members);
    }
    if (section.kind == item_kind::kSectionOfThirtyFive && members.cuts.empty()) members.complete = false;
    return members;
}

void draw_extrusion(const Step& extrusion, int32_t profile, const std::vector<CutPlane>& cuts, bool now) {
    std::array<CutPlane, 2> planes{};
    for (const CutPlane& cut : cuts) {
        const CutPlane local = plane_in_frame(cut, extrusion.transform);
        planes[local.normal[2] < 0.0F ? 0 : 1] = local;
    }
    int32_t element = 0;
    bool produced = false;
    build_extrusion_outline(extrusion.parameters[0], profile, planes, false, element, produced);
    if (!produced) return;
    std::array<float, 16> matrix = item_matrix(extrusion.transform);
    DRAXTR(true, matrix, element, {kPlainIdentifier, GMQLAB(profile)}, false, now);
    HDLTEL(element);
}

// Members are read before anything is decided, so even a section that draws nothing is stepped
// over. With a collar the section is faceted as one item, and its gathered extrusions and
// revolutions are not drawn separately.
void draw_section(SectionWalk& walk, const Step& section, bool now) {
    const SectionMembers members = read_members(walk, section);
    if (!members.complete) return;
    if (members.collar) {
        std::array<float, 16> matrix = item_matrix(section.transform);
        draw_facetted_item(section.item, true, matrix, false, now);
        return;
    }
    // Stops at the shorter list, so an extrusion without a matching profile is left out.
    for (std::size_t i = 0; i < members.extrusions.size() && i < members.profiles.size(); ++i) {
        draw_extrusion(members.extrusions[i], members.profiles[i], members.cuts, now);
    }
    for (const Step& revolution : members.revolutions) {
        std::array<float, 16> matrix = item_matrix(revolution.transform);
        draw_facetted_item(revolution.item, true, matrix, false, now);
    }
}

// A straight passes on its first six parameters. An arc has its ends at (p0, p1) and (p3, p4) in
// the plane z = 0, and arc_middle works out the third point from these and p2.
void draw_curve(const Step& step, bool now) {
    std::array<float, 16> matrix = item_matrix(step.transform);
    const ItemParameters& p = step.parameters;
    if (step.kind == item_kind::kStraight) {
        DRALIN(kPlainIdentifier, true, matrix, std::span<const float, 10>(p).first<6>(), now);
        return;
    }
    const std::array<float, 3> first{p[0], p[1], 0.0F};
    const std::array<float, 3> last{p[3], p[4], 0.0F};
    WDARC(true, matrix, first, arc_middle(p[0], p[1], p[2], p[3], p[4]), last);
}

bool is_section(int32_t kind) {
    return kind == item_kind::kSectionOfThirtyThree || kind == item_kind::kSectionOfTen ||
           kind == item_kind::kSectionOfThirtyFive;
}

}  // namespace

void draw_section_path(int32_t item, bool now) {
    const int32_t top_kind = GMQTYP(item);
    SectionWalk walk(item);
    while (std::optional<Step> step = walk.next()) {
        if (is_section(step->kind)) {
            // In this combination a section directly under the top that is not the first member is
            // drawn as negative primitives, and the walk ends with it. The member search stands
            // last in the test, so it runs only when the cheaper conditions hold.
            if (top_kind == item_kind::kCombinationTwelve && step->level == 1 && later_member_of(item, step->item)) {
                draw_negative_below(walk, *step, now);
                return;
            }
            // A section of kind 10 (the whole member, or a run of its spine)
            // draws nothing itself: the walk goes on into the sections and
            // curves it holds.
            if (step->kind != item_kind::kSectionOfTen) draw_section(walk, *step, now);
        } else if (step->kind == item_kind::kStraight || step->kind == item_kind::kArc) {
            // Reached only for curves outside the sections given to draw_section, since
            // read_members has already consumed those inside.
            draw_curve(*step, now);
        }
    }
}

}  // namespace krv
