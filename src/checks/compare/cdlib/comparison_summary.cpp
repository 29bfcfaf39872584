// The verdict and the summary of a run.
#include <cstdint>
#include <limits>
#include <string>

#include "checks/compare/cdlib/comparison_driver.h"
#include "checks/compare/cdlib/difference_reasons.h"
#include "checks/compare/cdlib/difference_reports.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

namespace {

// Formats one matched share of the summary, which CDSUMY writes after the verdict from the
// counters CDCOMP left behind. The total must be above zero, which CDSUMY checks before calling.
// The percentage is cut, not rounded: 199 of 200 gives 99.5 and prints 99%, so 100% appears only
// when matched has reached the total.
std::string percent_line(std::string_view head, int32_t matched, int32_t total) {
    const double p = 100.0 * static_cast<double>(matched) / static_cast<double>(total);
    const auto cut = static_cast<int64_t>(p);
    return std::string(head) + std::to_string(cut) + "% Matched ( " + std::to_string(matched) + " out of " +
           std::to_string(total) + " object(s) )";
}

}  // namespace

// The verdict is written at every summary level; the short and long levels add the object shares,
// and only the long one adds the chunk and region counts. It reads the shared counters, so it has
// to run before another CDCOMP clears them.
void CDSUMY(bool equivalent, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cdlib/CDSUMY");
    status = 0;
    MGWORK().line_tag = {'S', '>', ' '};
    // After a failed write the remaining lines are skipped, so the first error is the one the
    // status keeps.
    const auto line = [&](const std::string& text) {
        if (status == 0) CRLINE(text, status);
    };
    const std::string bar = std::string(16, '>') + std::string(16, '<');
    line(bar);
    // Both verdicts are 32 characters wide like the bar, hence the second blank after DIFFERENT.
    line(equivalent ? ">>>> DESIGNS ARE EQUIVALENT <<<<" : ">>>> DESIGNS ARE DIFFERENT  <<<<");
    line(bar);
    int32_t reporting = 0;
    int32_t summary = 0;
    MGSTAT(reporting, summary, status);
    if (status != 0) return;
    const ComparisonStatistics& c = comparison_counters();
    const std::string ref_name(reference_name());
    const std::string target_name(model_name());
    if (summary == summary_level::kShort || summary == summary_level::kLong) {
        line(" ");
        line("SUMMARY:");
        line(" ");
        if (c.ref_objects > 0) line(percent_line(ref_name + "     : ", c.matched_ref_objects, c.ref_objects));
        if (c.target_objects > 0) {
            line(percent_line(target_name + ": ", c.matched_target_objects, c.target_objects));
        }
    }
    if (summary == summary_level::kLong) {
        line(" ");
        line("   " + std::to_string(c.ref_chunks) + " " + ref_name + " chunk(s) found in " +
             std::to_string(c.regions) + " disjoint region(s).");
        line(" ");
        line("   " + std::to_string(c.matched_chunks) + " " + target_name + " chunk(s) correctly matched.");
    }
}

}  // namespace krv
