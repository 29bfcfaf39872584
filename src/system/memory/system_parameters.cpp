// The table of system parameters.
#include "system/memory/system_parameters.h"

#include <array>

#include "system/text/terminal_writer.h"

namespace krv {
namespace {

struct Parameter {
    int32_t code;
    int32_t value;
};

constexpr std::array<Parameter, 12> kParameters = {{
    {system_parameter::kPageSize, 512},
    {system_parameter::kLargestInteger, 2'147'483'647},
    {system_parameter::kSmallestBuffer, 32'000},
    {system_parameter::kLargestBuffer, 51'200'000},
    {system_parameter::kLargestExponent, 38},
    {system_parameter::kSwitches[0], 1},
    {system_parameter::kSwitches[1], 1},
    {system_parameter::kSwitches[2], 1},
    {system_parameter::kSwitches[3], 1},
    {system_parameter::kSwitches[4], 1},
    {system_parameter::kSwitches[5], 1},
    {system_parameter::kSwitches[6], 1},
}};

// The keyword field of the error line holds five characters.
constexpr int32_t kKeywordField = 5;

}  // namespace

void IPARAM(int32_t code, int32_t& value) {
    for (const Parameter& parameter : kParameters) {
        if (parameter.code == code) {
            value = parameter.value;
            return;
        }
    }
    value = 0;
    std::array<int32_t, kKeywordField> keyword{};
    int32_t length = 0;
    HSHTXT(code, keyword, kKeywordField, length);
    TTYTXT("Error in routine IPARAM, trying to access %");
    TTYIAR(keyword, length);
    TTYEOL();
}

}  // namespace krv
