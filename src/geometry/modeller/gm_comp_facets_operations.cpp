// The composite structure's answers to the operations of every structure:
// each part in turn and, for most operations, the lines as well.
#include <memory>

#include "geometry/backend/timing_scope.h"
#include "geometry/modeller/gm_comp_facets.h"
#include "geometry/modeller/gm_combine.h"
#include "geometry/modeller/gm_facet_predicates.h"
#include "geometry/modeller/gm_messages.h"

namespace {

constexpr const char* kCompFacetsOperationsSource = "GM_CompFacets";

}  // namespace

// The box starts from the lines and grows by each part. It is built aside and stored when
// complete, and it stays valid until clearLimits, which methods that move or replace parts must
// therefore call.
void GM_CompFacets::calcLimits() const {
    auto box = std::make_unique<D3_Limits>(lines_.limits());
    for (const auto& part : parts_) box->add(part->limits());
    limits_ = std::move(box);
}

D3_Limits GM_CompFacets::transformedLimits(const D3_Transform& t) const {
    D3_Limits box;
    for (const auto& part : parts_) box.add(part->transformedLimits(t));
    return box;
}

// The union grows part by part: solids A, B and C give A, then A with B, then that result with C.
// The first solid that is not empty is moved in without any combining, and empty ones are skipped.
// With no solid at all the caller gets an empty structure, not null.
std::unique_ptr<GM_Facets> GM_CompFacets::solidCopy() const {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_CompFacets::solidCopy", timing_switches().detailed_timing_on);
    std::unique_ptr<GM_Facets> united;
    for (const auto& part : parts_) {
        std::unique_ptr<GM_Facets> solid = part->solidCopy();
        if (solid->isEmpty()) continue;
        if (!united) {
            united = std::move(solid);
            continue;
        }
        auto next = std::make_unique<GM_Facets>();
        gm_combine(1, *united, *solid, *next);
        united = std::move(next);
    }
    return united ? std::move(united) : std::make_unique<GM_Facets>();
}

// Lines alone are enough to make the composite count as not empty.
bool GM_CompFacets::isEmpty() const {
    for (const auto& part : parts_) {
        if (!part->isEmpty()) return false;
    }
    return lines_.isEmpty();
}

// Parts are compared index by index, so the same parts in another order are unequal. Transparency
// is not compared.
bool GM_CompFacets::isEqual(const GM_FacetStructure& other) const {
    const auto* composite = dynamic_cast<const GM_CompFacets*>(&other);
    if (composite == nullptr || composite->parts_.size() != parts_.size()) return false;
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        if (!parts_[i]->isEqual(*composite->parts_[i])) return false;
    }
    return lines_.isEqual(composite->lines_);
}

void GM_CompFacets::transform(const D3_Transform& t) {
    clearLimits();
    for (auto& part : parts_) part->transform(t);
    lines_.transform(t);
}

void GM_CompFacets::reLabel(int32_t factor, int32_t offset) {
    if (factor == 1 && offset == 0) return;
    for (auto& part : parts_) part->reLabel(factor, offset);
    lines_.reLabel(factor, offset);
}

void GM_CompFacets::clearFacetCaches() {
    for (auto& part : parts_) part->clearFacetCaches();
    lines_.clearFacetCaches();
}

// The region is one box around the regions of all parts tested, so it can cover space between two
// separate clashes. The lines take no part in the test; closeTo works in the same way.
D3_Limits GM_CompFacets::clashRegionWith(GM_FacetStructure& other, bool first_point_only) {
    D3_Limits region;
    for (auto& part : parts_) {
        region.add(part->clashRegionWith(other, first_point_only));
        if (first_point_only && !region.isEmpty()) break;
    }
    return region;
}

D3_Limits GM_CompFacets::closeTo(GM_FacetStructure& other, double clearance, bool first_point_only) {
    D3_Limits region;
    for (auto& part : parts_) {
        region.add(part->closeTo(other, clearance, first_point_only));
        if (first_point_only && !region.isEmpty()) break;
    }
    return region;
}

std::unique_ptr<GM_FacetStructure> GM_CompFacets::combineWith(GM_FacetStructure& other, int32_t operation,
                                                               int32_t mode) {
    auto result = std::make_unique<GM_CompFacets>();
    result->transparency_ = transparency_;
    result->parts_.reserve(parts_.size());
    // Results are stored directly, not through addSubstructure, which would drop empty ones. An
    // emptied part 0 thus keeps its place and the solid stays part 1.
    for (auto& part : parts_) result->parts_.push_back(part->combineWith(other, operation, mode));
    if (!lines_.isEmpty()) {
        std::unique_ptr<GM_FacetStructure> cut = lines_.combineWith(other, operation, mode);
        // lines_ is held by value as GM_Facets, so only a result of that type can be copied in.
        // Anything else, null included, is a fault and leaves the new composite without lines.
        if (const auto* lines = dynamic_cast<const GM_Facets*>(cut.get())) {
            result->lines_ = *lines;
        } else {
            gm_internal_fault(kCompFacetsOperationsSource, __LINE__);
        }
    }
    return result;
}

// Centre and second moments are averaged with the parts' volumes as weights. Volumes 2 and 6 with
// centres at x = 1 and x = 5 give (2 + 30) / 8 = 4. Area and volume are plain sums.
double GM_CompFacets::massProperties(double& area, D3_Point& centre, D3_Matrix& second_moments) {
    area = 0.0;
    double volume = 0.0;
    D3_Vector first_moment;
    second_moments = D3_Matrix(0.0);
    for (auto& part : parts_) {
        double part_area = 0.0;
        D3_Point part_centre;
        D3_Matrix part_moments;
        const double part_volume = part->massProperties(part_area, part_centre, part_moments);
        volume += part_volume;
        area += part_area;
        first_moment += part_centre.asVector() * part_volume;
        second_moments = second_moments + part_moments * part_volume;
    }
    // Without this test a composite with no volume would divide by zero.
    if (volume > 0.0) {
        first_moment /= volume;
        second_moments = second_moments / volume;
    }
    centre = first_moment.asPoint();
    return volume;
}

// The same end goes by reference to each part, so once a part has moved it, the box test and the
// search of later parts use the new end. The order of parts can therefore matter only through end,
// plane and label.
void GM_CompFacets::nearestCrossing(const D3_Point& start, D3_Point& end, D3_Plane& plane, int32_t& label) {
    for (auto& part : parts_) {
        if (gm_segment_outside(start, end, part->limits())) continue;
        part->nearestCrossing(start, end, plane, label);
    }
}

void GM_CompFacets::wireCounts(int32_t& vertices, int32_t& edges) const {
    vertices = 0;
    edges = 0;
    for (const auto& part : parts_) {
        // Fresh counters are needed because a part sets its results rather than adding to them, as
        // this method does by zeroing its own first.
        int32_t v = 0;
        int32_t e = 0;
        part->wireCounts(v, e);
        vertices += v;
        edges += e;
    }
}

// The vectors are passed on from part to part without being cleared here. The lines are neither
// exported nor counted in wireCounts, so the two cover the same parts.
void GM_CompFacets::exportWire(std::vector<D3_Point>& points, std::vector<int32_t>& indices) const {
    for (const auto& part : parts_) part->exportWire(points, indices);
}

bool GM_CompFacets::normalise(double tolerance, double angle, int32_t level) {
    bool removed = false;
    // The call stands left of the || so that it runs for every part; the other way round, the
    // first removal would stop the rest from being normalised.
    for (auto& part : parts_) removed = part->normalise(tolerance, angle, level) || removed;
    removed = lines_.normalise(tolerance, angle, level) || removed;
    if (removed) clearLimits();
    return removed;
}

// The parts' return values are dropped and the composite answers 0 in every case.
int32_t GM_CompFacets::keepSurfaces() {
    for (auto& part : parts_) part->keepSurfaces();
    lines_.keepSurfaces();
    return 0;
}

void GM_CompFacets::dropSurfaces() {
    for (auto& part : parts_) part->dropSurfaces();
    lines_.dropSurfaces();
}

void GM_CompFacets::resetPicture() {
    pictureStatus_ = true;
    for (auto& part : parts_) part->resetPicture();
    lines_.resetPicture();
}
