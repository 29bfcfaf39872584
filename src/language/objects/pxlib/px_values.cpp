#include "language/objects/pxlib/px_values.h"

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

// The member's own variable where reading it straight gives what the
// entries give: found, no reference, and of the type its name says (the
// entries report a type that is not as an internal error). Set `done` when
// there is no such member, which the entries answer with nothing too.
const ZEKVariable* direct_member(const ZEKVariable* object, std::string_view member, int32_t type,
                                 std::string_view type_name, bool& done) {
    done = false;
    const ZEKVariable* found = object->findMember(trim_right(member));
    if (found == nullptr) {
        done = true;
        return nullptr;
    }
    if (found->resolve() != found) return nullptr;
    if (trim_right(found->typeName()) != type_name) {
        done = true;  // the entries' type check answers nothing
        return nullptr;
    }
    return found->typeCode() == type ? found : nullptr;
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
