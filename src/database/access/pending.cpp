// The pseudo-attribute families until they are built: the
// system and transaction families register nothing.
#include "database/access/family_registration.h"

namespace krv {

void SYSPPG() {}
void TRAPPG() {}

}  // namespace krv

// ---- Services the computed attributes delegate to -----------------------------------
// Implied tubes, end matching, connected elements, keyed properties, high
// points, branch lists, routing rules, p-line values,
// spools and welds are not built yet: every one answers 201 with nothing
// written.
#include <algorithm>

#include "database/access/branch_lists.h"
#include "database/access/connected_elements.h"
#include "database/access/end_matching.h"
#include "database/access/keyed_properties.h"
#include "database/access/pline_values.h"
#include "database/access/routing_rules.h"
#include "database/access/run_high_points.h"
#include "database/access/tube_runs.h"

namespace krv {
namespace {

constexpr int32_t kNotBuilt = 201;

}  // namespace

void G1TITB(int32_t /*selector*/, float& value, int32_t& status) {
    value = 0.0F;
    status = kNotBuilt;
}

void G3TITB(std::span<float, 3> point, int32_t& status) {
    std::fill(point.begin(), point.end(), 0.0F);
    status = kNotBuilt;
}

void GTTUBP(std::span<const int32_t, 2> /*element*/, int32_t /*end*/, std::span<const int32_t, 2> /*frame*/,
            int32_t /*companion*/, std::span<float, 3> point, int32_t& status) {
    std::fill(point.begin(), point.end(), 0.0F);
    status = kNotBuilt;
}

bool GATTUB(int32_t& status) {
    status = kNotBuilt;
    return false;
}

void G1TTBL(int32_t /*selector*/, float& length, int32_t& status) {
    length = 0.0F;
    status = kNotBuilt;
}

void G1TMTB(int32_t /*selector*/, float& length, std::span<int32_t, 2> start, std::span<int32_t, 2> end,
            int32_t& status) {
    length = 0.0F;
    std::fill(start.begin(), start.end(), 0);
    std::fill(end.begin(), end.end(), 0);
    status = kNotBuilt;
}

void G1TSTB(int32_t /*type*/, float& length, int32_t& status) {
    length = 0.0F;
    status = kNotBuilt;
}

void G1TSTA(int32_t /*type*/, float& length, int32_t& status) {
    length = 0.0F;
    status = kNotBuilt;
}

void G1TCCL(std::span<const float, 3> /*arrive*/, std::span<const float, 3> /*leave*/,
            std::span<const float, 3> /*arrive_direction*/, std::span<const float, 3> /*leave_direction*/,
            float& length, int32_t& status) {
    length = 0.0F;
    status = kNotBuilt;
}

bool GTQCON(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t& status) {
    status = kNotBuilt;
    return false;
}

bool GTLQCO(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t& status) {
    status = kNotBuilt;
    return false;
}

bool GTPQCO(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t /*number*/, int32_t& status) {
    status = kNotBuilt;
    return false;
}

bool GTQBOR(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t /*side*/, int32_t& status) {
    status = kNotBuilt;
    return false;
}

bool GTPQBO(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t /*number*/, int32_t& status) {
    status = kNotBuilt;
    return false;
}

void GTQANG(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t /*side*/, float& angle,
            float& offset, int32_t& status) {
    angle = offset = 0.0F;
    status = kNotBuilt;
}

void GTPQAN(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t /*number*/, float& angle,
            float& offset, int32_t& status) {
    angle = offset = 0.0F;
    status = kNotBuilt;
}

void GATPCR(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t /*number*/,
            std::span<int32_t, 4> /*values*/, int32_t& count, int32_t& status) {
    count = 0;
    status = kNotBuilt;
}

void GATDDO(std::span<int32_t, 2> owner, int32_t& status) {
    std::fill(owner.begin(), owner.end(), 0);
    status = kNotBuilt;
}

void GATDDT(int32_t /*kind*/, int32_t /*key*/, std::span<const int32_t, 2> /*element*/,
            std::span<int32_t, 2> context, std::span<int32_t, 2> property, int32_t& status) {
    std::fill(context.begin(), context.end(), 0);
    std::fill(property.begin(), property.end(), 0);
    status = kNotBuilt;
}

void GATDPR(std::span<const int32_t, 2> /*context*/, std::span<const int32_t, 2> /*property*/, float& value,
            int32_t& status) {
    value = 0.0F;
    status = kNotBuilt;
}

void GATDPF(std::span<const int32_t, 2> /*context*/, std::span<const int32_t, 2> /*property*/,
            std::span<int32_t, 2> reference, int32_t& status) {
    std::fill(reference.begin(), reference.end(), 0);
    status = kNotBuilt;
}

void GATDTS(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t /*key*/, int32_t& status) {
    status = kNotBuilt;
}

void GATCPR(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t /*key*/, float& value,
            int32_t& status) {
    value = 0.0F;
    status = kNotBuilt;
}

void GATDPL(std::span<const int32_t, 2> /*element*/, std::span<int32_t> /*keys*/, int32_t& count) { count = 0; }

void GATXRF(std::span<const int32_t, 2> /*element*/, int32_t /*database_type*/, int32_t /*table*/,
            std::span<int32_t> /*references*/, int32_t& count, int32_t& status) {
    count = 0;
    status = kNotBuilt;
}

void GATLNM(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, std::span<int32_t> /*text*/,
            int32_t& length, int32_t& status) {
    length = 0;
    status = kNotBuilt;
}

void GATLNS(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, std::span<int32_t> /*text*/,
            int32_t& length, int32_t& status) {
    length = 0;
    status = kNotBuilt;
}

void GATRSN(std::span<const int32_t, 2> /*element*/, int32_t& value, int32_t& count, int32_t& status) {
    value = 0;
    count = 0;
    status = kNotBuilt;
}

void GATRSQ(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, std::span<int32_t> /*references*/,
            int32_t& count, int32_t& status) {
    count = 0;
    status = kNotBuilt;
}

void GATPOC(int32_t /*type*/, std::span<const int32_t, 2> /*element*/, int32_t& word, int32_t& status) {
    word = 0;
    status = kNotBuilt;
}

void GATCON(std::span<const int32_t, 2> /*element*/, int32_t /*list*/, int32_t& count, int32_t& status) {
    count = 0;
    status = kNotBuilt;
}

void BRCON(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t /*list*/, int32_t& count,
           int32_t& status) {
    count = 0;
    status = kNotBuilt;
}

void BRLEG(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t /*list*/, int32_t& count,
           int32_t& status) {
    count = 0;
    status = kNotBuilt;
}

void QROSRU(std::span<const int32_t, 2> /*element*/, std::span<int32_t> /*text*/, int32_t& length,
            int32_t& status) {
    length = 0;
    status = kNotBuilt;
}

void GRBRRU(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, std::span<int32_t> /*rules*/,
            int32_t& count, int32_t& status) {
    count = 0;
    status = kNotBuilt;
}

void GTRANG(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t /*key*/, int32_t /*code*/,
            std::span<float> /*values*/, int32_t& count, int32_t& status) {
    count = 0;
    status = kNotBuilt;
}

}  // namespace krv
