// The view area with its picture list and the current item, and the
// routines that work on every listed picture.
#include <vector>

#include "checks/compare/cvlib/comparison_view.h"
#include "graphics/kernel/interface/forms_kernel_calls.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kQueryLibrariesFlag>;



// The kernel pictures of the list, in loading order.
std::vector<int32_t> listed_pictures() {
    std::vector<int32_t> pictures;
    const ComparisonViewRecord& view = comparison_view_record();
    if (view.pictures == 0 || !HQEXST(view.pictures)) return pictures;
    const std::span<const int32_t> words = HQIXIR(view.pictures);
    for (std::size_t at = 0; at + kPictureEntryWords <= words.size(); at += kPictureEntryWords) pictures.push_back(words[at + 2]);
    return pictures;
}

}  // namespace

ComparisonViewRecord& comparison_view_record() {
    static ComparisonViewRecord record;
    return record;
}

void CVINIT() {
    const Trace trace("cvlib/CVINIT");
    ComparisonViewRecord& view = comparison_view_record();
    // Started twice without an exit: the first area's pictures go with it.
    if (view.area != 0) CVEXIT();
    HCRTAR(" ", view.area);
    if (view.area == 0) return;
    HTAGAR(view.area, "Zezave/CVINIT");
    HCRTEL(view.area, 0, 0, view.pictures);
    view.current = {};
}

void CVEXIT() {
    const Trace trace("cvlib/CVEXIT");
    ComparisonViewRecord& view = comparison_view_record();
    for (const int32_t picture : listed_pictures()) GKDLPC(picture);
    if (view.area != 0) HDLTAR(view.area);
    view = ComparisonViewRecord{};
}

void CVCURR(std::span<const int32_t, 2> element) {
    const Trace trace("cvlib/CVCURR");
    ComparisonViewRecord& view = comparison_view_record();
    view.current = {element[0], element[1]};
    for (const int32_t picture : listed_pictures()) CVCURW(picture, element);
}

void CVRVRT() {
    const Trace trace("cvlib/CVRVRT");
    for (const int32_t picture : listed_pictures()) CVRVTW(picture);
}

void CVUPDT(std::span<const int32_t, 2> element, int32_t state) {
    const Trace trace("cvlib/CVUPDT");
    for (const int32_t picture : listed_pictures()) CVUPDW(picture, element, state);
}

void CVUPGR() {
    const Trace trace("cvlib/CVUPGR");
    for (const int32_t picture : listed_pictures()) GKPOST(0, picture);
}

}  // namespace krv
