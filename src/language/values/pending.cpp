// Stand-ins for the value operations until they are built. The expression
// library has no types or methods to register yet, and the units element is
// not read: the units stay as the catalogue's unit settings hold them.
#include "language/values/expression_library.h"
#include "language/values/unit_settings.h"

namespace krv {

void NXINIT() {}

void USUNIT(const std::array<int32_t, 2>& /*reference*/) {}

void UNISET() {}

void INIUNI() {}

}  // namespace krv

// ---- Element identifiers ---------------------------------------------------------
// Until the evaluator is built no identifier names an element, the tube flag
// is not kept and the navigation mode stays forward.
#include "language/values/element_identifiers.h"

namespace krv {
namespace {
constexpr int32_t kNoIdentifier = 133;
}

void IDEVSF(std::span<const int32_t> /*block*/, bool /*tube*/, std::span<int32_t, 2> /*reference*/,
            int32_t& /*type*/, int32_t& status) {
    status = kNoIdentifier;
}

void IDEVST(std::span<const int32_t> /*block*/, std::span<int32_t, 2> /*reference*/, int32_t& /*type*/,
            int32_t& status) {
    status = kNoIdentifier;
}

void IDEVS2(std::span<const int32_t> /*block*/, bool /*tube*/, std::span<int32_t, 2> /*reference*/,
            int32_t& /*type*/, int32_t& status) {
    status = kNoIdentifier;
}

void IDSTFL(bool /*tube*/) {}

void BACKWA() {}

void FORWAR() {}

}  // namespace krv
