// ---- Comparison start-up -----------------------------------------------------------
// The comparison facility is not built: the flag is kept, the start does
// nothing and its texts are blank.
#include "checks/compare/comparison_start.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

struct ComparisonFlag {
    bool enabled = false;
};

ComparisonFlag& comparison_flag() {
    static ComparisonFlag record;
    return record;
}

}  // namespace

void CMSENA(bool enabled) { comparison_flag().enabled = enabled; }
void CMQENA(bool& enabled) { enabled = comparison_flag().enabled; }
void CMPINI() {}
void CMPTXT(std::string_view /*keyword*/, std::span<char> text) { put_padded(text, {}); }

}  // namespace krv
