// The clash settings at start-up and after OPTION DEFAULTS, and the list
// elements of the clash area that hold the check lists.
#include "checks/clash/clx_action/clash_settings.h"

#include "checks/clash/clash_name_codes.h"
#include "checks/clash/clash_start.h"
#include "checks/clash/clx_clash/clash_store.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// Keeps the two long-lived records of the clash facility, the settings and the command state, and
// manages the area elements that hold its lists. The records are static objects handed out by
// reference, so a change made through one caller is seen by the others. CLXINI rebuilds
// everything, including the store, while CLXDEF resets only options and leaves the lists alone.
// The list functions share one layout of three words to an entry, with the count kept by the
// caller beside the element number.
constexpr int32_t kTripleWords = 3;

// Deletes the element only if it still exists, and zeroes the caller's variable either way, so a
// second release of the same variable does nothing.
void release(int32_t& element) {
    if (element != 0 && HQEXST(element)) HDLTEL(element);
    element = 0;
}

int32_t new_list_element() {
    int32_t element = 0;
    HCRTEL(clash_area(), 0, 0, element);
    return element;
}

}  // namespace

ClashSettings& clash_settings() {
    static ClashSettings settings;
    return settings;
}

ClashCommandState& clash_command_state() {
    static ClashCommandState state;
    return state;
}

void CLXINI() {
    ClashSettings& settings = clash_settings();
    ClashStore& store = clash_store();
    // Read before the store is replaced, because the fresh ClashStore put in below does not carry
    // the area over; it is written back right after.
    const int32_t area = clash_area();
    // Whatever an earlier start left in the area goes with it.
    release(settings.checkList);
    release(settings.lastCheck.list);
    release(settings.reportTemplate);
    release(store.approval_zones);
    for (ClashRecordList& list : store.lists) clash_list_release(list);
    clash_list_release(store.approvals);
    clash_list_release(store.tested_pairs);
    // The releases above have to come first: this assignment and the one to settings wipe the
    // element numbers, and nothing could find the elements afterwards.
    store = ClashStore{};
    store.area = area;
    settings = ClashSettings{};
    settings.ignoreWithinTypes.assign(clash_codes::kIgnoreWithinAtStart.begin(),
                                      clash_codes::kIgnoreWithinAtStart.end());
    settings.significantTypes.assign(clash_codes::kSignificantTypes.begin(), clash_codes::kSignificantTypes.end());
    settings.checkList = new_list_element();
    settings.lastCheck.list = new_list_element();
    store.approval_zones = new_list_element();
    clash_command_state() = ClashCommandState{};
}

// Resets options only: the check list, the last check's record, the identification and the
// mid-point option keep their values.
void CLXDEF() {
    ClashSettings& settings = clash_settings();
    settings.reportLevel = ReportLevel{};
    settings.reportPosition = 0;
    settings.reportHeader = 1;
    settings.reportSummary = 1;
    settings.reportMain = 1;
    settings.reportDuplicates = 0;
    settings.reportReference = false;
    settings.reportNumbering = false;
    settings.reportObstructionList = false;
    settings.reportAllClashes = true;
    settings.reportFormatOld = false;
    settings.reportMacroOn = false;
    settings.clashesOnly = false;
    settings.sectionConnectionMode = 0;
    settings.branchCheckOption = 1;
    settings.reportWidth = 80;
    settings.significantTypes.assign(clash_codes::kSignificantTypes.begin(), clash_codes::kSignificantTypes.end());
    // Differs from start-up, where this list is filled from kIgnoreWithinAtStart; after the
    // defaults no type is ignored.
    settings.ignoreWithinTypes.clear();
    release(settings.reportTemplate);
    settings.reportTemplateName.clear();
    settings.overrideMapCheck = false;
    settings.reportPlainPrefixes = true;
    settings.graphicalFeedback = false;
    settings.reportSignificant = false;
    settings.limitsOn = false;
    settings.clearance = 0.0F;
    settings.touchOverlap = -2.0F;
    settings.touchGap = 0.0F;
}

float UQCLRN() { return clash_settings().clearance; }

// A list number that is 0 or no longer exists gives an empty result, so callers can loop over it
// without testing first.
std::vector<ClashListEntry> clash_list_entries(int32_t list, int32_t count) {
    std::vector<ClashListEntry> entries;
    if (list == 0 || !HQEXST(list)) return entries;
    const int32_t words = HQLNIR(list);
    // Bounded by the element's length as well as by the count: with a count of 4 and 9 words, only
    // the 3 complete triples are read.
    for (int32_t n = 0; n < count && (n + 1) * kTripleWords <= words; ++n) {
        // Words are numbered from 1, so entry n = 2 occupies words 7, 8 and 9.
        const int32_t at = n * kTripleWords + 1;
        entries.push_back({{HGETI1(list, at), HGETI1(list, at + 1)}, HGETI1(list, at + 2) != 0});
    }
    return entries;
}

void clash_list_append(int32_t list, int32_t& count, std::span<const int32_t, 2> reference, bool tube) {
    const std::array<int32_t, kTripleWords> triple{reference[0], reference[1], tube ? 1 : 0};
    // The count decides where the triple goes, so it must match what the list holds: with count 2
    // the new triple starts at word 7.
    HPUTIA(list, count * kTripleWords + 1, triple, kTripleWords);
    ++count;
}

void clash_list_renew(int32_t& list, int32_t& count) {
    release(list);
    list = new_list_element();
    count = 0;
}

}  // namespace krv
