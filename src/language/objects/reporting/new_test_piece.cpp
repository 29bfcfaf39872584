/*
 * Registers the class NEWTESTPIECE with its members and methods, among them one that multiplies
 * the receiver's LENGTH and WIDTH and answers the product as a REAL.
 */
#include <array>

#include "language/objects/reporting/class_methods.h"
#include "language/objects/reporting/class_types.h"
#include "language/objects/reporting/test_piece.h"

namespace krv {
namespace {

// Works on the receiver's members, so it needs no object.
ZEKVariable* get_area(ZEKBaseObject* /*self*/, ClassArguments arguments, int32_t /*count*/) {
    const ZEKVariable& receiver = *arguments[0]->resolve();
    // One factor is widened before the multiplication, so the product is formed in at least 64
    // bits: 100000 by 100000 gives 10000000000, which 32 bits cannot hold.
    const auto area =
        static_cast<int64_t>(zek_whole_member(receiver, "LENGTH")) * zek_whole_member(receiver, "WIDTH");
    return zek_real_result(static_cast<double>(area));
}

}  // namespace

void zek_register_newtestpiece() {
    const std::array<ClassMember, 3> members{{{"LENGTH", "REAL"}, {"WIDTH", "REAL"}, {"TP", "TESTPIECE"}}};
    const std::array<ClassMethod, 3> methods{{
        {"NEWTESTPIECE", construct_class_object<ZEKNewTestPiece>, {}},
        {"ASSIGN", assign_class_object<ZEKNewTestPiece>, {"NEWTESTPIECE"}},
        {"GETAREA", get_area, {}},
    }};
    zek_register_class("NEWTESTPIECE", destroy_class_object, methods, members, true);
}

}  // namespace krv
