// The pseudo-attribute family until it is built: the transaction family
// registers nothing.
#include "database/access/family_registration.h"

namespace krv {

void TRAPPG() {}

}  // namespace krv

// ---- Services the computed attributes delegate to -----------------------------------
// High points, branch lists and routing rules are not
// built yet: every one answers 201 with nothing written.
#include <algorithm>

#include "database/access/branch_lists.h"
#include "database/access/routing_rules.h"
#include "database/access/run_high_points.h"

namespace krv {
namespace {

constexpr int32_t kNotBuilt = 201;

}  // namespace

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

}  // namespace krv
