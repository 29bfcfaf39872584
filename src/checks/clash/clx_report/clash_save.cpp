// Writing the clash file's sections: the approvals, the last check with its
// clashes and totals, and the settings with their two element lists.
#include <array>

#include "checks/clash/clx_action/clash_settings.h"
#include "checks/clash/clx_clash/approvals.h"
#include "checks/clash/clx_clash/clash_list.h"
#include "checks/clash/clx_clash/clash_store.h"
#include "checks/clash/clx_clash/element_lists.h"
#include "checks/clash/clx_report/clash_save_file.h"

namespace krv {
namespace {


// Each writer puts its section code first and then a fixed run of words, one call of
// clash_file_put or clash_file_put_real per value, so the order of the calls is itself the layout
// of the file. Approvals and clashes are drawn one at a time from CLAOUT and CLROU2 until these
// report the end, and element lists go through CSAVEO. No result of a put is looked at here; a
// failed write shows only when close_clash_file is called. A change of order or size here needs
// the same change in the function that reads the section.
void put_reference(int32_t file, std::span<const int32_t, 2> reference) {
    clash_file_put(file, reference[0]);
    clash_file_put(file, reference[1]);
}

// No length is written before the words, so the array sizes declared in clash_save_file.h are part
// of the file layout; a change to one of them shifts every word that follows.
template <std::size_t N>
void put_words(int32_t file, const std::array<int32_t, N>& words) {
    for (const int32_t word : words) clash_file_put(file, word);
}

template <std::size_t N>
void put_reals(int32_t file, const std::array<float, N>& reals) {
    for (const float value : reals) clash_file_put_real(file, value);
}

}  // namespace

// A list that stands for all elements is the single word -1. Any other list is 0, then three words
// for each element, then two end markers, so an empty list is written as 0, -1, -1.
void CSAVEO(int32_t file, int32_t list) {
    const bool all = clash_store().all[static_cast<std::size_t>(list)];
    clash_file_put(file, logical_word(all));
    if (all) return;
    std::array<int32_t, 2> element{};
    bool tube = false;
    bool end = false;
    for (CLOOUT(list, true, element, tube, end); !end; CLOOUT(list, false, element, tube, end)) {
        put_reference(file, element);
        clash_file_put(file, logical_word(tube));
    }
    // Two markers, because they stand where the two reference words of a further element would be.
    clash_file_put(file, kEndMarker);
    clash_file_put(file, kEndMarker);
}

// An approval takes 20 words: the marker, four reference words, the code, two logical words and
// twelve reals. With no approvals the section is just its code and the end marker.
void CSAVEA(int32_t file) {
    clash_file_put(file, kApprovalsSection);
    // Kept outside the loop because it is the one value that carries over from one CLAOUT call to
    // the next; the others start fresh for each approval.
    int32_t last = 0;
    for (;;) {
        std::array<int32_t, 2> first{};
        std::array<int32_t, 2> second{};
        bool first_tube = false;
        bool second_tube = false;
        int32_t code = 0;
        std::array<float, 6> first_box{};
        std::array<float, 6> second_box{};
        bool end = false;
        CLAOUT(last, first, first_tube, second, second_tube, code, first_box, second_box, end);
        if (end) break;
        clash_file_put(file, kEntryMarker);
        put_reference(file, first);
        put_reference(file, second);
        clash_file_put(file, code);
        clash_file_put(file, logical_word(first_tube));
        clash_file_put(file, logical_word(second_tube));
        put_reals(file, first_box);
        put_reals(file, second_box);
    }
    clash_file_put(file, kEndMarker);
}

// Writes two sections, the clashes and then the totals, each closed by its own end marker. A clash
// takes 12 words: the marker, four reference words, code, number, two logical words and three
// reals.
void CSAVEC(int32_t file) {
    const ClashSettings& settings = clash_settings();
    clash_file_put(file, kClashesSection);
    const LastCheckWords blocks = last_check_words(settings);
    put_words(file, blocks.integers);
    put_reals(file, blocks.reals);
    put_words(file, blocks.logicals);
    const std::vector<ClashListEntry> checked = clash_list_entries(settings.lastCheck.list, settings.lastCheck.count);
    // The count is taken from the entries really fetched, not from lastCheck.count, so it agrees
    // with the number of entries written after it.
    clash_file_put(file, static_cast<int32_t>(checked.size()));
    for (const ClashListEntry& entry : checked) {
        put_reference(file, entry.reference);
        // True is 1 here, not the -1 of logical_word; word_logical tests the lowest bit, which is
        // set in both.
        clash_file_put(file, entry.tube ? 1 : 0);
    }
    CSAVEO(file, kCheckedObstructionList);
    CSAVEO(file, kCheckedExclusionList);
    std::array<int32_t, 2> first{};
    std::array<int32_t, 2> second{};
    bool first_tube = false;
    bool second_tube = false;
    int32_t code = 0;
    int32_t number = 0;
    std::array<float, 3> position{};
    bool end = false;
    for (bool start = true;; start = false) {
        CLROU2(start, first, first_tube, second, second_tube, code, number, position, end);
        if (end) break;
        clash_file_put(file, kEntryMarker);
        put_reference(file, first);
        put_reference(file, second);
        clash_file_put(file, code);
        clash_file_put(file, number);
        clash_file_put(file, logical_word(first_tube));
        clash_file_put(file, logical_word(second_tube));
        put_reals(file, position);
    }
    clash_file_put(file, kEndMarker);

    clash_file_put(file, kTotalsSection);
    // Unlike the settings blocks, the totals are preceded by their number.
    clash_file_put(file, kClashTotals);
    put_words(file, settings.totals);
    clash_file_put(file, kEndMarker);
}

// The three blocks make 300 + 100 + 50 = 450 words; the two lists follow, and the section has no
// end marker of its own.
void CSAVES(int32_t file) {
    clash_file_put(file, kSettingsSection);
    const SettingsWords blocks = settings_words(clash_settings());
    put_words(file, blocks.integers);
    put_reals(file, blocks.reals);
    put_words(file, blocks.logicals);
    CSAVEO(file, kObstructionList);
    CSAVEO(file, kExclusionList);
}

}  // namespace krv
