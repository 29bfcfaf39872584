// The reference driver's eight slots over a graph's state record.
#include <algorithm>
#include <array>
#include <string_view>

#include "checks/compare/cmlib/comparison_helpers.h"
#include "checks/compare/gh_internal/graph_store.h"
#include "checks/compare/gh_internal/index_marks.h"
#include "checks/compare/gh_reference/reference_state.h"
#include "database/project/muvo_mrb/counted_text_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/index_tables.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"

namespace krv {

using namespace reference_graph;
using reference_status::kDatabase;

namespace {

constexpr int32_t kLabelCharacters = 120;

// A record's state when its private word is one, else status 4 in the field.
int32_t slot_state(std::span<int32_t> record, std::size_t status_field) {
    // Each slot keeps its status in a different word of the record, so the caller passes the
    // position. A result of 0 means the failure is already recorded there and the slot just
    // returns.
    const int32_t state = record[slot_field::kPrivate];
    if (GHRFCK(state)) return state;
    record[status_field] = 4;
    return 0;
}

// The item object of a comparable element, which is made current.
void item_object(std::span<int32_t> record, const ReferenceId& element, int32_t& object, int32_t& status) {
    // GHRMKI is reached only after the move succeeded; a failed move leaves object as the caller
    // had it.
    if (!go_to(element)) {
        status = kDatabase;
        return;
    }
    GHRMKI(record[slot_field::kGraph], element, object, status);
}

}  // namespace

void GHRFRE(int32_t&, std::span<int32_t> record, int32_t&) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_reference/GHRFRE");
    record[2] = 0;
    const int32_t state = slot_state(record, 2);
    if (state == 0) return;
    int32_t ignored = 0;
    // The index and the list are found through words of the state record, so that record is
    // deleted last. A zero word means there is nothing to free, and the status of DXFREE is not
    // passed on.
    if (const int32_t index = HGETI1(state, word::kIndex); index != 0) DXFREE(index, ignored);
    if (const int32_t list = HGETI1(state, word::kLabelled); list != 0) HDLTEL(list);
    HDLTEL(state);
}

void GHRFLB(std::span<char> label, int32_t& length, std::span<int32_t> record) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_reference/GHRFLB");
    record[2] = 0;
    record[3] = 0;
    const int32_t state = slot_state(record, 3);
    if (state == 0) return;
    int32_t& status = record[3];
    // Saved before DSWIT, so that each return below puts the caller's position back.
    const KeptStack kept;
    DSWIT(HGETI1(state, word::kDatabase));
    if (take_kernel_error() != 0) {
        status = kDatabase;
        return;
    }
    // The length is held within the label's buffer before the view is made, and trailing blanks
    // are dropped, so a padded label and a bare one resolve alike.
    const std::string_view wanted = trim_right(
        std::string_view(label.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, static_cast<int32_t>(label.size())))));
    std::array<int32_t, kLabelCharacters + 1> name{};
    const auto n = static_cast<int32_t>(std::min<std::size_t>(wanted.size(), kLabelCharacters));
    name[0] = n;
    // DENCOD gets a counted text, one character per word after the count: "AB" becomes 2, 65, 66.
    // Going through unsigned char keeps codes above 127 from turning negative. Characters past 120
    // are cut off.
    for (int32_t i = 0; i < n; ++i) name[static_cast<std::size_t>(i) + 1] = static_cast<unsigned char>(wanted[static_cast<std::size_t>(i)]);
    ReferenceId element{};
    DENCOD(element, name, kLabelCharacters);
    int32_t kind = 0;
    // An empty label, a kernel error and a null reference all mean that no such labelled element
    // exists, which is reported apart from a database failure.
    if (n == 0 || take_kernel_error() != 0 || is_null(element)) {
        status = graph_status::kNoLabelled;
        return;
    }
    if (!kind_of(element, kind)) {
        status = kDatabase;
        return;
    }
    bool comparable = false;
    // Only an item is put to the signature test. Another kind leaves comparable false and ends as
    // kNoLabelled, while a failure of the test itself is reported as 4, whatever its own code was.
    if (kind == reference_kind::kItem) GHRSIG(element, comparable, status);
    if (status != 0) {
        status = 4;
        return;
    }
    if (!comparable) {
        status = graph_status::kNoLabelled;
        return;
    }
    item_object(record, element, record[2], status);
}

void GHRINF(int32_t&, std::span<int32_t> record, int32_t&) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_reference/GHRINF");
    record[6] = 0;
    const int32_t state = slot_state(record, 6);
    if (state == 0) return;
    // Both figures were stored in the state record beforehand, so nothing is counted here. Words 3
    // and 4 get -1 whatever the graph holds.
    record[2] = HGETI1(state, word::kComparable);
    record[3] = -1;
    record[4] = -1;
    record[5] = HGETI1(state, word::kLabels);
}

void GHRNTH(std::span<char> label, int32_t& length, std::span<int32_t> record) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_reference/GHRNTH");
    record[4] = 0;
    const int32_t state = slot_state(record, 4);
    if (state == 0) return;
    int32_t& status = record[4];
    const int32_t n = record[2];
    // Labels are numbered from 1. The check keeps the read below inside the list, which holds two
    // words per label.
    if (n < 1 || n > HGETI1(state, word::kLabels)) {
        status = 201;
        return;
    }
    const int32_t list = HGETI1(state, word::kLabelled);
    // Pair n starts at word 2n - 1: label 1 is in words 1 and 2, label 3 in words 5 and 6.
    const ReferenceId element = chain_pair(list, 2 * n - 1);
    const KeptStack kept;
    std::array<char, kLabelCharacters> name{};
    int32_t got = 0;
    if (!go_to(element)) {
        status = kDatabase;
        return;
    }
    if (!CMDNAM(name, got)) {
        // CMDNAM can fail without a kernel error, so the pending error decides between a database
        // failure and status 4.
        status = take_kernel_error() != 0 ? kDatabase : 4;
        return;
    }
    // The caller's text is blanked in full first, so a short name leaves nothing of an older,
    // longer one behind it. A name longer than the buffer is cut, and length gives the characters
    // really copied.
    std::ranges::fill(label, ' ');
    length = std::min(got, static_cast<int32_t>(label.size()));
    std::copy_n(name.begin(), length, label.begin());
    item_object(record, element, record[3], status);
}

void GHRSTM(int32_t&, std::span<int32_t> record, int32_t&) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_reference/GHRSTM");
    record[4] = 0;
    const int32_t state = slot_state(record, 4);
    if (state == 0) return;
    const int32_t index = HGETI1(state, word::kIndex);
    int32_t marks = 0;
    // Words 5 and 6 of the slot record are the element reference used as key. The lookup also
    // hands back the present mark bits, which put_index_mark needs along with the position, the
    // mark number in word 2 and the new value in word 3.
    const int32_t pos = index_mark_record(index, record.subspan(5, 2), marks);
    if (pos == 0) {
        record[4] = reference_status::kNotInIndex;
    } else if (!put_index_mark(index, pos, marks, record[2], record[3])) {
        record[4] = 4;
    }
}

void GHRGTM(int32_t&, std::span<int32_t> record, int32_t&) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_reference/GHRGTM");
    record[4] = 0;
    const int32_t state = slot_state(record, 4);
    if (state == 0) return;
    int32_t marks = 0;
    if (index_mark_record(HGETI1(state, word::kIndex), record.subspan(5, 2), marks) == 0) {
        record[4] = reference_status::kNotInIndex;
        return;
    }
    // The mark's bit is reduced to 0 or 1. When the element is not in the index, word 3 keeps what
    // the caller had there, so the status must be read first.
    record[3] = (static_cast<uint32_t>(marks) & index_mark_bit(record[2])) != 0 ? 1 : 0;
}

void GHRCAM(int32_t&, std::span<int32_t> record, int32_t&) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_reference/GHRCAM");
    record[3] = 0;
    const int32_t state = slot_state(record, 3);
    if (state == 0) return;
    // Clears the mark numbered in word 2; the stored entry count goes along to tell how many index
    // entries there are.
    if (!clear_index_marks(HGETI1(state, word::kIndex), HGETI1(state, word::kComparable), record[2])) record[3] = 4;
}

void GHROBJ(int32_t&, std::span<int32_t> record, int32_t&) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_reference/GHROBJ");
    record[3] = 0;
    const int32_t state = slot_state(record, 3);
    if (state == 0) return;
    int32_t& object = record[2];
    int32_t& status = record[3];
    // This driver makes new records only.
    if (object != 0) {
        // A nonzero object on entry is refused before the database is touched.
        status = 4;
        return;
    }
    // The reference comes in words 4 and 5. Reading its kind also makes the element current before
    // one of the three builders is called.
    const ReferenceId id{record[4], record[5]};
    const KeptStack kept;
    int32_t kind = 0;
    if (!kind_of(id, kind)) {
        status = kDatabase;
        return;
    }
    const int32_t graph = record[slot_field::kGraph];
    if (kind == reference_kind::kItem) {
        GHRMKI(graph, id, object, status);
    } else if (kind == reference_kind::kLink) {
        GHRMKL(graph, id, object, status);
    } else if (kind == reference_kind::kConnection) {
        GHRMKC(graph, id, object, status);
    } else {
        // Elements other than items, links and connections have no graph object; object then stays
        // 0.
        status = 4;
    }
}

}  // namespace krv
