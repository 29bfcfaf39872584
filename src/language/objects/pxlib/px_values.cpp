#include "language/objects/pxlib/px_values.h"

#include <algorithm>
#include <array>

#include "language/macro/current_store.h"
#include "language/macro/engine/entry_trace.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/local_variable_store.h"
#include "language/values/expression_library.h"
#include "language/values/zizoz/value_operands.h"
#include "support/lasting_record.h"
#include "system/text/charset/char_modes.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

constexpr std::size_t kTypeNameLength = 64;

std::string entry_type(int32_t token);

std::string text_of(std::span<const int32_t> words, int32_t length) {
    std::string text;
    const auto n = std::min<std::size_t>(static_cast<std::size_t>(std::max(length, 0)), words.size());
    text.reserve(n);
    for (std::size_t i = 0; i < n; ++i) text += static_cast<char>(words[i] & 0xFF);
    return text;
}

std::optional<std::string> entry_string_member(int32_t token, std::string_view member) {
    std::array<int32_t, kPxTextLimit> words{};
    int32_t length = 0;
    const int32_t value = token == 0 ? 0 : ZEKGSM(token, member);
    if (value == 0 || entry_type(value) != "STRING") return std::nullopt;
    if (!NXGFOS(token, member, static_cast<int32_t>(member.size()), words, static_cast<int32_t>(words.size()),
                length)) {
        return std::nullopt;
    }
    return text_of(words, length);
}

std::optional<double> entry_real_member(int32_t token, std::string_view member) {
    const int32_t value = token == 0 ? 0 : ZEKGSM(token, member);
    double real = 0.0;
    if (value == 0 || entry_type(value) != "REAL" || !ZEKGRV(value, real)) return std::nullopt;
    return real;
}

std::optional<bool> entry_boolean_member(int32_t token, std::string_view member) {
    const int32_t value = token == 0 ? 0 : ZEKGSM(token, member);
    bool flag = false;
    if (value == 0 || entry_type(value) != "BOOLEAN" || !ZEKGBV(value, flag)) return std::nullopt;
    return flag;
}

struct DirectMemberReads {
    bool on = true;
};

bool& direct_member_reads() {
    static LastingRecord<DirectMemberReads> reads;
    return reads.get().on;
}

// The members last found by name in an object: a routine that reads the
// same members of the same objects at every call (a FORMAT's, a FILE's)
// finds each once while the object lives with an unchanged member table.
// The object is known by its address, token and serial number, the table by
// its address and its count of changes, which never goes back. Two objects
// are kept, the one used last and the one before.
struct KeptMembers {
    static constexpr std::size_t kMost = 16;
    static constexpr std::size_t kLongestName = 24;
    struct Found {
        std::array<char, kLongestName> name{};
        std::size_t length = 0;
        const ZEKVariable* member = nullptr;
    };
    const ZEKVariable* object = nullptr;
    int32_t token = 0;
    uint64_t serial = 0;
    const MemberTable* table = nullptr;
    uint64_t changes = 0;
    std::array<Found, kMost> found{};
    std::size_t count = 0;

    bool holds(const ZEKVariable* of, const MemberTable& members) const {
        return object == of && token == of->token() && serial == of->serial() && table == &members &&
               changes == members.changes();
    }
};

struct KeptObjects {
    std::array<KeptMembers, 2> kept{};
    std::size_t last = 0;
};

KeptMembers& kept_members(const ZEKVariable* object) {
    static LastingRecord<KeptObjects> record;
    KeptObjects& objects = record.get();
    const MemberTable& table = object->members();
    for (std::size_t i = 0; i < objects.kept.size(); ++i) {
        if (objects.kept[i].holds(object, table)) {
            objects.last = i;
            return objects.kept[i];
        }
    }
    objects.last = 1 - objects.last;
    KeptMembers& kept = objects.kept[objects.last];
    kept.object = object;
    kept.token = object->token();
    kept.serial = object->serial();
    kept.table = &table;
    kept.changes = table.changes();
    kept.count = 0;
    return kept;
}

const ZEKVariable* find_member(const ZEKVariable* object, std::string_view member) {
    KeptMembers& kept = kept_members(object);
    for (std::size_t i = 0; i < kept.count; ++i) {
        const KeptMembers::Found& found = kept.found[i];
        if (found.length == member.size() && std::equal(member.begin(), member.end(), found.name.begin())) {
            return found.member;
        }
    }
    const ZEKVariable* found = object->findMember(trim_right(member));
    if (kept.count < KeptMembers::kMost && member.size() <= KeptMembers::kLongestName) {
        KeptMembers::Found& kept_one = kept.found[kept.count++];
        std::copy(member.begin(), member.end(), kept_one.name.begin());
        kept_one.length = member.size();
        kept_one.member = found;
    }
    return found;
}

// The member's own variable where reading it straight gives what the
// entries give: found, no reference, and of the type its name says (the
// entries report a type that is not as an internal error). Set `done` when
// there is no such member, which the entries answer with nothing too.
const ZEKVariable* direct_member(const ZEKVariable* object, std::string_view member, int32_t type,
                                 std::string_view type_name, bool& done) {
    done = false;
    const ZEKVariable* found = find_member(object, member);
    if (found == nullptr) {
        done = true;
        return nullptr;
    }
    if (found->resolve() != found) return nullptr;
    // A built-in type's code names it: its name need not be read.
    if (found->typeCode() == type) return found;
    if (trim_right(found->typeName()) != type_name) {
        done = true;  // the entries' type check answers nothing
        return nullptr;
    }
    return nullptr;
}

}  // namespace

std::optional<std::string> px_string(int32_t token) {
    std::array<int32_t, kPxTextLimit> words{};
    int32_t length = 0;
    if (token == 0 || !NXGFSV(token, words, static_cast<int32_t>(words.size()), length)) return std::nullopt;
    return text_of(words, length);
}

void px_set_string(int32_t token, std::string_view text) {
    std::array<int32_t, kPxTextLimit> words;  // only the n written are handed on
    const std::size_t n = std::min(text.size(), words.size());
    for (std::size_t i = 0; i < n; ++i) words[i] = static_cast<unsigned char>(text[i]);
    NXSFSV(token, std::span<const int32_t>(words.data(), n), static_cast<int32_t>(n));
}

std::string px_type(int32_t token) {
    if (token != 0 && direct_member_reads() && !zek_entry_tracing()) {
        // As the entry gives it, blank-padded into its field and trimmed.
        if (const ZEKVariable* variable = zek_current_store().variableOfToken(token)) {
            return std::string(trim_right(variable->typeName().substr(0, kTypeNameLength)));
        }
    }
    return entry_type(token);
}

namespace {

std::string entry_type(int32_t token) {
    std::array<char, kTypeNameLength> field{};
    field.fill(' ');
    if (token != 0) ZEKGTY(token, field);
    return std::string(trim_right(view_of(field)));
}

}  // namespace

PxCall px_call(std::span<const int32_t> tokens, std::string_view type) {
    PxCall call;
    if (tokens.empty()) return call;
    if (px_type(tokens[0]) == type) {
        call.result = tokens[0];
        call.source_at = 1;
    } else {
        call.result = ZEKCV(" ", 1, type, static_cast<int32_t>(type.size()), false);
        call.source_at = 0;
    }
    if (call.source_at < tokens.size()) call.source = tokens[call.source_at];
    return call;
}

std::optional<std::string> px_string_member(int32_t token, std::string_view member) {
    return PxMembers(token).string(member);
}

std::optional<double> px_real_member(int32_t token, std::string_view member) { return PxMembers(token).real(member); }

std::optional<bool> px_boolean_member(int32_t token, std::string_view member) {
    return PxMembers(token).boolean(member);
}

PxMembers::PxMembers(int32_t token) : token_(token) {
    // The entries' traces and the multibyte mode's conversion of texts are
    // theirs alone; a token of no variable is reported by the entries.
    if (token == 0 || !direct_member_reads() || zek_entry_tracing() || (nx_record().trace_word & 1) != 0 ||
        UQMBYT() > 0) {
        return;
    }
    const ZEKVariable* variable = zek_current_store().variableOfToken(token);
    if (variable == nullptr) return;
    const ZEKVariable* object = variable->resolve();
    if (object->typeCode() >= zek_type::first_object) object_ = object;
}

std::optional<std::string> PxMembers::string(std::string_view member) const {
    bool done = false;
    const ZEKVariable* found =
        object_ == nullptr ? nullptr : direct_member(object_, member, zek_type::string, "STRING", done);
    if (found == nullptr) return done ? std::nullopt : entry_string_member(token_, member);
    if (!found->isSet()) return std::nullopt;
    std::array<int32_t, kPxTextLimit> words;
    int32_t length = 0;
    int32_t status = 0;
    found->value(words, length, status);
    if (status != 0) return std::nullopt;
    return text_of(words, length);
}

std::optional<double> PxMembers::real(std::string_view member) const {
    bool done = false;
    const ZEKVariable* found = object_ == nullptr ? nullptr : direct_member(object_, member, zek_type::real, "REAL", done);
    if (found == nullptr) return done ? std::nullopt : entry_real_member(token_, member);
    if (!found->isSet()) return std::nullopt;
    return found->realValue();
}

std::optional<bool> PxMembers::boolean(std::string_view member) const {
    bool done = false;
    const ZEKVariable* found =
        object_ == nullptr ? nullptr : direct_member(object_, member, zek_type::boolean, "BOOLEAN", done);
    if (found == nullptr) return done ? std::nullopt : entry_boolean_member(token_, member);
    if (!found->isSet()) return std::nullopt;
    return found->boolValue();
}

void set_px_direct_member_reads(bool on) { direct_member_reads() = on; }

}  // namespace krv
