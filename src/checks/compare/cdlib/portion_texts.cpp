// The lines a chunk's report shares: its labels, its counts, the whole
// report of an unmatched chunk, the heading of a pair's report.
#include <array>
#include <string>

#include "checks/compare/cdlib/difference_reasons.h"
#include "checks/compare/cdlib/difference_reports.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "checks/compare/mulib/graph_walks.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"

namespace krv {

namespace {

// Builds the text of chunk reports out of heading lines and, at the full reporting level, one
// entry for each object. The heading lines pass through own_line, which cuts them to 120
// characters and stores them on the report itself as entry 0. CDUNRF and CDUNTG create the report
// they fill, whereas CDHEAD, CDALRF and CDALTG add to one the caller already has. Each step runs
// only while the status is 0, so a failure leaves a partly filled report that the caller still has
// to release.
void own_line(int32_t report, const std::string& text, int32_t& status) {
    CRADDL(report, " ", 0, text.substr(0, 120), status);
}

// Has CDREAS describe each object of the chunk on the given side. Below or beside the full level
// it returns with status 0 and adds nothing, so a report can have heading lines and no entries.
void all_objects(int32_t chunk, int32_t report, std::string_view side, int32_t& status) {
    status = 0;
    int32_t level = 0;
    int32_t summary = 0;
    MGSTAT(level, summary, status);
    if (status != 0 || level != reporting_level::kFull) return;
    int32_t list = 0;
    MUOBJT(chunk, 0, list, status);
    for (int32_t at = 1; list != 0 && at <= HQLNIR(list); ++at) {
        int32_t object = HGETI1(list, at);
        // After a failure the loop goes on without describing anything, because each remaining
        // object still has to be given back through GHOBFR.
        if (status == 0) CDREAS(object, report, side, status);
        int32_t ignored = 0;
        GHOBFR(object, ignored);
    }
    if (list != 0) HDLTEL(list);
}

void unmatched(int32_t chunk, bool reference, int32_t& report, int32_t& status) {
    // The handle is set before any text is added, so the caller can have a report to release even
    // when the status comes back non-zero.
    CRCREA(report, status);
    const std::string own(reference ? reference_name() : model_name());
    const std::string other(reference ? model_name() : reference_name());
    if (status == 0) own_line(report, "Portion of " + own + (reference ? " piping network bounded by:" : " bounded by:"), status);
    if (status == 0) CDLABL(chunk, report, status);
    if (status == 0) CDCNTS("with ", chunk, report, status);
    if (status == 0) own_line(report, "is not matched in the " + other, status);
    if (status == 0) all_objects(chunk, report, reference ? "REF" : "TARGET", status);
}

}  // namespace

void CDLABL(int32_t chunk, int32_t report, int32_t& status) {
    status = 0;
    int32_t labels = 0;
    GHNLAB(chunk, labels, status);
    for (int32_t n = 1; n <= labels && status == 0; ++n) {
        std::array<char, 120> label{};
        label.fill(' ');
        int32_t object = 0;
        GHNTHL(chunk, n, label, object, status);
        // The object is given back before the status is tested, so an early return does not keep
        // it.
        if (object != 0) {
            int32_t ignored = 0;
            GHOBFR(object, ignored);
        }
        if (status != 0) return;
        // The label is cut to 32 characters, which with the four-character lead makes a line of
        // 36.
        own_line(report, " ..." + std::string(label.data(), 32), status);
    }
}

void CDCNTS(std::string_view prefix, int32_t chunk, int32_t report, int32_t& status) {
    int32_t items = 0;
    int32_t connectors = 0;
    int32_t links = 0;
    GHNOBJ(chunk, items, connectors, links, status);
    if (status != 0) return;
    // Singular and plural are chosen for each number: 1 item and 3 links after "with " give "with
    // 1 item and 3 piping connections". Connectors are counted by GHNOBJ but not printed.
    own_line(report,
             std::string(prefix) + std::to_string(items) + (items == 1 ? " item and " : " items and ") +
                 std::to_string(links) + (links == 1 ? " piping connection" : " piping connections"),
             status);
}

void CDUNRF(int32_t chunk, std::string_view, int32_t& report, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cdlib/CDUNRF");
    unmatched(chunk, true, report, status);
}

void CDUNTG(int32_t chunk, std::string_view, int32_t& report, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cdlib/CDUNTG");
    unmatched(chunk, false, report, status);
}

void CDHEAD(int32_t ref_chunk, int32_t target_chunk, int32_t report, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cdlib/CDHEAD");
    own_line(report, "Portion of model bounded by:", status);
    if (status == 0) CDLABL(ref_chunk, report, status);
    // The reference count comes before the model count, and the labels above them are taken from
    // the reference chunk alone.
    if (status == 0) CDCNTS(std::string(reference_name()) + "      contains ", ref_chunk, report, status);
    if (status == 0) CDCNTS(std::string(model_name()) + " contains ", target_chunk, report, status);
}

void CDALRF(int32_t chunk, int32_t report, int32_t& status) { all_objects(chunk, report, "REF", status); }
void CDALTG(int32_t chunk, int32_t report, int32_t& status) { all_objects(chunk, report, "TARGET", status); }

}  // namespace krv
