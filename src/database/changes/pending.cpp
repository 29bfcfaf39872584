// Element naming until the model-change layer is built: the name forms from
// the kernel's records, without the database-type slash rule (the project
// layer cannot name the current database's type yet).
#include <algorithm>
#include <array>
#include <string>

#include "database/changes/element_names.h"
#include "database/changes/work_plugs.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/stack_guard.h"
#include "runtime/messages/mr_message.h"

namespace krv {
namespace {

enum class NameForm { name, bare_name, full_with_reference, bare_full, full, constructed, typed_position, typed, other };

NameForm form_of(int32_t code) {
    switch (code) {
        case 639374: return NameForm::name;
        case 816521: return NameForm::bare_name;
        case 797856: return NameForm::full_with_reference;
        case 817539: return NameForm::bare_full;
        case 897000: return NameForm::full;
        case 79215293: return NameForm::constructed;
        case 311005946: return NameForm::typed_position;
        case 194006549: return NameForm::typed;
        default: return NameForm::other;
    }
}

constexpr int32_t kStatusInvalid = 205;
constexpr int32_t kStatusNoNamedOwner = 151;
constexpr int32_t kStatusTooLong = 221;
constexpr int32_t kNameAttribute = name_code("NAME");

std::string reference_text(std::span<const int32_t, 2> reference) {
    return "=" + std::to_string(reference[0]) + "/" + std::to_string(reference[1]);
}

// The current element's name; empty when it has none.
std::string current_name() {
    std::array<char, 129> buffer{};
    int32_t characters = 0;
    if (db_get_name_table(kNameAttribute, buffer, characters) == 0) {
        db_clear_error();
        return {};
    }
    std::string name(buffer.data(), static_cast<std::size_t>(std::clamp<int32_t>(characters, 0, 128)));
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

int32_t current_type() {
    int32_t type = 0;
    if (db_get_integer(kDbSettingSoftType, type) == 0) db_clear_error();
    return type;
}

std::string type_text(int32_t type) {
    const DB_Noun* noun = nullptr;
    return DB_Noun::findNoun(type, noun) ? noun->name() : std::string();
}

// Makes the current element's owner current; false, with no kernel error
// left pending, when it has none.
bool go_to_owner() {
    std::array<int32_t, 2> owner{};
    if (db_get_reference(kDbOwnerAttribute, owner) != 0 && (owner[0] != 0 || owner[1] != 0) &&
        db_go_to_element(owner) != 0) {
        return true;
    }
    db_clear_error();
    return false;
}

// Position (from 1) of the current element among its owner's members of its
// own type; 0 without an owner. Leaves the current element where it was.
int32_t type_position() {
    DB_StackGuard guard;
    std::array<int32_t, 2> self{};
    const int32_t type = current_type();
    if (db_get_reference(kDbSettingReference, self) == 0) {
        db_clear_error();
        return 0;
    }
    if (!go_to_owner()) return 0;
    int32_t position = 0;
    for (int32_t member = 1; db_move_down(kDbDirectionFromStart, member) != 0; ++member) {
        std::array<int32_t, 2> found{};
        const bool read = db_get_reference(kDbSettingReference, found) != 0;
        if (read && current_type() == type) ++position;
        if (read && found == self) return position;
        if (db_return() == 0) break;
    }
    db_clear_error();
    return 0;
}

std::string with_slash(const std::string& name) { return name.front() == '/' ? name : "/" + name; }

// The partial names of the current element and its owners up to the first
// named one; false when no owner up the chain has a name.
bool constructed_name(std::string& text) {
    DB_StackGuard guard;
    for (;;) {
        const std::string type = type_text(current_type());
        const std::string name = current_name();
        if (!name.empty()) {
            text += type + " " + with_slash(name);
            return true;
        }
        text += type + " " + std::to_string(type_position()) + " of ";
        if (!go_to_owner()) return false;
    }
}

// The type of the current element's owner; 0 without one.
int32_t owner_type() {
    DB_StackGuard guard;
    return go_to_owner() ? current_type() : 0;
}

// The prefix of a branch or a component in one (the implied tube before
// it), or of a hanger or a component in one (the implied rod).
std::string implied_prefix(int32_t type) {
    const int32_t owner = owner_type();
    const auto is = [&](const DB_Noun* noun) { return type == noun->hashValue() || owner == noun->hashValue(); };
    if (is(NOUN_BRAN)) return "ileave tube of ";
    if (is(NOUN_HANG)) return "ileave rod of ";
    return {};
}

int32_t name_text(std::span<const int32_t, 2> reference, bool prefixed, NameForm form, std::size_t capacity,
                  std::string& text) {
    if (db_go_to_element(reference) == 0) {
        db_clear_error();
        const bool null = reference[0] == 0 && reference[1] == 0;
        const bool name_forms = form == NameForm::name || form == NameForm::bare_name;
        text = null ? (name_forms ? "=0/0" : "Nulref")
                    : (form == NameForm::full_with_reference ? "Unknown Ref (" + reference_text(reference) + ")"
                                                             : "Unknown Ref");
        MR_Message* message = mr_routine_message();
        message->Int(1, reference[0]);
        message->Int(2, reference[1]);
        return kStatusInvalid;
    }
    const int32_t type = current_type();
    if (form == NameForm::typed || form == NameForm::typed_position) text = type_text(type) + " ";
    if (form == NameForm::typed_position) text += std::to_string(type_position()) + " ";
    const std::string name = form == NameForm::constructed ? std::string() : current_name();
    const bool constructs = form == NameForm::full || form == NameForm::constructed ||
                            form == NameForm::bare_full || form == NameForm::full_with_reference;
    if (!name.empty()) {
        const bool bare = form == NameForm::bare_name || form == NameForm::bare_full;
        text += bare && name.front() == '/' ? name.substr(1) : name;
    } else if (constructs) {
        if (!constructed_name(text)) return kStatusNoNamedOwner;
    } else {
        text += reference_text(reference);
    }
    if (prefixed) text = implied_prefix(type) + text;
    if (text.size() <= capacity) return 0;
    if (form != NameForm::full) return kStatusTooLong;
    text = reference_text(reference);
    return 0;
}

}  // namespace

void ELNAME(std::span<const int32_t, 2> reference, int32_t naming, int32_t form_code, std::span<int32_t> text,
            int32_t& length, int32_t& error) {
    std::string name;
    {
        DB_StackGuard guard;
        error = name_text(reference, naming != 0, form_of(form_code), text.size(), name);
    }
    const std::size_t n = std::min(name.size(), text.size());
    std::fill(text.begin(), text.end(), ' ');
    for (std::size_t i = 0; i < n; ++i) text[i] = static_cast<unsigned char>(name[i]);
    length = static_cast<int32_t>(n);
}

}  // namespace krv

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
#include <array>

#include "database/changes/element_changes.h"
#include "database/changes/guarded_puts.h"
#include "database/changes/mdb_plugs.h"
#include "database/dictionary/name_codes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"

namespace krv {
namespace {

constexpr int32_t kNotWritable = 25;       // kept for BPGETE: database not open for writing
constexpr int32_t kNotAvailable = 152;     // any other refusal
constexpr int32_t kNotReachable = 202;     // the element cannot be made current
constexpr int32_t kTypeNotDefined = 166;   // the kernel knows no such element type
constexpr int32_t kKernelReadOnly = 91;    // the kernel's error for a database open for reading
constexpr int32_t kKernelNoType = 3;
constexpr int32_t kKernelNoDefinition = 4;

int32_t& kept_error() {
    static int32_t number = 0;
    return number;
}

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

void BPGETE(int32_t& number) { number = kept_error(); }

void BTSINI() {}

void CRETUR(int32_t& status) {
    std::array<int32_t, 2> self{};
    std::array<int32_t, 2> owner{};
    if (db_get_reference(kDbSettingReference, self) == 0 || db_get_reference(name_code("OWNER"), owner) == 0) {
        db_clear_error();
        status = 1;
        return;
    }
    if (owner[0] == 0 && owner[1] == 0) {
        status = 2;
        return;
    }
    const bool found = db_go_to_element(owner) != 0 &&
                       db_find_reference(kDbDirectionFromStart, kDbSettingReference, self) != 0 &&
                       db_return() != 0;
    if (!found) db_clear_error();
    status = found ? 0 : 1;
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

void SMDBIN() {}

// No module has plugged a get-work routine before the module's plug table
// holds one.
void SCGET(int32_t /*dbno*/) {}
void SCOMMT() {}
void SCQUIT() {}

}  // namespace krv

// ---- The abandoned-action plug ---------------------------------------------------
// Until the change layer's notifications are built, the one for an abandoned
// command calls whatever routine the module plugged for it.
#include "database/changes/abandon_plug.h"
#include "module/scmechanism/plug_table.h"

namespace krv {

void SCLABA() {
    constexpr int32_t kAbandonedActionPlug = 42;
    bool found = false;
    PlugValue value{};
    GTPLUG(kAbandonedActionPlug, found, value);
    if (!found) return;
    if (auto* routine = plug_routine<void()>(value)) routine();
}

}  // namespace krv

// ---- Leaving the MDB and entering the project -------------------------------------
// Until the change layer's notifications are built, leaving the MDB and
// entering the project call whatever routine the module plugged for them.
#include "database/changes/mdb_plugs.h"
#include "database/changes/project_plug.h"
#include "module/scmechanism/plug_table.h"

namespace krv {
namespace {

void call_plug(int32_t number) {
    bool found = false;
    PlugValue value{};
    GTPLUG(number, found, value);
    if (!found) return;
    if (auto* routine = plug_routine<void()>(value)) routine();
}

}  // namespace

void SMDBEX() {
    constexpr int32_t kMdbLeftPlug = 59;
    call_plug(kMdbLeftPlug);
}

void SCPROJ() {
    constexpr int32_t kProjectEnteredPlug = 73;
    call_plug(kProjectEnteredPlug);
}

}  // namespace krv
