// Orientations from axis clauses: the default second clause and the
// rotation that takes the clauses' axes onto their targets.
#include <algorithm>
#include <array>
#include <cmath>

#include "database/changes/frame_transforms.h"
#include "database/changes/guarded_puts.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "geometry/values/mathlib_arith.h"
#include "geometry/values/mathlib_orientations.h"
#include "model/modelling/orient/logical_flags.h"
#include "model/modelling/orient/orient_names.h"
#include "model/modelling/orient/orientation.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using namespace orient_names;

using namespace mathlib;

constexpr int32_t kOriented = name_code("ORIL");
// Types whose local axes stand alone when they have no orientation.
constexpr std::array<int32_t, 4> kFreeAxesTypes{name_code("NODI"), name_code("NOLO"), name_code("RELE"),
                                                name_code("LNKI")};
constexpr float kAlongAxis = 0.0001F;

// The matrix of the two columns made orthonormal; false when they are null
// or parallel.
bool frame_of(std::span<const float, 3> first, std::span<const float, 3> second, Mat3& frame) {
    frame = {first[0], first[1], first[2], second[0], second[1], second[2], 0.0F, 0.0F, 0.0F};
    const Vec3 normal = cross(load(first), load(second));
    if (length(normal) < 1e-6 || length(load(first)) < 1e-6) return false;
    int32_t ierr = 0;
    ORTHOG(frame, ierr);
    return ierr == 0;
}

// The rotation in the element's frame that takes A onto B and C as near as
// it can onto D.
bool clause_rotation(std::span<const float, 3> a, std::span<const float, 3> b, std::span<const float, 3> c,
                     std::span<const float, 3> d, Mat3& rotation) {
    Mat3 from{};
    Mat3 to{};
    if (!frame_of(a, c, from) || !frame_of(b, d, to)) return false;
    rotation = multiply(to, transpose(from));
    return true;
}

// The rotation of the clauses and the element's present orientation
// (status 0 when it could be read, else the identity).
bool clauses_and_present(std::span<const float, 3> a, std::span<const float, 3> b, std::span<const float, 3> c,
                         std::span<const float, 3> d, Mat3& q, Mat3& present, int32_t& status) {
    if (!clause_rotation(a, b, c, d, q)) return false;
    GETORI(kOrientation, present, status);
    db_clear_error();
    return true;
}

}  // namespace

void ORIDEF(std::span<const float, 3> a, std::span<const float, 3> b, std::span<float, 3> c, std::span<float, 3> d,
            bool& ok) {
    std::array<float, 12> local{};
    GETRAM(local);
    db_clear_error();
    const Mat3 r = load(std::span<const float, 12>(local).first<9>());
    const Vec3 w = multiply(r, load(b));
    ok = false;
    for (const int k : {2, 1, 0}) {
        const int i = (k + 1) % 3;
        const int j = (k + 2) % 3;
        if (std::fabs(w[i]) + std::fabs(w[j]) <= kAlongAxis) continue;
        if (std::fabs(a[i]) + std::fabs(a[j]) <= kAlongAxis) continue;
        Vec3 axis{0.0F, 0.0F, 0.0F};
        axis[static_cast<std::size_t>(k)] = 1.0F;
        store(c, axis);
        store(d, multiply_transposed(r, axis));
        ok = true;
        return;
    }
}

void STORI(std::span<const int32_t, 2> element, int32_t type, std::span<const float, 3> a,
           std::span<const float, 3> b, std::span<const float, 3> c, std::span<const float, 3> d, bool& ok) {
    Mat3 q{};
    Mat3 present{};
    int32_t status = 0;
    ok = clauses_and_present(a, b, c, d, q, present, status);
    if (!ok) return;
    const Mat3 turned = multiply(present, q);
    ORIPUT(kOrientation, turned, element, type, ok);
    if (ok && type == kAttachmentType) ORIPUT(kLocalAxes, turned, element, type, ok);
    if (ok && (type == kAttachmentType || IPCOMP(type) > 0 || IHCOMP(type) > 0) && holds_logical(kOriented)) {
        bool marked = false;
        BPUTL(kOriented, -1, element, type, marked);
    }
}

void STLAX(std::span<const int32_t, 2> element, int32_t type, std::span<const float, 3> a,
           std::span<const float, 3> b, std::span<const float, 3> c, std::span<const float, 3> d, bool& ok) {
    Mat3 q{};
    Mat3 present{};
    int32_t status = 0;
    ok = clauses_and_present(a, b, c, d, q, present, status);
    if (!ok) return;
    if (status == 0) {
        ORIPUT(kLocalAxes, multiply(present, q), element, type, ok);
        return;
    }
    if (std::ranges::find(kFreeAxesTypes, type) == kFreeAxesTypes.end()) {
        ok = false;
        return;
    }
    ORIPUT(kLocalAxes, q, element, type, ok);
}

}  // namespace krv
