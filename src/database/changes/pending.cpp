// ---- Default test -------------------------------------------------------------
// No attribute is known to hold its default until the defaults are compared.
#include "database/changes/attribute_defaults.h"

namespace krv {

bool LCHDFL(int32_t /*attribute*/) { return false; }

}  // namespace krv

// ---- Guarded puts, creation and deletion -----------------------------------
// Until the modification checks, plugs and change records exist: each put
// makes the element current (202 kept when it cannot), writes through the
// kernel and brings the kernel's current element back; creation and deletion
// ask the kernel alone. The sample project's model database runs without
// claims, so none are asked.
#include <algorithm>
#include <array>
#include <string>

#include "database/changes/element_changes.h"
#include "database/changes/guarded_puts.h"
#include "database/changes/modification_checks.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kNotWritable = 25;       // kept for BPGETE: database not open for writing
constexpr int32_t kNotAvailable = 152;     // any other refusal
constexpr int32_t kNotReachable = 202;     // the element cannot be made current
constexpr int32_t kTypeNotDefined = 166;   // the kernel knows no such element type
constexpr int32_t kKernelReadOnly = 91;    // the kernel's error for a database open for reading
constexpr int32_t kKernelNoType = 3;
constexpr int32_t kKernelNoDefinition = 4;

// The reason of a refusal, kept for BPGETE.
struct KeptError {
    KeptError& operator=(int32_t number) {
        BPSETE(number);
        return *this;
    }
};
KeptError kept_error() { return {}; }

// Runs the write on the element made current, the kernel's current element
// kept around it; a refusal keeps its reason for BPGETE.
template <typename Write>
bool put_on(ElementWordsIn element, Write write) {
    int32_t saved = 0;
    const bool kept = db_save_stack(saved) != 0;
    if (!kept) db_clear_error();
    const bool reached = db_go_to_element(element) != 0;
    bool written = reached && write() != 0;
    const int32_t code = db_last_error();
    if (!written) db_clear_error();
    if (kept && db_restore_stack(saved) == 0) {
        db_clear_error();
        written = false;
    }
    if (!written) kept_error() = !reached ? kNotReachable : code == kKernelReadOnly ? kNotWritable : kNotAvailable;
    return written;
}

std::size_t counted(int32_t count, std::size_t size) {
    return count <= 0 ? 0 : std::min(static_cast<std::size_t>(count), size);
}

// The characters of one-character-a-word text as a string.
std::string characters_of(std::span<const int32_t> words) {
    std::string text;
    text.reserve(words.size());
    for (const int32_t word : words) text.push_back(static_cast<char>(word & 0xFF));
    return text;
}

int32_t creation_status() {
    const int32_t code = db_last_error();
    db_clear_error();
    return code == kKernelNoType || code == kKernelNoDefinition ? kTypeNotDefined : kNotAvailable;
}

// Deletes the current element after its members, deepest first; the owner
// is current afterwards.
bool delete_with_members() {
    while (db_move_down(kDbDirectionFromStart, 1) != 0) {
        if (!delete_with_members()) return false;
    }
    db_clear_error();
    return db_delete_element() != 0;
}

}  // namespace

void BPUTI(int32_t attribute, int32_t value, ElementWordsIn element, int32_t /*type*/, bool& ok) {
    ok = put_on(element, [&] { return db_put_integer(attribute, value); });
}

void BPUTR(int32_t attribute, float value, ElementWordsIn element, int32_t /*type*/, bool& ok) {
    ok = put_on(element, [&] { return db_put_real(attribute, value); });
}

void BPUTL(int32_t attribute, int32_t value, ElementWordsIn element, int32_t /*type*/, bool& ok) {
    ok = put_on(element, [&] { return db_put_logical(attribute, value & 1); });
}

void BPUTIA(int32_t attribute, std::span<const int32_t> values, int32_t count, ElementWordsIn element,
            int32_t /*type*/, bool& ok) {
    const auto n = counted(count, values.size());
    ok = put_on(element, [&] { return db_put_int_array(attribute, values.first(n), static_cast<int32_t>(n)); });
}

void BPUTRA(int32_t attribute, std::span<const float> values, int32_t count, ElementWordsIn element,
            int32_t /*type*/, bool& ok) {
    const auto n = counted(count, values.size());
    ok = put_on(element, [&] { return db_put_real_array(attribute, values.first(n), static_cast<int32_t>(n)); });
}

void BPUTLA(int32_t attribute, std::span<const int32_t> values, int32_t count, ElementWordsIn element,
            int32_t /*type*/, bool& ok) {
    const auto n = counted(count, values.size());
    ok = put_on(element, [&] { return db_put_log_array(attribute, values.first(n), static_cast<int32_t>(n)); });
}

void BPUTF(int32_t attribute, std::span<const int32_t, 2> value, ElementWordsIn element, int32_t /*type*/,
           bool& ok) {
    ok = put_on(element, [&] { return db_put_reference(attribute, value); });
}

void BPUTFA(int32_t attribute, std::span<const int32_t> values, int32_t count, ElementWordsIn element,
            int32_t /*type*/, bool& ok) {
    const auto n = counted(count, values.size() / 2);
    ok = put_on(element, [&] { return db_put_ref_array(attribute, values.first(2 * n), static_cast<int32_t>(n)); });
}

void BPUTTX(int32_t attribute, std::span<const int32_t> text, int32_t count, ElementWordsIn element,
            int32_t /*type*/, bool& ok) {
    const std::string characters = text.empty() ? std::string() : characters_of(text.subspan(1, counted(count, text.size() - 1)));
    ok = put_on(element, [&] {
        int32_t stored = 0;
        return db_put_string(attribute, characters, stored);
    });
}

void BPUTNA(std::span<const int32_t> text, int32_t count, ElementWordsIn element, int32_t /*type*/, bool& ok) {
    const std::string characters = characters_of(text.first(counted(count, text.size())));
    ok = put_on(element, [&] {
        int32_t stored = 0;
        return db_put_name_table(name_code("NAME"), characters, stored);
    });
}

void SDEFAT(int32_t /*attribute*/, int32_t /*attribute_type*/, ElementWordsIn /*element*/, int32_t /*type*/,
            bool& ok) {
    kept_error() = kNotAvailable;
    ok = false;
}

void ELCREL(int32_t /*owner_type*/, int32_t type, int32_t position, int32_t& status) {
    status = db_create_element(position, type) != 0 ? 0 : creation_status();
}

void ELCRER(int32_t /*owner_type*/, int32_t type, int32_t position, std::span<const int32_t, 2> reference,
            int32_t& status) {
    DCRTRF(position, type, reference);
    status = db_last_error() == 0 ? 0 : creation_status();
}

void ELDEL(int32_t /*type*/, int32_t& status) {
    status = delete_with_members() ? 0 : kNotAvailable;
    db_clear_error();
}

void COPCHG(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t /*new_type*/, int32_t& status) {
    status = kNotAvailable;
}

void LXPURE() {}

}  // namespace krv

// ---- Frames of referenced elements -----------------------------------------------
// Until the frame transforms are built, a transform is known only between an
// element's frame and itself.
#include "database/changes/frame_transforms.h"

namespace krv {

void CSTRAM(std::span<float, 12> transform, std::span<const int32_t, 2> a, std::span<const int32_t, 2> b,
            int32_t& status) {
    if (a[0] != b[0] || a[1] != b[1]) {
        status = 1;
        return;
    }
    std::fill(transform.begin(), transform.end(), 0.0F);
    transform[0] = transform[4] = transform[8] = 1.0F;
    status = 0;
}

}  // namespace krv

// ---- Line identifiers ------------------------------------------------------------------
// No section carries line identifiers yet: a line name is never found.
#include "database/changes/line_identifiers.h"

namespace krv {

void GTLNID(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, std::span<const int32_t> /*name*/,
            int32_t /*length*/, bool /*second*/, std::span<int32_t, 2> reference, int32_t& status) {
    reference[0] = 0;
    reference[1] = 0;
    status = 109;
}

}  // namespace krv

// ---- Report of put errors ---------------------------------------------------
// The checked puts do not report their errors themselves yet, so there is
// nothing to switch.
#include "database/changes/guarded_puts.h"

namespace krv {

void BPSETF(bool /*report*/) {}

}  // namespace krv
