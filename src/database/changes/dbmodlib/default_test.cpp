// Whether the current element's attribute still holds its default: the
// value compared with the default the kernel gives for it, by value kind. A
// value that a rule sets is not a default, even when the two agree.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/changes/attribute_defaults.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/user_attributes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "runtime/trace/routine_trace.h"
#include "system/process/error_exit.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kHighestOrdinaryCode = 387951929;
// The attribute that is at its default exactly when another of the element
// holds a fixed value.
constexpr int32_t kFlaggedAttribute = 934015;
constexpr int32_t kFlagAttribute = 865138;
constexpr int32_t kFlagDefault = 640481;
constexpr int32_t kMoreStored = 23;

enum StoredKind : int32_t {
    kStoredReal = 2,
    kStoredInteger = 3,
    kStoredReference = 4,
    kStoredLogical = 5,
    kStoredRealArray = 6,
    kStoredIntegerArray = 7,
    kStoredReferenceArray = 8,
    kStoredLogicalArray = 9,
    kStoredText = 10,
    kStoredIntegerTable = 14,
    kStoredNameTable = 15,
    kStoredReferenceTable = 16,
};

bool read_ok() {
    const bool ok = db_last_error() == 0;
    db_clear_error();
    return ok;
}

template <typename T, typename Read, typename ReadDefault>
bool same_arrays(std::size_t room, Read&& read, ReadDefault&& read_default) {
    std::vector<T> value(room), fallback(room);
    auto count = static_cast<int32_t>(room);
    auto count_default = static_cast<int32_t>(room);
    read(std::span<T>(value), count);
    if (!read_ok()) return false;
    read_default(std::span<T>(fallback), count_default);
    if (!read_ok()) return false;
    if (count != count_default) return false;
    const auto n = static_cast<std::size_t>(std::clamp(count, 0, static_cast<int32_t>(room)));
    return std::equal(value.begin(), value.begin() + static_cast<std::ptrdiff_t>(n), fallback.begin());
}

bool same_text(int32_t attribute) {
    std::array<char, 256> value{}, fallback{};
    int32_t length = static_cast<int32_t>(value.size());
    int32_t length_default = static_cast<int32_t>(fallback.size());
    DGETS(attribute, value, length);
    if (!read_ok()) return false;
    DGETDS(attribute, fallback, length_default);
    if (!read_ok()) return false;
    // A text of blanks is a value of its own, not the empty default: the
    // lengths must agree as well as the blank-padded texts.
    const auto held = [](const std::array<char, 256>& text, int32_t n) {
        return std::string(text.data(), static_cast<std::size_t>(std::clamp(n, 0, static_cast<int32_t>(text.size()))));
    };
    return length == length_default && held(value, length) == held(fallback, length_default);
}

// A compiled rule is stored under the negated code: more than one word of
// it means the attribute carries one. Every attribute of the kinds that may
// carry a rule is asked; one that never has a rule has no words there.
bool carries_rule(int32_t attribute) {
    std::array<int32_t, 1> word{};
    int32_t count = 1;
    DGETIA(-attribute, word, count);
    const bool more = db_last_error() == kMoreStored;
    db_clear_error();
    return more;
}

// The comparison of the table; checked tells whether the rule check
// follows.
bool at_default(int32_t attribute, int32_t kind, bool& checked) {
    checked = false;
    switch (kind) {
        case kStoredReal: {
            float value = 0, fallback = 0;
            DGETR(attribute, value);
            if (!read_ok()) return false;
            DGETDR(attribute, fallback);
            checked = true;
            return read_ok() && !(value < fallback || value > fallback);
        }
        case kStoredInteger: {
            int32_t value = 0, fallback = 0;
            DGETI(attribute, value);
            if (!read_ok()) return false;
            DGETDI(attribute, fallback);
            checked = true;
            return read_ok() && value == fallback;
        }
        case kStoredReference:
        case kStoredReferenceTable: {
            std::array<int32_t, 2> value{};
            DGETF(attribute, value);
            return read_ok() && value[0] == 0 && value[1] == 0;
        }
        case kStoredLogical: {
            int32_t value = 0, fallback = 0;
            DGETL(attribute, value);
            if (!read_ok()) return false;
            DGETDL(attribute, fallback);
            return read_ok() && (value != 0) == (fallback != 0);
        }
        case kStoredRealArray:
            return same_arrays<float>(
                200, [&](std::span<float> v, int32_t& n) { DGETRA(attribute, v, n); },
                [&](std::span<float> v, int32_t& n) { DGTDRA(attribute, v, n); });
        case kStoredIntegerArray:
            checked = true;
            return same_arrays<int32_t>(
                251, [&](std::span<int32_t> v, int32_t& n) { DGETIA(attribute, v, n); },
                [&](std::span<int32_t> v, int32_t& n) { DGTDIA(attribute, v, n); });
        case kStoredReferenceArray: {
            std::vector<int32_t> references(240);
            int32_t count = 120;
            DGETFA(attribute, references, count);
            if (!read_ok()) return false;
            const auto words = static_cast<std::ptrdiff_t>(2 * std::clamp(count, 0, 120));
            return std::all_of(references.begin(), references.begin() + words, [](int32_t w) { return w == 0; });
        }
        case kStoredLogicalArray:
            return same_arrays<int32_t>(
                151, [&](std::span<int32_t> v, int32_t& n) { DGETLA(attribute, v, n); },
                [&](std::span<int32_t> v, int32_t& n) { DGTDLA(attribute, v, n); });
        case kStoredText: checked = true; return same_text(attribute);
        case kStoredIntegerTable:
        case kStoredNameTable: return false;
        default: SYFATL("Unknown attribute type in LCHDFL"); return false;
    }
}

}  // namespace

bool LCHDFL(int32_t attribute) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbmodlib/LCHDFL");
    if (attribute > kHighestOrdinaryCode) {
        int32_t status = 0;
        const int32_t type = current_element_type();
        db_clear_error();
        const bool held = LXDFLT(attribute, type, status);
        db_clear_error();
        return status == 0 && held;
    }
    if (attribute == kFlaggedAttribute) {
        int32_t flag = 0;
        DGETI(kFlagAttribute, flag);
        return read_ok() && flag == kFlagDefault;
    }
    int32_t kind = 0;
    DGETAT(0, attribute, kDbAttInfoType, kind);
    if (!read_ok()) return false;
    bool checked = false;
    const bool answer = at_default(attribute, kind, checked);
    return answer && !(checked && carries_rule(attribute));
}

}  // namespace krv
