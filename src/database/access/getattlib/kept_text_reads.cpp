// Text attributes read in place with the dictionary's answers kept: the
// walks of the macro language read a few attributes of thousands of
// elements, and each read asked the dictionary the same three questions.
#include "database/access/getattlib/kept_text_reads.h"

#include <algorithm>
#include <array>

#include "database/dictionary/attlib_memo.h"
#include "database/kernel/control/change_counter.h"
#include "database/kernel/interface/error_state.h"
#include "database/access/getattlib/database_readers.h"
#include "database/access/getattlib/getter_checks.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/access/getattlib/value_selection.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kKeptPassword = name_code("PASS");
constexpr int32_t kKeptSpoolNumber = name_code("SPLN");

bool& kept_texts_on() {
    static bool on = true;
    return on;
}

// The attribute GATTYP finds answering a text that is stored only; 0 for
// any other answer, which GATTXT then gives with its own messages.
int32_t stored_text_attribute(int32_t attribute) {
    int32_t resolved = attribute;
    bool stored = false;
    bool pseudo = false;
    int32_t typed = 0;
    GATTYP(attribute, ValueKind::text, resolved, stored, pseudo, typed);
    // A spool number's empty text is answered by the spooling database.
    return typed == 0 && stored && !pseudo && resolved != kKeptSpoolNumber ? resolved : 0;
}

int32_t kept_resolution(GetterKeptText& kept, int32_t type, int32_t attribute) {
    const uint32_t generation = attlib_memo_view().generation;
    const uint64_t changes = db_change_total();
    if (!kept.known || kept.type != type || kept.attribute != attribute ||
        kept.dictionary_generation != generation || kept.changes != changes) {
        kept = GetterKeptText{type, attribute, generation, changes, true, stored_text_attribute(attribute)};
    }
    return kept.resolved;
}

}  // namespace

void set_getter_kept_texts(bool on) { kept_texts_on() = on; }

void getter_read_kept_text(GetterKeptText& kept, GetterElement element, int32_t type, int32_t attribute,
                           std::span<int32_t> text, int32_t& length, int32_t& status) {
    if (!kept_texts_on() || db_memos_hidden_by_trace() || attribute == kKeptPassword ||
        attribute > kLastSystemAttribute || !getter_reads_in_place(element, type) ||
        kept_resolution(kept, type, attribute) == 0) {
        GATTXT(element, type, attribute, 0, text, length, status);
        return;
    }
    // GATTXT's read where the element stands, with the attribute it resolved,
    // into the caller's room when it is as large as GATTXT's own: the copy
    // out of a buffer of that room was a good part of a short text's read.
    std::array<int32_t, kGetterTextRoom> buffer;
    const bool in_place = text.size() >= buffer.size();
    const std::span<int32_t> room = in_place ? text.first(buffer.size()) : std::span<int32_t>(buffer);
    length = 0;
    read_stored_in_place(
        element, attribute, kept.resolved, status,
        [room](int32_t resolved, bool, bool, int32_t& n, bool& found, int32_t& read_status) {
            GATRTX(resolved, room, n, found, read_status);
        },
        [&](int32_t n, int32_t&) {
            length = std::clamp(n, 0, kGetterTextRoom);
            if (in_place) return;
            std::copy_n(buffer.begin(), std::min(text.size(), static_cast<std::size_t>(length)), text.begin());
        });
}

}  // namespace krv
