// Phase 2 of the hierarchy copies: once every copy exists, the references
// of each copy that lead into the copied set are pointed at the copies, in
// either direction of the walk, and the copied rules are run again.
#include <algorithm>
#include <array>
#include <vector>

#include "database/changes/dbcopylib/copy_lists.h"
#include "database/changes/dbcopylib/copy_map.h"
#include "database/changes/element_copies.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kTieAttribute = 663162;
// The limit counts references, and each takes two words, so redirect_array makes room for 512
// words.
constexpr int32_t kMostReferences = 256;
constexpr int32_t kMostRowWords = 20;


// When the dictionary gives no answer, the attribute is treated as a plain single reference.
int32_t data_type(int32_t element_type, int32_t attribute) {
    int32_t type = kValueReference;
    DGETAT(element_type, attribute, kDbAttInfoType, type);
    if (db_last_error() != 0) {
        db_clear_error();
        return kValueReference;
    }
    return type;
}

// Writes on the copy, then comes back to the source.
template <typename Write>
void on_copy(CopyElement source, CopyElement copy, Write write) {
    DGOTO(copy);
    if (db_last_error() == 0) write();
    db_clear_error();
    DGOTO(source);
    db_clear_error();
}

void redirect_single(int32_t attribute, int32_t source_type, CopyElement source, CopyElement copy, bool linked) {
    // In a linked copy the tie leads back to the source itself, whatever the source held there, so
    // the map is not asked.
    if (linked && attribute == kTieAttribute) {
        return on_copy(source, copy, [&] { DPUTF(kTieAttribute, source); });
    }
    std::array<int32_t, 2> held{};
    std::array<int32_t, 2> mapped{};
    if (data_type(source_type, attribute) == kValueReferenceTable) {
        std::array<int32_t, kMostRowWords> row{};
        int32_t count = kMostRowWords;
        DGETF(attribute, held);
        if (db_last_error() == 0) DGETFT(attribute, held, row, count);
        const int32_t error = db_last_error();
        // An attribute without a table row still holds a reference to redirect; it goes on with no
        // row words.
        if (error == kNotATable || error == kNoTableRow) {
            db_clear_error();
            count = 0;
        }
        if (db_last_error() != 0) return db_clear_error();
        // A reference out of the copied set is not in the map, and the copy keeps what it already
        // has.
        if (!copy_map_find(held, mapped)) return;
        count = std::clamp(count, 0, kMostRowWords);
        const auto words = std::span<const int32_t>(row).first(static_cast<std::size_t>(count));
        // Only the reference is exchanged; the row words read from the source go along unchanged.
        return on_copy(source, copy, [&] { DPUTFT(attribute, mapped, words, count); });
    }
    DGETF(attribute, held);
    if (db_last_error() != 0) return db_clear_error();
    if (!copy_map_find(held, mapped)) return;
    on_copy(source, copy, [&] { DPUTF(attribute, mapped); });
}

void redirect_array(int32_t attribute, int32_t kind, CopyElement source, CopyElement copy) {
    std::vector<int32_t> references(2 * kMostReferences);
    // Goes in as the room in references and comes back as the number held; it is then limited so
    // that the loop stays inside the vector.
    int32_t count = kMostReferences;
    DGETFA(attribute, references, count);
    if (db_last_error() != 0) return db_clear_error();
    count = std::clamp(count, 0, kMostReferences);
    bool any = false;
    for (int32_t i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(2 * i);
        const std::array<int32_t, 2> held{references[at], references[at + 1]};
        std::array<int32_t, 2> mapped{};
        if (copy_map_find(held, mapped)) {
            references[at] = mapped[0];
            references[at + 1] = mapped[1];
            any = true;
        } else if (kind == 3 || kind == 6) {
            references[at] = 0;
            references[at + 1] = 0;
        }
    }
    // Without a single match nothing is written, so the cleared slots count only when another slot
    // was redirected.
    if (any) on_copy(source, copy, [&] { DPUTFA(attribute, references, count); });
}

}  // namespace

// Reads each reference attribute from the source and writes to the copy only where the target of
// the reference has a copy. COPPH2 calls it for the pairs in the map, COPALL for its top pair.
void COPCON(CopyElement source, CopyElement copy, int32_t linked) {
    const RoutineTrace<kLibrariesFlag> trace("dbcopylib/COPCON");
    DGOTO(source);
    if (db_last_error() != 0) return db_clear_error();
    const int32_t type = creation_type();
    for (const ReferenceAttribute& a : redirected_attributes(type)) {
        if (a.single) {
            redirect_single(a.attribute, type, source, copy, is_set(linked));
        } else {
            redirect_array(a.attribute, a.copy_kind, source, copy);
        }
    }
    db_clear_error();
}

void COPPH2(int32_t linked) {
    const RoutineTrace<kLibrariesFlag> trace("dbcopylib/COPPH2");
    // The null reference asks for the first pair. After that source is the key from which
    // copy_map_next steps on, so the loop body must not change it.
    std::array<int32_t, 2> source{};
    std::array<int32_t, 2> copy{};
    // Lookups do not move the kernel's walk, so the map is walked in place.
    while (copy_map_next(source, copy)) {
        COPCON(source, copy, linked);
        // Follows COPCON, so the pair's own references are already redirected when its rules are
        // handled.
        COPRUL(source, copy);
    }
}

}  // namespace krv
