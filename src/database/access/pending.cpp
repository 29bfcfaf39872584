// ---- Services the computed attributes delegate to -----------------------------------
// The routing rules are not built yet: they answer 201 with nothing
// written.
#include <algorithm>

#include "database/access/routing_rules.h"

namespace krv {
namespace {

constexpr int32_t kNotBuilt = 201;

}  // namespace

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
