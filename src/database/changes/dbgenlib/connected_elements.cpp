// The elements an element refers to: through the pseudo attributes that
// form categories of their own and through every reference it holds.
#include <algorithm>
#include <array>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/reference_reads.h"
#include "database/changes/element_history.h"
#include "database/changes/krvdblib/ppoint_reads.h"
#include "database/dictionary/attribute_lists.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/reference_lists.h"

namespace krv {
namespace {

constexpr int32_t kImpliedTube = 710633;
constexpr int32_t kOwnerAttribute = 10206636;
constexpr int32_t kReferenceArrayRoom = 512;  // the most a reference array holds
constexpr int32_t kReferenceTableRoom = 20;
constexpr int32_t kPseudoRoom = 200;
constexpr int32_t kPseudoReferenceRoom = 100;

PseudoReferenceReader& pseudo_reader() {
    // Null until set_pseudo_reference_reader is called; until then CONNEC leaves out the pseudo
    // attributes and looks at held references only.
    static PseudoReferenceReader installed = nullptr;
    return installed;
}

// The category pseudo attributes, read once: the dictionary does not change
// while the process runs.
const std::vector<int32_t>& category_pseudo_attributes() {
    static const std::vector<int32_t> listed = [] {
        std::vector<int32_t> list(kPseudoRoom);
        int32_t count = 0;
        int32_t status = 0;
        QPSCAT(list, count, status);
        list.resize(static_cast<std::size_t>(std::clamp(count, 0, kPseudoRoom)));
        return list;
    }();
    return listed;
}

int32_t type_of(std::span<const int32_t, 2> reference) {
    // The keeper brings the current element back on return, which CONNEC needs because it goes on
    // reading the element's attributes. A reference that cannot be reached gives type 0, and add
    // leaves it out.
    const ppoint_reads::StackKeeper keep;
    return go_to_reference(reference) ? current_element_type() : 0;
}

void add(int32_t list, int32_t& count, std::span<const int32_t, 2> reference, int32_t type) {
    if (is_null_reference(reference) || type == 0) return;
    bool added = false;
    REFADD(list, reference, type, added);
    // Only what REFADD says it added is counted, so the count can be lower than the number of
    // references met.
    if (added) ++count;
}

}  // namespace

void set_pseudo_reference_reader(PseudoReferenceReader reader) { pseudo_reader() = reader; }

void CONNEC(std::span<const int32_t, 2> element, int32_t list, int32_t& count, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbgenlib/CONNEC");
    // The count starts again at 0: it tells what this call added, not what the list already held.
    // An element that cannot be reached also ends with count 0 and status 0.
    count = 0;
    status = 0;
    const ppoint_reads::StackKeeper keep;
    if (!go_to_reference(element)) return;
    const int32_t type = current_element_type();
    if (type == kImpliedTube) return;
    const PseudoReferenceReader read_pseudo = pseudo_reader();
    for (const int32_t attribute : read_pseudo == nullptr ? std::vector<int32_t>{} : category_pseudo_attributes()) {
        // Reference i stands in words 2i and 2i + 1, so 100 references need 200 words. The number
        // held counts references and is bounded to that room below.
        std::vector<int32_t> words(2 * kPseudoReferenceRoom);
        int32_t held = 0;
        int32_t answer = 0;
        read_pseudo(element, type, attribute, words, held, answer);
        // An answer other than 0 skips this attribute only; the others are still asked.
        if (answer != 0) continue;
        for (int32_t i = 0; i < std::clamp(held, 0, kPseudoReferenceRoom); ++i) {
            const ElementRef r{words[static_cast<std::size_t>(2 * i)], words[static_cast<std::size_t>(2 * i + 1)]};
            if (!is_null_reference(r)) add(list, count, r, type_of(r));
        }
    }
    using namespace reference_reads;
    for (const HeldAttribute& a : held_attributes()) {
        if (a.kind != kReference && a.kind != kReferenceArray && a.kind != kReferenceTable) continue;
        // The owner is where the element stands, not what it connects to.
        if (a.name == kOwnerAttribute) continue;
        // The kind decides the room: 20 for a table, 512 for an array.
        for (const ElementRef& r : held_references(a.name, a.kind, a.kind == kReferenceTable ? kReferenceTableRoom : kReferenceArrayRoom)) {
            if (!is_null_reference(r)) add(list, count, r, type_of(r));
        }
    }
}

}  // namespace krv
