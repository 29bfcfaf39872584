// Name maps: a table keyed on the attribute name From whose data is the name
// it is compared under and the compiled edit of its value. One entry per
// Name; mapping a name to itself without an edit removes its entry.
#include <algorithm>
#include <array>

#include "checks/compare/mglib/comparison_settings.h"
#include "checks/compare/txlib/edit_strings.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/index_records.h"
#include "system/memory/index_sort.h"
#include "system/memory/index_table_layout.h"
#include "system/memory/index_tables.h"
#include "system/memory/memory_areas.h"
#include "system/text/text_helpers.h"

namespace krv {

using namespace settings_status;

namespace {

using MapField = std::array<char, 4 * kMapTextWords>;

// Word 0 holds the count of text words. Clamping it keeps positions derived from a damaged count
// inside the entry.
int32_t text_words(std::span<const int32_t> counted) { return std::clamp(counted[0], 0, kMapTextWords); }

// Equal texts ignoring letter case, of the same length.
bool same_text(std::span<const int32_t> a, std::span<const int32_t> b) {
    MapField fa{};
    MapField fb{};
    const std::string_view ta = map_text(a, fa);
    const std::string_view tb = map_text(b, fb);
    return ta.size() == tb.size() && TXTEQU(ta, tb) == 1;
}

// The edit follows directly after the text, so its place moves with the text's length: with a
// count of 3, words 1 to 3 are text and word 4 is the edit. The name must therefore be in place
// before its edit is stored.
int32_t& edit_word(std::span<int32_t> name) { return name[static_cast<std::size_t>(1 + text_words(name))]; }

// The secondary index keyed on the data's Name, freed on the way out.
struct NameIndex {
    int32_t table = 0;
    ~NameIndex() {
        int32_t ignored = 0;
        if (table != 0) DXFREE(table, ignored);
    }
};

// Step 7: the recorded map added and the table sorted again.
void add_map(int32_t table, std::span<const int32_t> from, std::span<const int32_t> name, int32_t& status) {
    // A failed add returns its own status and skips the sort; a failed sort becomes kIndexFailed.
    DXADD(table, from, name, status);
    if (status != 0) return;
    DXSORT(table, status);
    // Several Names may share one From, so duplicate keys are no failure here, nor is a table
    // already in order.
    if (status == ix::kDuplicates || status == ix::kAlreadySorted) status = 0;
    if (status != 0) status = kIndexFailed;
}

}  // namespace

// Records the mapping held in the work area's map_from and map_name. It looks the Name up through
// a temporary index, then changes, replaces or removes the entry holding it, or adds a new one.
void MGFIND(int32_t table, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("mglib/MGFIND");
    ComparisonWork& work = MGWORK();
    const std::span<const int32_t> from = work.map_from;
    const std::span<int32_t> name = work.map_name;
    status = 0;
    int32_t entries = 0;
    int32_t nkey = 0;
    int32_t ndata = 0;
    bool sorted = false;
    if (table <= 0 || !HQEXST(table)) {
        status = kInternal;
        return;
    }
    DXQIND(table, entries, nkey, ndata, sorted, status);
    // The key is a count word plus text; the data has one word more, for the edit. A table of
    // another shape is refused before anything is written.
    if (status != 0 || nkey != kMapTextWords + 1 || ndata != kMapTextWords + 2) {
        status = kInternal;
        return;
    }
    // An attribute mapped to itself with an edit is not an identity and is stored like another
    // mapping.
    const bool identity = same_text(from, name) && edit_word(name) == 0;
    if (entries == 0) {
        if (!identity) add_map(table, from, name, status);
        return;
    }
    NameIndex by_name;
    // From here on, by_name frees this index on each return.
    DXNEWI(table, kMapTextWords + 2, kMapTextWords + 1, by_name.table, status);
    if (status != 0) {
        status = kIndexFailed;
        return;
    }
    // The Name's count word and text words: its edit word takes no part.
    const int32_t compared = 1 + text_words(name);
    int32_t pos = 0;
    std::array<int32_t, kMapTextWords + 1> name_key{};
    MapText holder{};
    // The lookup by Name yields the From it is now mapped from, in holder, which then serves as
    // the key into the main table.
    DXFIND(by_name.table, name, compared, pos, name_key, holder, status);
    if (status == ix::kNotFound) {
        status = 0;
        if (!identity) add_map(table, from, name, status);
        return;
    }
    if (status != 0) {
        status = kIndexFailed;
        return;
    }
    MapText key{};
    MapName data{};
    DXFIND(table, holder, 0, pos, key, data, status);
    if (status != 0) {
        status = status == ix::kNotFound ? kInternal : kIndexFailed;
        return;
    }
    // Entries with the same From lie next to each other, so the walk starts at the found position
    // and passes over those with other Names. Leaving the run without a match means index and
    // table disagree, hence kInternal.
    for (int32_t r = pos;; ++r) {
        DXGREC(table, r, key, data, status);
        if (status != 0) {
            status = status == ix::kBadRecord ? kInternal : kIndexFailed;
            return;
        }
        if (!same_text(key, holder)) {
            status = kInternal;
            return;
        }
        if (!same_text(data, name)) continue;
        // The old compiled edit is deleted while its number is still at hand; the record holding
        // it is removed or overwritten next.
        if (const int32_t old_edit = edit_word(data); old_edit > 0 && HQEXST(old_edit)) HDLTEL(old_edit);
        if (identity) {
            DXDELR(table, r, 1, status);
            if (status != 0) status = kIndexFailed;
            return;
        }
        if (same_text(key, from)) {
            // The key stays the same, so the data is replaced in place and no new sort is needed.
            DXCHNG(table, r, name, status);
            if (status != 0) status = kIndexFailed;
            return;
        }
        // The From has changed, and with it the key. If Name A came from B and now comes from C,
        // the B record goes and a C record is added and sorted in.
        DXDELR(table, r, 1, status);
        if (status != 0) {
            status = kIndexFailed;
            return;
        }
        add_map(table, from, name, status);
        return;
    }
}

void MGPACK(int32_t table, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("mglib/MGPACK");
    ComparisonWork& work = MGWORK();
    MapField field{};
    std::string_view edit = map_text(work.edit_string, field);
    edit = edit.substr(0, kEditTextLength);
    if (edit.empty()) edit = " ";
    int32_t program = 0;
    TXCOMP(edit, program, status);
    // An edit that compiles to no program is valid and is stored as 0, which lets MGFIND recognise
    // an identity.
    if (status == edit_status::kNoProgram) {
        status = 0;
        program = 0;
    }
    if (status != 0) {
        // A faulty edit is reported and ends the call before the table is touched.
        TXMES(status);
        return;
    }
    // MGFIND takes the edit from map_name, so it has to be stored before the call.
    edit_word(work.map_name) = program;
    MGFIND(table, status);
}

}  // namespace krv
