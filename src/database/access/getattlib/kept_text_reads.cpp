// Text attributes read in place with the dictionary's answers kept: the
// walks of the macro language read a few attributes of thousands of
// elements, and each read asked the dictionary the same three questions.
#include "database/access/getattlib/kept_text_reads.h"

#include <algorithm>
#include <array>

#include "database/dictionary/attlib.h"
#include "database/dictionary/attlib_memo.h"
#include "database/kernel/control/change_counter.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/access/getattlib/typed_getters.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kKeptPassword = name_code("PASS");
constexpr int32_t kKeptSpoolNumber = name_code("SPLN");
constexpr int32_t kKeptOtherForm = 17;  // the kernel holds the attribute in the other form
constexpr int32_t kKeptTooSmall = 23;   // the text does not fit the room given
constexpr int32_t kKeptStoredOnly = 1;

bool& kept_texts_on() {
    static bool on = true;
    return on;
}

// The attribute GATTYP finds answering a text that is stored only; 0 for
// any other answer, which GATTXT then gives with its own messages.
int32_t stored_text_attribute(int32_t attribute) {
    int32_t resolved = attribute;
    int32_t synonym = 0;
    int32_t read = 0;
    ATAHAS(attribute, getter_property::synonym, synonym, read);
    if (read == 0 && synonym != 0) resolved = synonym;
    int32_t definition = 0;
    if (attribute_integer(resolved, getter_property::definition, definition) != 0 || definition != kKeptStoredOnly) {
        return 0;
    }
    int32_t kind = 0;
    if (attribute_integer(resolved, getter_property::kind, kind) != 0 ||
        kind != static_cast<int32_t>(ValueKind::text)) {
        return 0;
    }
    // A spool number's empty text is answered by the spooling database.
    return resolved == kKeptSpoolNumber ? 0 : resolved;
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

// The kernel's read as GATTXT makes it: the plain text, and a name when the
// kernel holds the attribute in that form. Asking for the name first would
// spare the refusal, but the refusal is the kernel's error report, which the
// error word, the call count and the ring of recent calls show.
void read_either_form(int32_t resolved, std::span<int32_t> buffer, int32_t& n) {
    const auto room = static_cast<int32_t>(buffer.size());
    n = room;
    DGETA(resolved, buffer, n);
    if (db_last_error() != kKeptOtherForm) return;
    db_clear_error();
    n = room;
    DGTNTA(resolved, buffer, n);
}

}  // namespace

void set_getter_kept_texts(bool on) { kept_texts_on() = on; }
bool getter_kept_texts() { return kept_texts_on(); }

void getter_read_kept_text(GetterKeptText& kept, GetterElement element, int32_t type, int32_t attribute,
                           std::span<int32_t> text, int32_t& length, int32_t& status) {
    if (!kept_texts_on() || db_memos_hidden_by_trace() || attribute == kKeptPassword ||
        attribute > kLastSystemAttribute || !getter_reads_in_place(element, type) ||
        kept_resolution(kept, type, attribute) == 0) {
        GATTXT(element, type, attribute, 0, text, length, status);
        return;
    }
    std::array<int32_t, kGetterTextRoom> buffer;
    int32_t n = 0;
    read_either_form(kept.resolved, buffer, n);
    status = 0;
    length = 0;
    bool found = true;
    if (const int32_t error = db_last_error(); error != 0) {
        found = false;
        if (error == kKeptTooSmall) status = getter_status::too_small;
        db_clear_error();
    }
    if (status == 0 && !found) status = getter_status::not_answered;
    if (status == 0) {
        length = std::clamp(n, 0, kGetterTextRoom);
        std::copy_n(buffer.begin(), std::min(text.size(), static_cast<std::size_t>(length)), text.begin());
    } else {
        getter_inserts(element, attribute);
    }
    db_clear_error();
}

}  // namespace krv
