// Element naming until the model-change layer is built: the name forms from
// the kernel's records, without the database-type slash rule (the project
// layer cannot name the current database's type yet).
#include <algorithm>
#include <array>
#include <string>

#include "database/changes/element_names.h"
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

// Position (from 1) of the current element among its owner's members of its
// own type; 0 without an owner. Leaves the current element where it was.
int32_t type_position() {
    DB_StackGuard guard;
    std::array<int32_t, 2> self{};
    std::array<int32_t, 2> owner{};
    const int32_t type = current_type();
    if (db_get_reference(kDbSettingReference, self) == 0 || db_get_reference(kDbOwnerAttribute, owner) == 0 ||
        (owner[0] == 0 && owner[1] == 0) || db_go_to_element(owner) == 0) {
        db_clear_error();
        return 0;
    }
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
        std::array<int32_t, 2> owner{};
        if (db_get_reference(kDbOwnerAttribute, owner) == 0 || (owner[0] == 0 && owner[1] == 0) ||
            db_go_to_element(owner) == 0) {
            db_clear_error();
            return false;
        }
    }
}

// The type of the current element's owner; 0 without one.
int32_t owner_type() {
    DB_StackGuard guard;
    std::array<int32_t, 2> owner{};
    if (db_get_reference(kDbOwnerAttribute, owner) == 0 || (owner[0] == 0 && owner[1] == 0) ||
        db_go_to_element(owner) == 0) {
        db_clear_error();
        return 0;
    }
    return current_type();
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
