// The model driver's eight slots over a graph's state record.
#include <algorithm>
#include <array>
#include <string_view>

#include "checks/compare/gh_internal/graph_store.h"
#include "checks/compare/gh_internal/index_marks.h"
#include "checks/compare/gh_korval/model_state.h"
#include "database/project/muvo_mrb/counted_text_routines.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/index_tables.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"

namespace krv {

using namespace model_graph;

namespace {

// Serves the comparison's calls on one model graph, each call passing its arguments and getting
// its answer and status in one integer record. A slot clears its status, fetches the graph's state
// record through slot_state and then reads the counts, lists or index kept there. Finding an
// element by name, by position or by reference ends in an item built by a GHDMK routine, while the
// mark slots set, test or clear bits in the index. The slots that move the kernel's current
// element hold a KeptStack, so the caller's position is put back on every return. GHDFRE must come
// last for a graph, since it deletes the state record the others read.
constexpr int32_t kLabelCharacters = 120;
// GHDFLB takes this code from DENCOD as a reason to try the next database; another nonzero code
// ends the search.
constexpr int32_t kNotFound = 30;

// Returns 0 with the status field already set to kInternal, so a slot can simply return. The
// field's position differs from slot to slot, which is why it is passed in.
int32_t slot_state(std::span<int32_t> record, std::size_t status_field) {
    const int32_t state = record[slot_field::kPrivate];
    if (GHDSCK(state)) return state;
    record[status_field] = model_status::kInternal;
    return 0;
}

// The item of an element by its type: equipment-level elements always, any
// other only when comparable. Status -200 (with the block) when it is not.
void item_by_type(int32_t graph, std::span<const int32_t, 2> element, bool warn, int32_t& object,
                  int32_t& status) {
    int32_t t = 0;
    if (!type_of(element, t)) {
        status = database_error(warn ? "GHDFLB" : "GHDOBJ", 1);
        return;
    }
    // Equipment-level types skip GHDSIG altogether, so neither the signature table nor the
    // comparison option is consulted for them here.
    if (!is_equipment_level(t)) {
        bool comparable = false;
        int32_t element_class = 0;
        GHDSIG(element, comparable, element_class, status);
        if (status != 0) return;
        if (!comparable) {
            // A name typed by a user may well be a non-comparable element, so that route warns; a
            // reference passed to GHDOBJ is expected to be comparable, and anything else is an
            // internal error.
            if (!warn) {
                status = internal_error("GHDOBJ", 2);
                return;
            }
            GHDIOS("START");
            OCMES(prefix());
            OCMES("** Warning - named Morbeck element =");
            write_reference("$S", element, "/$S");
            OCMES(" is not comparable$/");
            GHDIOS("END");
            status = graph_status::kNoLabelled;
            return;
        }
        // GHDSIG puts back the current element on return, so the element is made current again
        // before GHDMKI. The equipment-level route is already there through type_of.
        if (!go_to(element)) {
            status = database_error(warn ? "GHDFLB" : "GHDOBJ", 3);
            return;
        }
    }
    GHDMKI(graph, element, object, status);
}

}  // namespace

void GHDFRE(int32_t&, std::span<int32_t> record, int32_t&) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_korval/GHDFRE");
    record[2] = 0;
    const int32_t state = slot_state(record, 2);
    if (state == 0) return;
    int32_t ignored = 0;
    // The words are read out of the state record before it is deleted below. A zero word means
    // there is nothing to release, and HQEXST guards the three list records further.
    if (const int32_t index = HGETI1(state, word::kIndex); index != 0) DXFREE(index, ignored);
    for (const int32_t w : {word::kLabelled, word::kConnections, word::kDatabases}) {
        if (const int32_t r = HGETI1(state, w); r != 0 && HQEXST(r)) HDLTEL(r);
    }
    HDLTEL(state);
}

void GHDFLB(std::span<char> label, int32_t& length, std::span<int32_t> record) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_korval/GHDFLB");
    record[2] = 0;
    record[3] = 0;
    const int32_t state = slot_state(record, 3);
    if (state == 0) {
        internal_error("GHDFLB", 1);
        return;
    }
    int32_t& status = record[3];
    const int32_t databases = HGETI1(state, word::kDatabases);
    if (databases == 0 || !HQEXST(databases)) {
        status = internal_error("GHDFLB", 2);
        return;
    }
    // The length is clamped to the buffer first, so a negative or oversized value cannot make the
    // view run outside the label.
    const std::string_view wanted = trim_right(std::string_view(
        label.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, static_cast<int32_t>(label.size())))));
    const auto n = static_cast<int32_t>(std::min<std::size_t>(wanted.size(), kLabelCharacters));
    std::array<int32_t, kLabelCharacters + 1> name{};
    // Builds the counted form DENCOD is given: word 0 holds the length and each later word one
    // character. "/P1" becomes 3, '/', 'P', '1'.
    name[0] = n;
    for (int32_t i = 0; i < n; ++i) {
        name[static_cast<std::size_t>(i) + 1] = static_cast<unsigned char>(wanted[static_cast<std::size_t>(i)]);
    }
    // This is the answer for a blank label and for a name that none of the listed databases holds;
    // only a hit or a failure replaces it.
    status = graph_status::kNoLabelled;
    if (n == 0) return;
    // DSWIT changes the current database on each pass, so the stack is kept for the whole search.
    const KeptStack kept;
    for (int32_t at = 1; at <= HQLNIR(databases); ++at) {
        DSWIT(HGETI1(databases, at));
        if (take_error() != 0) {
            status = database_error("GHDFLB", 3);
            return;
        }
        ModelId element{};
        DENCOD(element, name, kLabelCharacters);
        const int32_t code = take_error();
        // A clean return with a null reference counts as not found too.
        if (code == kNotFound || (code == 0 && is_null(element))) continue;
        if (code != 0) {
            status = database_error("GHDFLB", 4);
            return;
        }
        // Clears the default set before the loop, since item_by_type may hand the status on to
        // GHDMKI as it stands. The first database holding the name decides; later ones are not
        // tried, even when the element is not comparable.
        status = 0;
        item_by_type(record[slot_field::kGraph], element, true, record[2], status);
        return;
    }
}

void GHDINF(int32_t&, std::span<int32_t> record, int32_t&) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_korval/GHDINF");
    record[6] = 0;
    const int32_t state = slot_state(record, 6);
    if (state == 0) return;
    // Both counts are copied from the state record; nothing is recounted. Without a state, fields
    // 2 to 5 keep what the caller had in them.
    record[2] = HGETI1(state, word::kComparable);
    record[3] = -1;
    record[4] = -1;
    record[5] = HGETI1(state, word::kLabels);
}

void GHDNTH(std::span<char> label, int32_t& length, std::span<int32_t> record) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_korval/GHDNTH");
    record[3] = 0;
    record[4] = 0;
    const int32_t state = slot_state(record, 4);
    if (state == 0) {
        internal_error("GHDNTH", 1);
        return;
    }
    int32_t& status = record[4];
    const int32_t n = record[2];
    // Positions count from 1, and this check must precede the list reads. With 4 labels, 0 and 5
    // both give status 201.
    if (n < 1 || n > HGETI1(state, word::kLabels)) {
        status = 201;
        return;
    }
    const int32_t list = HGETI1(state, word::kLabelled);
    // Two words per element, counted from 1: n = 3 reads words 5 and 6.
    const ModelId element{HGETI1(list, 2 * n - 1), HGETI1(list, 2 * n)};
    if (is_null(element)) {
        status = internal_error("GHDNTH", 2);
        return;
    }
    const KeptStack kept;
    std::array<int32_t, kLabelCharacters + 1> counted{};
    DDECOD(element, counted, kLabelCharacters);
    if (const int32_t code = take_error(); code != 0) {
        // A listed element that turns out to have no name is an internal error; other codes are
        // reported as database errors.
        status = code == kNoName ? internal_error("GHDNTH", 3) : database_error("GHDNTH", 4);
        return;
    }
    const int32_t got = std::clamp(counted[0], 0, kLabelCharacters);
    std::ranges::fill(label, ' ');
    // A name longer than the caller's buffer is cut to fit, and a shorter one leaves the blanks
    // just filled in. Label and length stay set even if a step below fails.
    length = std::min(got, static_cast<int32_t>(label.size()));
    for (int32_t i = 0; i < length; ++i) {
        label[static_cast<std::size_t>(i)] = static_cast<char>(counted[static_cast<std::size_t>(i) + 1]);
    }
    if (!go_to(element)) {
        status = database_error("GHDNTH", 5);
        return;
    }
    GHDMKI(record[slot_field::kGraph], element, record[3], status);
}

void GHDSTM(int32_t&, std::span<int32_t> record, int32_t&) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_korval/GHDSTM");
    record[4] = 0;
    const int32_t state = slot_state(record, 4);
    if (state == 0) return;
    const int32_t index = HGETI1(state, word::kIndex);
    int32_t marks = 0;
    // Fields 5 and 6 hold the element reference, so the record needs at least seven words. The
    // call also returns the entry's present mark bits, which put_index_mark needs along with the
    // position.
    const int32_t pos = index_mark_record(index, record.subspan(5, 2), marks);
    if (pos == 0) {
        record[4] = model_status::kWarning;
    } else if (!put_index_mark(index, pos, marks, record[2], record[3])) {
        record[4] = model_status::kInternal;
    }
}

void GHDGTM(int32_t&, std::span<int32_t> record, int32_t&) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_korval/GHDGTM");
    record[4] = 0;
    const int32_t state = slot_state(record, 4);
    if (state == 0) return;
    int32_t marks = 0;
    // An element without an index entry gives a warning status and leaves the answer in field 3
    // untouched.
    if (index_mark_record(HGETI1(state, word::kIndex), record.subspan(5, 2), marks) == 0) {
        record[4] = model_status::kWarning;
        return;
    }
    // The test is done on unsigned bits, and whichever bit is tested, the answer is exactly 1 or
    // 0.
    record[3] = (static_cast<uint32_t>(marks) & index_mark_bit(record[2])) != 0 ? 1 : 0;
}

void GHDCAM(int32_t&, std::span<int32_t> record, int32_t&) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_korval/GHDCAM");
    record[3] = 0;
    const int32_t state = slot_state(record, 3);
    if (state == 0) return;
    // Clears the mark given in field 2, with the comparable count passed as the extent of the
    // index to go through.
    if (!clear_index_marks(HGETI1(state, word::kIndex), HGETI1(state, word::kComparable), record[2])) {
        record[3] = model_status::kInternal;
    }
}

void GHDOBJ(int32_t&, std::span<int32_t> record, int32_t&) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_korval/GHDOBJ");
    record[3] = 0;
    const int32_t state = slot_state(record, 3);
    if (state == 0) {
        internal_error("GHDOBJ", 1);
        return;
    }
    int32_t& object = record[2];
    int32_t& status = record[3];
    const ModelId id{record[4], record[5]};
    // The caller must pass the object field as 0; a value already there is refused rather than
    // overwritten.
    if (object != 0 || is_null(id)) {
        status = internal_error("GHDOBJ", 2);
        return;
    }
    const int32_t graph = record[slot_field::kGraph];
    const KeptStack kept;
    // A negative first word marks an id local to the graph, which the connection list resolves to
    // its kind and two references. Other ids are taken as element references.
    if (id[0] < 0) {
        int32_t kind = local_kind::kNone;
        ModelId first{};
        ModelId second{};
        GHDLOC(HGETI1(state, word::kConnections), id, kind, first, second, status);
        if (status != 0) return;
        if (kind == local_kind::kLink) {
            GHDMKL(graph, id, first, second, object, status);
        } else {
            GHDMKC(graph, id, first, second, object, status);
        }
    } else {
        item_by_type(graph, id, false, object, status);
    }
    // A builder that reports success without delivering an object is turned into a failure, so
    // status 0 here means the object is set.
    if (object == 0 && status == 0) status = internal_error("GHDOBJ", 3);
}

}  // namespace krv
