// The built-in functions of the system values: DISTANCE, the method of its
// first operand written as a function.
#include <array>
#include <cstdint>
#include <string_view>

#include "language/expressions/plant_value_actions.h"
#include "language/macro/macro_variables.h"
#include "language/objects/conversion_actions.h"
#include "language/objects/pxlib/conversion_stack.h"

namespace krv {
namespace {

constexpr std::array<std::string_view, 1> kFunctionNames{"DISTANCE"};

}  // namespace

void PXFUNC(int32_t& step) {
    if (step < 1 || step > static_cast<int32_t>(kFunctionNames.size())) {
        return px_raise(160);
    }
    ZEKPSH("EXPRSN", cx_method_as_function(kFunctionNames[static_cast<std::size_t>(step - 1)]));
}

}  // namespace krv
