#include <array>

#include "language/objects/reporting/class_methods.h"
#include "language/objects/reporting/class_types.h"
#include "language/objects/reporting/test_piece.h"

namespace krv {
namespace {

ZEKVariable* assign_new_test_piece(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    const ZEKNewTestPiece* source = argument_object<ZEKNewTestPiece>(arguments, 1);
    if (source == nullptr) return nullptr;
    class_object_or_new<ZEKNewTestPiece>(self, *arguments[0])->value = source->value;
    return nullptr;
}

// A member's whole part; an unset or missing member counts 0.
int32_t whole_member(const ZEKVariable& receiver, std::string_view name) {
    const ZEKVariable* member = receiver.findMember(name);
    if (member == nullptr) return 0;
    member = member->resolve();
    if (member->typeCode() != zek_type::real || !member->isSet()) return 0;
    return member->intValue();
}

// Works on the receiver's members, so it needs no object.
ZEKVariable* get_area(ZEKBaseObject* /*self*/, ClassArguments arguments, int32_t /*count*/) {
    const ZEKVariable& receiver = *arguments[0]->resolve();
    const auto area = static_cast<int64_t>(whole_member(receiver, "LENGTH")) * whole_member(receiver, "WIDTH");
    return zek_real_result(static_cast<double>(area));
}

}  // namespace

void zek_register_newtestpiece() {
    const std::array<ClassMember, 3> members{{{"LENGTH", "REAL"}, {"WIDTH", "REAL"}, {"TP", "TESTPIECE"}}};
    const std::array<ClassMethod, 3> methods{{
        {"NEWTESTPIECE", construct_class_object<ZEKNewTestPiece>, {}},
        {"ASSIGN", assign_new_test_piece, {"NEWTESTPIECE"}},
        {"GETAREA", get_area, {}},
    }};
    zek_register_class("NEWTESTPIECE", destroy_class_object, methods, members, true);
}

}  // namespace krv
