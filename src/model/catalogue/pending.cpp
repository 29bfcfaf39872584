// ---- Users of catalogue elements -------------------------------------------------
// The search for the users of catalogue elements is not built: nothing is
// answered.
#include "model/catalogue/catalogue_queries.h"

namespace krv {
namespace {

constexpr int32_t kNothingKnown = 201;

}  // namespace

void GATGDP(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t /*qualifier*/, int32_t /*list*/,
            int32_t& count, int32_t& status) {
    count = 0;
    status = kNothingKnown;
}

void GATDDP(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t /*list*/, int32_t& count,
            int32_t& status) {
    count = 0;
    status = kNothingKnown;
}

}  // namespace krv
