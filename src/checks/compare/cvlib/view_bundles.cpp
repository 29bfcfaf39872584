// The line bundles that draw the comparison states, one line style per pen,
// and the view's text bundle.
#include <array>
#include <string>
#include <string_view>

#include "checks/compare/comparison_start.h"
#include "checks/compare/cvlib/comparison_view.h"
#include "graphics/kernel/interface/forms_kernel_calls.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/numbers/number_engine.h"

namespace krv {
namespace {

// The module colours of state indices 1 to 5 (display states 4, 3, 2, 1
// and 6), and the text colour.
constexpr std::array<int32_t, 5> kStateColours{190, 189, 188, 187, 185};
constexpr int32_t kTextColour = 186;
// Pen p's line style and its bundles' first number less one.
constexpr std::array<std::pair<int32_t, std::string_view>, 5> kPenStyles{
    {{30, ", SOLID"}, {35, ", DASH"}, {40, ", DOT"}, {45, ", CHAIN"}, {50, ", LDASH"}}};

std::string colour_text(int32_t colour) {
    std::array<char, 12> digits{};
    const int32_t length = FLITOA(colour, "MIN", digits);
    return "COL  " + std::string(digits.data(), static_cast<std::size_t>(length));
}

}  // namespace

void CVBUND(int32_t workstation) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cvlib/CVBUND");
    if (workstation != 0) {
        for (std::size_t s = 0; s < kStateColours.size(); ++s) {
            const std::string colour = colour_text(kStateColours[s]);
            for (const auto& [base, style] : kPenStyles) {
                GKDFBN(workstation, "LINEAR", base + static_cast<int32_t>(s) + 1,
                       colour + ", THIN" + std::string(style));
            }
        }
    }
    GKDFBN(workstation, "TEXT", 1, colour_text(kTextColour) + ", STRING, NOBOXING");
}

void CMPVBS(int32_t widget) {
    if (widget != 0) CVBUND(widget);
}

}  // namespace krv
