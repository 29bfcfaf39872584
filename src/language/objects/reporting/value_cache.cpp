/*
 * Evaluates a column's expression for an element, keeps the result in a map and sorts, compares
 * and writes text from there. Sorting goes through value() and stored_or_zero, which settles for a
 * zero value, while format() goes through stored_if_made, which can report that there is none.
 * zek_read_row may fill the maps beforehand: the caches claim rooms, one move reaches the element,
 * and the rooms are then settled or given back. A ZEKRowReadScope lets many such calls share one
 * saved stack through a single static state. Formats belong before the first read, because texts
 * and dates are stored as made under them.
 */
#include "language/objects/reporting/value_cache.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <functional>
#include <numeric>
#include <optional>
#include <utility>

#include "database/kernel/control/kernel_shortcuts.h"
#include "database/kernel/interface/stack_guard.h"
#include "language/expressions/plant_value_methods.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/macro/variable/zek_variable.h"
#include "language/objects/geometry/object_values.h"
#include "language/objects/reporting/attribute_evaluator.h"
#include "language/objects/system_objects.h"
#include "runtime/output/query_buffer.h"
#include "runtime/output/query_numbers.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

// Units codes of a real: none at all, a bore.
constexpr int32_t kUnitless = 640481;
constexpr int32_t kBoreUnit = 643385;

// The value in a new temporary of the type, written by the FORMAT's STRING
// routine.
bool formatted_real(double value, std::string_view type, int32_t format, ZekStringRoutine routine,
                    std::string& text) {
    ZEKVariable* variable = zek_new_variable(type);
    if (variable == nullptr) return false;
    // A BORE takes its number through its SIZE member, whereas the other type is set directly as a
    // real.
    if (type == "BORE") {
        ZEKSOR(variable->token(), "SIZE", value);
    } else {
        variable->setReal(value);
    }
    return zek_text_by(routine, variable->token(), format, text);
}

// The stored value, or the one the expression makes, stored: the zero value
// when it makes none.
template <class T, class Make>
const T& stored_or_zero(ZEKElementValues<T>& values, const DB_Element& element, Make make) {
    // The look-up comes first so that an element already held costs no evaluation. Once stored, a
    // zero is found like any made value, by this helper and by stored_if_made alike.
    if (const auto found = values.find(element); found != values.end()) return found->second;
    T made{};
    // A make that fails may have written part of a value first, so it is reset before being
    // stored.
    if (!make(made)) made = T{};
    return values.emplace(element, std::move(made)).first->second;
}

// The stored value, or the one the expression makes, stored; null, storing
// nothing, when it makes none.
template <class T, class Make>
const T* stored_if_made(ZEKElementValues<T>& values, const DB_Element& element, Make make) {
    if (const auto found = values.find(element); found != values.end()) return &found->second;
    T made{};
    if (!make(made)) return nullptr;
    // The pointer outlasts later insertions, since an unordered_map keeps its nodes in place when
    // it rehashes; erasing the element or clearing the map ends it.
    return &values.emplace(element, std::move(made)).first->second;
}

// The keys' values in key order, then their ranks under less.
template <class T, class Value, class Less>
void rank_by(const std::vector<DB_Element>& keys, Value value, Less less, std::vector<int32_t>& ranked) {
    std::vector<T> values;
    values.reserve(keys.size());
    for (const DB_Element& key : keys) values.push_back(value(key));
    // Positions are sorted instead of the values, so that each rank can be written back at its
    // key's own place.
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return less(values[a], values[b]); });
    ranked.assign(values.size(), 0);
    int32_t rank = 0;
    for (std::size_t at = 0; at < order.size(); ++at) {
        // The rank rises only where the previous value is strictly less, so equals share one and
        // no rank is skipped. Values 5, 3, 5 sort as 3, 5, 5 and give ranks 1, 0, 1 in key order.
        if (at > 0 && less(values[order[at - 1]], values[order[at]])) ++rank;
        ranked[order[at]] = rank;
    }
}

// The positions sorted as a sort of them by ranks would leave them: the
// pairs start in the positions' order and meet the same answers of the
// comparison, so the sort moves them alike, while a pair carries its value
// beside it instead of a look-up of its rank. Texts and dates are held by
// pointer: the values' map keeps its nodes in place.
template <class T, class Value, class Less, class Strict>
bool order_pairs(const std::vector<DB_Element>& keys, Value value, Less less, Strict strict,
                 std::vector<std::size_t>& order, bool ascending, bool stable) {
    std::vector<T> values;
    values.reserve(keys.size());
    for (const DB_Element& key : keys) {
        values.push_back(value(key));
        // Leaving here keeps order as it was given, because it is written only after the sort. The
        // keys after the failing one are not read.
        if (!strict(values.back())) return false;
    }
    std::vector<std::pair<T, std::size_t>> pairs;
    pairs.reserve(order.size());
    // Order may list the keys in any sequence. With values 30, 10, 20 and order 2, 0, 1 the pairs
    // are (20, 2), (30, 0), (10, 1), and an ascending sort leaves order as 1, 2, 0.
    for (const std::size_t at : order) pairs.emplace_back(values[at], at);
    const auto before = [&](const std::pair<T, std::size_t>& a, const std::pair<T, std::size_t>& b) {
        // Descending swaps the operands instead of reversing the result, so a stable sort still
        // keeps equal values in their incoming order.
        return ascending ? less(a.first, b.first) : less(b.first, a.first);
    };
    if (stable) {
        std::stable_sort(pairs.begin(), pairs.end(), before);
    } else {
        std::sort(pairs.begin(), pairs.end(), before);
    }
    for (std::size_t at = 0; at < pairs.size(); ++at) order[at] = pairs[at].second;
    return true;
}

// For integers, texts and dates, where no value is refused and order_pairs therefore runs to its
// end.
constexpr auto kAlwaysStrict = [](const auto&) { return true; };

// One switch for the whole process, handed out by reference so that zek_set_row_reads can assign
// through it.
bool& row_reads() {
    static bool on = true;
    return on;
}

// Whether the expression reads a stored attribute of one of the kinds.
bool stored_of_kind(const ZEKExpression& expression, std::initializer_list<int32_t> kinds) {
    // Either link may be null, for an expression without an evaluator or an evaluator without a
    // stored attribute; both count as not of the kind.
    const ZEKEvaluator* evaluator = expression.evaluator();
    const ZEKAttEvaluator* stored = evaluator != nullptr ? evaluator->storedAttribute() : nullptr;
    return stored != nullptr && std::find(kinds.begin(), kinds.end(), stored->attributeType) != kinds.end();
}

// Room for the element's value when the expression reads a stored
// attribute of one of the kinds and the values lack the element.
template <class T>
bool claim_room(const ZEKExpression& expression, std::initializer_list<int32_t> kinds, ZEKElementValues<T>& values,
                const DB_Element& element, ZEKClaim<T>& claim) {
    if (!stored_of_kind(expression, kinds)) return false;
    // One call both looks up and inserts a zero value. That placeholder would pass for a real
    // value if left behind, so each successful claim must be followed by settle_room.
    const auto [at, fresh] = values.try_emplace(element);
    if (!fresh) return false;
    claim.at = at;
    claim.held = true;
    return true;
}

// The claimed room filled by the read, or given back.
template <class T, class Read>
void settle_room(ZEKElementValues<T>& values, ZEKClaim<T>& claim, bool there, Read read) {
    if (!claim.held) return;
    // Dropped before the read, so a cache listed twice in a row settles its claim once and the
    // second call does nothing.
    claim.held = false;
    // After a failed move the read is not tried at all. Erasing the room lets a later value() or
    // format() evaluate the element itself instead of finding the placeholder.
    if (!there || !read(claim.at->second)) values.erase(claim.at);
}

// Whether the trace would show the reads: each read's own entries are then
// written as they are made.
bool traced() {
    // Flags are numbered from 1 while the block is indexed from 0, hence the subtraction.
    return MTR_Entry::flagControlBlock[kActionsFlag - 1] != 0 ||
           MTR_Entry::flagControlBlock[kDatabaseAccessFlag - 1] != 0 || !db_kernel_shortcuts_taken();
}

// The open reading scope's guard, made at its first move: none while no
// scope is open or it has not moved yet.
struct OpenScope {
    bool open = false;
    // The stack could not be saved: each entry guards itself, as without
    // a scope.
    bool unsaved = false;
    std::optional<DB_StackGuard> guard;
};

// A single shared state, which is why a second scope cannot open inside the first.
OpenScope& open_scope() {
    static OpenScope scope;
    return scope;
}

}  // namespace

ZEKRowReadScope::ZEKRowReadScope(std::span<ZEKCache* const> caches) {
    OpenScope& scope = open_scope();
    if (scope.open || !row_reads() || traced() || caches.empty()) return;
    for (const ZEKCache* cache : caches) {
        // One column that is read otherwise, a date column for instance, keeps the scope closed
        // for the whole row, as does a null cache.
        if (cache == nullptr || !cache->readsRows()) return;
    }
    // open_ marks this object as the owner. A scope refused above leaves it false, and its
    // destructor then leaves the outer scope alone.
    scope.open = open_ = true;
    scope.unsaved = false;
}

ZEKRowReadScope::~ZEKRowReadScope() {
    if (!open_) return;
    OpenScope& scope = open_scope();
    // The guard lives in a static, so it must be ended here explicitly; otherwise it would stay
    // until the next scope or the program's end.
    scope.guard.reset();
    scope.open = false;
}

namespace {

// Whether the open scope's guard keeps the stack, saved at its first
// move; false when there is none, or it could not save and each entry
// then guards itself, as without a scope.
bool kept_by_scope() {
    OpenScope& scope = open_scope();
    if (!scope.open || scope.unsaved) return false;
    if (scope.guard) return true;
    scope.guard.emplace();
    if (scope.guard->saved()) return true;
    // As an entry's own guard that could not save: no restore.
    scope.guard.reset();
    scope.unsaved = true;
    // True for this entry alone, which makes no second attempt to save; the next entry finds
    // unsaved set and makes its own guard.
    return true;
}

}  // namespace

void zek_set_row_reads(bool on) { row_reads() = on; }

bool zek_row_reads_on() { return row_reads(); }

void zek_read_row(std::span<ZEKCache* const> caches, const DB_Element& element) {
    if (!row_reads() || !element.isOK() || traced()) return;
    // All claims come before the move, so a row whose values are already held, or are not stored
    // attributes, costs no move.
    bool claimed = false;
    for (ZEKCache* cache : caches) {
        if (cache != nullptr && cache->claimCurrent(element)) claimed = true;
    }
    if (!claimed) return;
    // Declared outside the condition so that the guard spans both the move and the reads that
    // depend on the current element.
    std::optional<DB_StackGuard> guard;
    if (!kept_by_scope()) guard.emplace();
    const bool there = element->elGoto();
    // Runs after a failed move too, since the claimed rooms still have to be given back.
    for (ZEKCache* cache : caches) {
        if (cache != nullptr) cache->settleCurrent(element, there);
    }
}

// The kinds listed here must match those in claimCurrent: a scope opens on this answer, and a kind
// missing there would never be read by the row.
bool ZEKIntCache::readsRows() const { return stored_of_kind(*expression, {1, 3}); }

bool ZEKRealCache::readsRows() const { return stored_of_kind(*expression, {2}); }

bool ZEKStringCache::readsRows() const { return stored_of_kind(*expression, {4, 6}); }

bool ZEKIntCache::claimCurrent(const DB_Element& element) {
    return claim_room(*expression, {1, 3}, values, element, claim_);
}

void ZEKIntCache::settleCurrent(const DB_Element& element, bool there) {
    settle_room(values, claim_, there, [&](int32_t& value) {
        // The chain needs no null check, because settle_room calls the read only for a held claim,
        // and claim_room grants one only after finding the stored attribute.
        return expression->evaluator()->storedAttribute()->currentInt(element, value);
    });
}

bool ZEKRealCache::claimCurrent(const DB_Element& element) {
    return claim_room(*expression, {2}, values, element, claim_);
}

void ZEKRealCache::settleCurrent(const DB_Element& element, bool there) {
    settle_room(values, claim_, there, [&](double& value) {
        return expression->evaluator()->storedAttribute()->currentReal(element, value);
    });
}

bool ZEKStringCache::claimCurrent(const DB_Element& element) {
    return claim_room(*expression, {4, 6}, values, element, claim_);
}

void ZEKStringCache::settleCurrent(const DB_Element& element, bool there) {
    settle_room(values, claim_, there, [&](std::string& value) {
        return expression->evaluator()->storedAttribute()->currentString(element, value);
    });
}

// Ranking reads through value(), so it also fills the map; an element without a value ranks as 0.
void ZEKIntCache::ranks(const std::vector<DB_Element>& keys, std::vector<int32_t>& ranked) {
    rank_by<int32_t>(keys, [&](const DB_Element& key) { return value(key); }, std::less<>(), ranked);
}

void ZEKRealCache::ranks(const std::vector<DB_Element>& keys, std::vector<int32_t>& ranked) {
    rank_by<double>(keys, [&](const DB_Element& key) { return value(key); }, std::less<>(), ranked);
}

void ZEKStringCache::ranks(const std::vector<DB_Element>& keys, std::vector<int32_t>& ranked) {
    rank_by<std::string>(keys, [&](const DB_Element& key) { return value(key); }, std::less<>(), ranked);
}

void ZEKDateCache::ranks(const std::vector<DB_Element>& keys, std::vector<int32_t>& ranked) {
    rank_by<ZEKDate>(keys, [&](const DB_Element& key) { return value(key); }, &ZEKDate::less, ranked);
}

bool ZEKIntCache::orderBy(const std::vector<DB_Element>& keys, std::vector<std::size_t>& order, bool ascending,
                          bool stable) {
    return order_pairs<int32_t>(keys, [&](const DB_Element& key) { return value(key); }, std::less<>(),
                                kAlwaysStrict, order, ascending, stable);
}

bool ZEKRealCache::orderBy(const std::vector<DB_Element>& keys, std::vector<std::size_t>& order, bool ascending,
                           bool stable) {
    // A NaN is neither less nor greater than anything, so it would seem equal to every number and
    // break the ordering the sort relies on.
    return order_pairs<double>(keys, [&](const DB_Element& key) { return value(key); }, std::less<>(),
                               [](double made) { return !std::isnan(made); }, order, ascending, stable);
}

bool ZEKStringCache::orderBy(const std::vector<DB_Element>& keys, std::vector<std::size_t>& order, bool ascending,
                             bool stable) {
    // Sorting pointers avoids copying texts. They stay valid while later keys are added to the
    // map, but clear() must not run before the sort ends.
    return order_pairs<const std::string*>(
        keys, [&](const DB_Element& key) { return &value(key); },
        [](const std::string* a, const std::string* b) { return *a < *b; }, kAlwaysStrict, order, ascending, stable);
}

bool ZEKDateCache::orderBy(const std::vector<DB_Element>& keys, std::vector<std::size_t>& order, bool ascending,
                           bool stable) {
    return order_pairs<const ZEKDate*>(
        keys, [&](const DB_Element& key) { return &value(key); },
        [](const ZEKDate* a, const ZEKDate* b) { return ZEKDate::less(*a, *b); }, kAlwaysStrict, order, ascending,
        stable);
}

bool ZEKIntCache::numbers(const std::vector<DB_Element>& keys, std::vector<double>& made) {
    made.clear();
    made.reserve(keys.size());
    // Every 32-bit integer is exact as a double, so the conversion neither merges nor reorders
    // values.
    for (const DB_Element& key : keys) made.push_back(value(key));
    return true;
}

bool ZEKRealCache::numbers(const std::vector<DB_Element>& keys, std::vector<double>& made) {
    made.clear();
    made.reserve(keys.size());
    for (const DB_Element& key : keys) {
        made.push_back(value(key));
        // On false, made holds the values up to and including the NaN, so the caller cannot use it
        // as a full list.
        if (std::isnan(made.back())) return false;
    }
    return true;
}

// Keeps the token alone and leaves stored values as they are. A real applies it when written, but
// a text already stored keeps the format it was made with until clear().
void ZEKCache::setFormat(const ZEKVariable* formatVariable) {
    formatToken = formatVariable != nullptr ? formatVariable->token() : 0;
}

int32_t ZEKIntCache::value(const DB_Element& element) {
    return stored_or_zero(values, element, [&](int32_t& made) { return expression->formatInt(element, made); });
}

bool ZEKIntCache::less(const DB_Element& a, const DB_Element& b) {
    const int32_t first = value(a);
    return first < value(b);
}

bool ZEKIntCache::format(const DB_Element& element, std::string& text) {
    const int32_t* made =
        stored_if_made(values, element, [&](int32_t& value) { return expression->formatInt(element, value); });
    // Text is left untouched on this path.
    if (made == nullptr) return false;
    QU_Buffer buffer;
    buffer.Append(static_cast<int>(*made));
    text = buffer.c_str();
    return true;
}

double ZEKRealCache::value(const DB_Element& element) {
    return stored_or_zero(values, element, [&](double& made) { return expression->formatReal(element, made); });
}

bool ZEKRealCache::less(const DB_Element& a, const DB_Element& b) {
    const double first = value(a);
    return first < value(b);
}

bool ZEKRealCache::format(const DB_Element& element, std::string& text) {
    const double* made =
        stored_if_made(values, element, [&](double& value) { return expression->formatReal(element, value); });
    if (made == nullptr) return false;
    const int32_t unit = expression->unit();
    // Without a FORMAT or a usable unit the number is written plainly: first by the query level's
    // own text, from the value narrowed to float, and otherwise by the buffer from the full
    // double.
    if (formatToken == 0 || unit == 0 || unit == kUnitless) {
        if (query_own_level_real_text(static_cast<float>(*made), text)) return true;
        QU_Buffer buffer;
        buffer.Append(*made);
        text = buffer.c_str();
        return true;
    }
    if (unit == kBoreUnit) return formatted_real(*made, "BORE", formatToken, CXSTRF, text);
    return formatted_real(*made, "REAL", formatToken, PXSTRF, text);
}

const std::string& ZEKStringCache::value(const DB_Element& element) {
    return stored_or_zero(values, element,
                          [&](std::string& made) { return expression->formatString(element, made, formatToken); });
}

bool ZEKStringCache::less(const DB_Element& a, const DB_Element& b) {
    // Holding a reference is sound although value(b) may insert, since a rehash does not move the
    // stored strings.
    const std::string& first = value(a);
    return first < value(b);
}

bool ZEKStringCache::format(const DB_Element& element, std::string& text) {
    const std::string* made = stored_if_made(
        values, element, [&](std::string& value) { return expression->formatString(element, value, formatToken); });
    if (made == nullptr) return false;
    text = *made;
    return true;
}

bool ZEKDateCache::made(const DB_Element& element, ZEKDate& date) const {
    std::string text;
    // The date is built from the expression's text, so formatToken shapes what is parsed and
    // dateFormat, null when none is set, how it is parsed.
    if (!expression->formatString(element, text, formatToken)) return false;
    date = ZEKDate(text, dateFormat.get());
    return true;
}

const ZEKDate& ZEKDateCache::value(const DB_Element& element) {
    return stored_or_zero(values, element, [&](ZEKDate& date) { return made(element, date); });
}

bool ZEKDateCache::less(const DB_Element& a, const DB_Element& b) {
    const ZEKDate& first = value(a);
    return ZEKDate::less(first, value(b));
}

bool ZEKDateCache::format(const DB_Element& element, std::string& text) {
    const ZEKDate* date = stored_if_made(values, element, [&](ZEKDate& value) { return made(element, value); });
    if (date == nullptr) {
        // Unlike the other caches, a failure here empties the caller's text.
        text.clear();
        return false;
    }
    text = date->getText();
    return true;
}

void ZEKDateCache::setDateFormat(const ZEKDateFormat* given) {
    // Takes its own copy, so the given format need not outlive the call; null removes the present
    // one. Dates already stored are not made again.
    dateFormat = given != nullptr ? std::make_unique<ZEKDateFormat>(*given) : nullptr;
}

std::unique_ptr<ZEKCache> zek_make_cache(const ZEKExpression* expression) {
    // Must precede the switch, as the expression is dereferenced there.
    if (expression == nullptr || expression->evaluator() == nullptr) return nullptr;
    switch (expression->valueKind()) {
        case 0: return std::make_unique<ZEKIntCache>(*expression);
        case 1: return std::make_unique<ZEKRealCache>(*expression);
        case 3: return std::make_unique<ZEKDateCache>(*expression);
        // Kind 2 and any kind not listed are held as text.
        default: return std::make_unique<ZEKStringCache>(*expression);
    }
}

}  // namespace krv
