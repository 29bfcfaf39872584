// Stand-ins of the expression language for the parts not built yet: the
// routines of the plant value types' methods. Each answers an error that
// names its routine, so a call says it is not available while the method
// tables stay whole.
#include <string>
#include <string_view>

#include "language/expressions/plant_value_methods.h"
#include "language/macro/command_engine.h"
#include "runtime/messages/mr_message.h"
#include "runtime/output/query_buffer.h"

namespace krv {
namespace {

int32_t method_not_available(std::string_view routine) {
    QU_Buffer name;
    name.Append(std::string(routine).c_str());
    mr_routine_message()->Text(1, name);
    return ZEKCEO(61, 899, true);
}

}  // namespace

int32_t CXATGI(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return method_not_available("CXATGI");
}

}  // namespace krv
