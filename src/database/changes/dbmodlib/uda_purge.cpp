// The purge of user-defined attribute values that the dictionary no longer
// defines as they are stored: values under a key the dictionary renamed move
// to the new key, values of a type that lost the attribute go, values equal
// to their default go, and arrays longer than the definition are cut. The
// compiled expressions that name user-defined attributes (a group rule's
// selection, the rules of the attributes themselves) take the new keys.
#include <algorithm>
#include <array>
#include <vector>

#include "database/changes/element_changes.h"
#include "database/changes/modification_checks.h"
#include "database/dictionary/udalib/uda_tables.h"
#include "database/dictionary/user_attributes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/mdblib/mdb_queries.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "language/expressions/operand_list.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/value_tracers.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// The kernel's data types of stored values; the array kinds 6 to 9 are the
// single kinds 2 to 5 held several at a time.
constexpr int32_t kReal = 2;
constexpr int32_t kInteger = 3;
constexpr int32_t kReference = 4;
constexpr int32_t kLogical = 5;
constexpr int32_t kFirstArray = 6;
constexpr int32_t kLastArray = 9;
constexpr int32_t kText = 10;

constexpr int32_t kMostHeld = 1000;
constexpr int32_t kMostArrayValues = 120;
constexpr int32_t kMostKeys = 5000;
constexpr int32_t kKernelErrorMessage = 26;
// The permission to change the element's user-defined values.
constexpr int32_t kUdaChange = -3;
constexpr int32_t kStoredKindProperty = name_code("ATYPE");
// The group rule keeps compiled expressions in its stored selection.
constexpr int32_t kExpressionHolder = name_code("RRUL");
constexpr int32_t kHeldExpressions = name_code("RRSEL");
constexpr int32_t kMostCodeWords = 500;
// The word of a stored selection that a compiled expression follows (the
// selection library's own layout, which this layer may not include).
constexpr int32_t kItemWith = 100015;
// A rule's code starts after its two header words, unless the attribute's
// code layout says it has none.
constexpr int32_t kCodeLayoutProperty = name_code("ITYP");
constexpr int32_t kCodeFromFirstWord = 20;
constexpr std::size_t kRuleHeaderWords = 2;

using PurgeTrace = RoutineTrace<kDatabaseAccessFlag>;

int32_t single_kind(int32_t kind) { return kind >= kFirstArray && kind <= kLastArray ? kind - 4 : kind; }
bool array_kind(int32_t kind) { return kind >= kFirstArray && kind <= kLastArray; }

bool purge_failed() {
    if (db_last_error() == 0) return false;
    db_clear_error();
    return true;
}

void report_kernel_error() {
    db_clear_error();
    MRSREF(1, [] {
        std::array<int32_t, 2> own{};
        DGETF(kDbSettingReference, own);
        db_clear_error();
        return own;
    }());
    PRMESS(2, kKernelErrorMessage);
}

// One stored value or array, read in its own kind and written back under a
// key, cut to at most limit values.
struct StoredValue {
    int32_t kind = 0;
    std::vector<int32_t> words;  // integers, logicals, references (two each) and text characters
    std::vector<float> reals;
    int32_t count = 0;           // values (references count once)
};

bool read_value(int32_t key, int32_t kind, StoredValue& value) {
    value.kind = kind;
    value.count = 0;
    const int32_t single = single_kind(kind);
    const bool several = array_kind(kind);
    switch (kind == kText ? kText : single) {
        case kReal:
            value.reals.assign(kMostArrayValues, 0.0f);
            if (several) {
                value.count = kMostArrayValues;
                DGETRA(key, value.reals, value.count);
            } else {
                DGETR(key, value.reals[0]);
                value.count = 1;
            }
            break;
        case kInteger:
        case kLogical:
            value.words.assign(kMostArrayValues, 0);
            if (several) {
                value.count = kMostArrayValues;
                if (single == kInteger) DGETIA(key, value.words, value.count);
                else DGETLA(key, value.words, value.count);
            } else {
                if (single == kInteger) DGETI(key, value.words[0]);
                else DGETL(key, value.words[0]);
                value.count = 1;
            }
            break;
        case kReference:
            value.words.assign(2 * kMostArrayValues, 0);
            if (several) {
                value.count = kMostArrayValues;
                DGETFA(key, value.words, value.count);
            } else {
                DGETF(key, std::span<int32_t, 2>(value.words.data(), 2));
                value.count = 1;
            }
            break;
        case kText:
            value.words.assign(uda_attribute::kLongestText, 0);
            value.count = uda_attribute::kLongestText;
            DGETA(key, value.words, value.count);
            break;
        default: return false;
    }
    return !purge_failed();
}

// Writes the value under the key in the form the kind asks (several
// values as an array), at most limit values; false on a kernel error.
bool write_value(int32_t key, int32_t kind, const StoredValue& value, int32_t limit) {
    const int32_t count = std::min(value.count, std::max(limit, 0));
    const bool several = array_kind(kind);
    switch (kind == kText ? kText : single_kind(kind)) {
        case kReal:
            if (several) DPUTRA(key, value.reals, count);
            else DPUTR(key, value.reals[0]);
            break;
        case kInteger:
            if (several) DPUTIA(key, value.words, count);
            else DPUTI(key, value.words[0]);
            break;
        case kLogical:
            if (several) DPUTLA(key, value.words, count);
            else DPUTL(key, value.words[0]);
            break;
        case kReference:
            if (several) DPUTFA(key, value.words, count);
            else DPUTF(key, std::span<const int32_t, 2>(value.words.data(), 2));
            break;
        case kText: DPUTA(key, value.words, count); break;
        default: return false;
    }
    return !purge_failed();
}

int32_t defined_length(int32_t key) {
    int32_t length = 0;
    int32_t status = 0;
    LXALEN(key, length, status);
    return status == 0 ? length : 1;
}

// The kind the dictionary stores the key's values in; 0 when unknown.
int32_t defined_kind(int32_t key) {
    int32_t kind = 0;
    int32_t status = 0;
    LXATTI(key, kStoredKindProperty, kind, status);
    return status == 0 ? kind : 0;
}

void remove_value(int32_t key) {
    DRMUDA(key);
    db_clear_error();
}

// The value under a key the dictionary renamed goes to the current key, in
// the kind the current definition stores.
void move_to_new_key(int32_t held, int32_t kind, int32_t current) {
    StoredValue value;
    if (current >= 1 && read_value(held, kind, value)) {
        int32_t target_kind = defined_kind(current);
        if (target_kind == 0 || single_kind(target_kind) != single_kind(kind)) target_kind = kind;
        const int32_t limit = array_kind(target_kind) || target_kind == kText ? defined_length(current) : 1;
        if (!write_value(current, target_kind, value, std::min(limit, kMostArrayValues))) report_kernel_error();
    }
    remove_value(held);
}

void tidy_defined_value(int32_t key, int32_t kind, int32_t type_word) {
    int32_t status = 0;
    if (LXDFLT(key, type_word, status) && status == 0) {
        if (BTSELE(kUdaChange, false)) remove_value(key);
        return;
    }
    const int32_t wanted = defined_kind(key);
    if (single_kind(wanted) != single_kind(kind)) {
        if (BTSELE(kUdaChange, false)) remove_value(key);
        return;
    }
    if (!array_kind(kind) && kind != kText) return;
    const int32_t length = defined_length(key);
    StoredValue value;
    if (!read_value(key, kind, value) || value.count <= length) return;
    if (!BTSELE(kUdaChange, true)) return;
    if (!write_value(key, kind, value, length)) report_kernel_error();
}

// The key map the purge works with: keys values were held under and the
// keys the dictionary gives them now.
struct KeyMap {
    std::span<const int32_t> held;
    std::span<const int32_t> current;
    int32_t pairs = 0;
};

// Brings the compiled expression at the front of code up to date with the
// map; true when that changed it.
bool upgrade_expression(std::span<int32_t> code, const KeyMap& map) {
    bool changed = false;
    bool stopped = false;
    EXUPGR(code, map.held, map.current, map.pairs, changed, stopped);
    return changed;
}

// The integer array under the key, as many words as it holds (at most
// room); empty when there is none.
std::vector<int32_t> read_code_words(int32_t key, int32_t room) {
    std::vector<int32_t> words(static_cast<std::size_t>(room), 0);
    int32_t count = room;
    DGETIA(key, words, count);
    if (purge_failed()) return {};
    words.resize(static_cast<std::size_t>(std::clamp(count, 0, room)));
    return words;
}

void write_code_words(int32_t key, const std::vector<int32_t>& words) {
    DPUTIA(key, words, static_cast<int32_t>(words.size()));
    if (purge_failed()) report_kernel_error();
}

// Every expression of the holder's stored selection (each behind a WITH
// word) is brought up to date; the expression is stepped over, so that none
// of its words is taken for a WITH.
void upgrade_held_expressions(const KeyMap& map) {
    std::vector<int32_t> words = read_code_words(kHeldExpressions, kMostCodeWords);
    bool changed = false;
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        if (words[i] != kItemWith) continue;
        const std::span<int32_t> expression = std::span<int32_t>(words).subspan(i + 1);
        changed = upgrade_expression(expression, map) || changed;
        i += static_cast<std::size_t>(std::clamp<int32_t>(expression[0], 0, static_cast<int32_t>(expression.size())));
    }
    if (changed) write_code_words(kHeldExpressions, words);
}

// The rule held under the negated key of a user-defined attribute takes the
// new keys of the attributes its expression reads.
void upgrade_rule(int32_t rule_key, const KeyMap& map) {
    std::vector<int32_t> rule = read_code_words(rule_key, kMostCodeWords);
    int32_t layout = 0;
    int32_t status = 0;
    LXATTI(-rule_key, kCodeLayoutProperty, layout, status);
    const std::size_t from = status == 0 && layout == kCodeFromFirstWord ? 0 : kRuleHeaderWords;
    if (rule.size() <= from) return;
    if (upgrade_expression(std::span<int32_t>(rule).subspan(from), map)) write_code_words(rule_key, rule);
}

bool still_defined(int32_t key) {
    int32_t type_word = 0;
    int32_t status = 0;
    LXATYP(key, type_word, status);
    return status == 0;
}

}  // namespace

void LXPURE(std::span<const int32_t> held_keys, std::span<const int32_t> current_keys, int32_t count) {
    const PurgeTrace trace("dbmodlib/LXPURE");
    int32_t locked = 0;
    DGETL(kDbLockAttribute, locked);
    if (purge_failed() || (locked & 1) != 0) return;
    int32_t type = 0;
    int32_t type_word = 0;
    DGETI(kDbSettingHardType, type);
    DGETI(uda_attribute::kTypeWordAttribute, type_word);
    if (purge_failed()) return;
    std::array<int32_t, kMostHeld> keys{};
    std::array<int32_t, kMostHeld> kinds{};
    int32_t held = kMostHeld;
    DGETUL(keys, held, kinds);
    if (purge_failed()) held = 0;
    if (held <= 0 && type != kExpressionHolder) return;
    std::array<int32_t, kMostHeld> defined{};
    int32_t defined_count = kMostHeld;
    int32_t status = 0;
    LXEATT(type_word, defined, defined_count, status);
    if (status != 0) defined_count = 0;
    const auto span_of = [](const auto& list, int32_t n) {
        return std::span<const int32_t>(list.data(), static_cast<std::size_t>(std::max(n, 0)));
    };
    if (trace_flag<kDatabaseAccessFlag>() != 0) {
        MTRHSH("TYPE=", type, true);
        MTRHSH("Types=", type_word, true);
        MTRIAR("atts", span_of(keys, held));
        MTRIAR("UDA atts", span_of(defined, defined_count));
    }
    const std::span<const int32_t> on_type = span_of(defined, defined_count);
    const int32_t pairs = std::min({std::max(count, 0), static_cast<int32_t>(held_keys.size()),
                                    static_cast<int32_t>(current_keys.size())});
    const KeyMap map{held_keys, current_keys, pairs};
    if (type == kExpressionHolder) upgrade_held_expressions(map);
    for (int32_t i = 0; i < held; ++i) {
        const int32_t key = keys[static_cast<std::size_t>(i)];
        const int32_t kind = kinds[static_cast<std::size_t>(i)];
        // Rules of user-defined attributes are kept under their negated key;
        // the rule of one the dictionary no longer has goes as its value would.
        if (key < 0 && -key > kLastPlainNameCode) {
            upgrade_rule(key, map);
            if (still_defined(-key)) continue;
        } else if (key <= kLastPlainNameCode) {
            continue;
        }
        if (std::find(on_type.begin(), on_type.end(), key) != on_type.end()) {
            tidy_defined_value(key, kind, type_word);
            continue;
        }
        if (!BTSELE(kUdaChange, true)) continue;
        int32_t current = 0;
        for (int32_t p = 0; p < pairs; ++p) {
            if (held_keys[static_cast<std::size_t>(p)] == key) current = current_keys[static_cast<std::size_t>(p)];
        }
        if (current != 0 && current != key) move_to_new_key(key, kind, current);
        else remove_value(key);
    }
}

int32_t uda_key_map(std::vector<int32_t>& held_keys, std::vector<int32_t>& current_keys) {
    held_keys.assign(kMostKeys, 0);
    current_keys.assign(kMostKeys, 0);
    int32_t count = 0;
    LCKEYS(true, current_keys, held_keys, count);
    // A definition that was never renamed holds its own key.
    for (int32_t i = 0; i < count; ++i) {
        int32_t& held = held_keys[static_cast<std::size_t>(i)];
        if (held == 0) held = current_keys[static_cast<std::size_t>(i)];
    }
    return count;
}

void LXPURG() {
    const PurgeTrace trace("dbmodlib/LXPURG");
    std::vector<int32_t> held;
    std::vector<int32_t> current;
    const int32_t count = uda_key_map(held, current);
    const DB_StackGuard keep;
    int32_t number = 0;
    for (int32_t position = 1; MQDBN(position, number) != 0; ++position) {
        if (!mdb_position_usable(position) || !go_to_world_of(number)) {
            db_clear_error();
            continue;
        }
        if (!DQWRIT()) continue;
        int32_t depth = 0;
        for (;;) {
            db_move_down(kDbDirectionForward, 1);
            if (purge_failed()) {
                if (depth == 0) break;
                DRETUR();
                if (purge_failed()) break;
                --depth;
                continue;
            }
            ++depth;
            LXPURE(held, current, count);
        }
    }
    db_clear_error();
}

}  // namespace krv
