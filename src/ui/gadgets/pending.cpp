// ---- Forms object methods ------------------------------------------------------------
// The methods of the forms system, alerts, forms, menus, gadgets, views,
// input modes, lists and property references are filed with the engine
// already: until each is built it answers an error naming its routine, so
// that a call says which overload it reached and that it is not available.
#include "runtime/messages/mr_message.h"
#include "runtime/output/query_buffer.h"
#include "ui/gadgets/fmobjects/object_values.h"
#include "ui/gadgets/forms_methods.h"

namespace krv {
namespace {

int32_t forms_method_not_available(const char* routine) {
    QU_Buffer name;
    name.Append(routine);
    mr_routine_message()->Text(1, name);
    return forms_object_error(forms_object_message::NOT_AVAILABLE);
}

}  // namespace

int32_t FGTDIS(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FGTDIS");
}
int32_t FSTSIZ(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FSTSIZ");
}
int32_t FMVBGR(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMVBGR");
}
int32_t FMVHLT(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMVHLT");
}
int32_t FMGCLR(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMGCLR");
}
int32_t FMGCLS(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMGCLS");
}
int32_t FMGTPL(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMGTPL");
}
int32_t FMSTPL(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMSTPL");
}
int32_t FMGTPP(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMGTPP");
}
int32_t FMSTPP(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMSTPP");
}
int32_t FMGEDT(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMGEDT");
}
int32_t FMGSVV(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMGSVV");
}
int32_t FMRMRQ(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMRMRQ");
}
int32_t FMSTPU(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMSTPU");
}
int32_t FMRMPU(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMRMPU");
}
int32_t FMGPPU(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMGPPU");
}
int32_t FSVVEW(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FSVVEW");
}
int32_t FRTVEW(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FRTVEW");
}
int32_t FMGRFR(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMGRFR");
}

}  // namespace krv
