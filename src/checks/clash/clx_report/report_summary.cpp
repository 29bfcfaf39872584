// The summary of the clash report: the counts by kind and representation
// pair, the clearances not proven and the significant elements checked.
#include <array>

#include "checks/clash/clx_action/clash_settings.h"
#include "checks/clash/clx_report/report_parts.h"
#include "runtime/output/channels.h"

namespace krv {
namespace {

// Prints the closing summary from counters gathered elsewhere: either a single line saying there
// were no clashes, or a heading followed by the counts that the report level lets through. The
// settings decide whether anything is written, and mode picks the wording for clashes, approved
// clashes or approved clashes moved. The order of these texts is the order of the pair classes in
// the counters.
constexpr std::array<const char*, 6> kPairTexts{"hard/hard",             "hard/insulation", "hard/soft",
                                                "insulation/insulation", "insulation/soft", "soft/soft"};
constexpr int32_t kCountWidth = 6;

void counts_of_kind(const ReportCounters& counters, int32_t kind, const char* message) {
    for (std::size_t k = 0; k < kPairTexts.size(); ++k) {
        // Six consecutive counters belong to each kind, indexed from 0: kind 1 with
        // insulation/insulation (k = 3) is index 9.
        const int32_t count = counters[static_cast<std::size_t>(kind * 6) + k];
        if (count <= 0) continue;
        OCINTW(count, kCountWidth);
        OCMEST(message, kPairTexts[k]);
    }
}

}  // namespace

void CRSUM(const ReportCounters& counters, int32_t mode, bool primary) {
    const ClashSettings& settings = clash_settings();
    if (settings.reportMain != 0 && settings.reportFormatOld) OCMES("END$/");
    bool none = true;
    // Covers indexes 0 to 18, the clash counts and the not proven count, but not the checked
    // elements. Report levels play no part here, so counts hidden by the level still lead to a
    // heading.
    for (int32_t k = 0; k < kNotProvenCounter; ++k) none = none && counters[static_cast<std::size_t>(k)] == 0;
    if (none) {
        if (settings.reportMain == 0 && settings.reportSummary == 0) return;
        OCMES("$/      **** NO");
        if (mode == 3) OCTEXT(" MOVED");
        if (mode == 2) OCTEXT(" APPROVED");
        OCMES(" CLASHES *** $/");
        return;
    }
    // The summary needs reportSummary to be set, whereas the line for no clashes above is also
    // written when only reportMain is.
    if (settings.reportMacroOn || settings.reportSummary == 0) return;
    OCFLSH();
    OCTEXT("     ***");
    if (mode == 2) OCTEXT("APPROVED ");
    if (mode == 1 || mode == 2) OCTEXT(primary ? "PRIMARY CLASH SUMMARY" : "ACTUAL CLASH SUMMARY");
    if (mode == 3) OCTEXT("SUMMARY OF APPROVED CLASHES MOVED");
    OCMES("***$/");
    const ReportLevel& level = settings.reportLevel;
    if (level.clashes) counts_of_kind(counters, 0, "   $S clashes$/");
    if (level.touches) counts_of_kind(counters, 1, "   $S touches$/");
    if (level.clearances) counts_of_kind(counters, 2, "   $S clearances$/");
    const int32_t not_proven = counters[kNotProvenCounter - 1];
    if (level.not_proven && not_proven > 0) {
        OCINTW(not_proven, kCountWidth);
        OCMES("   clearances not proven$/");
    }
    const int32_t checked = counters[kCheckedCounter - 1];
    // Only mode 1 reports the elements checked. With 40 checked and 3 having clashes, 37 are given
    // as interference free.
    if (mode == 1 && checked > 0) {
        OCINTW(checked, kCountWidth);
        OCMES("   significant elements checked $/");
        OCINTW(checked - counters[kClashingCounter - 1], kCountWidth);
        OCMES("   significant elements interference free$/");
    }
}

}  // namespace krv
