// "Redefine PRNs" and "Query device PRN".
#include <array>

#include "graphics/kernel/driver/canvas_driver.h"
#include "graphics/kernel/driver/canvas_driver_state.h"
#include "graphics/kernel/driver/prn_tables.h"
#include "graphics/kernel/interface/kernel_errors.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/interface/kernel_records.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// Changes and reads back the attributes of one numbered record in the list of its kind.
// redefine_prn copies built-in 8192 when the number is new, then writes attribute and value pairs
// in place through prn_set; for FILL it builds a whole record and swaps it in with put_prn.
// query_prn goes the other way and turns a record into pairs of the same form. A position found in
// a list holds only until a record before it grows, shrinks or goes.
constexpr int32_t kPrnNotFound = 48;
constexpr int32_t kValueOutOfRange = 60;
constexpr int32_t kNotForKind = 97;


// Replaces (or appends) the record of PRN n of a kind; its position.
int32_t put_prn(int32_t kind, const std::vector<int32_t>& record) {
    // The caller must have put the record's size in record[0], because the next replacement reads
    // that word back as the old length.
    const int32_t list = prn_list(kind);
    int32_t position = prn_find(kind, record[1]);
    if (position == 0) {
        position = HQLNIR(list) + 1;
        HADDIA(list, HQLNIR(list) + 1, record, static_cast<int32_t>(record.size()));
        return position;
    }
    const int32_t length = HGETI1(list, position);
    const auto size = static_cast<int32_t>(record.size());
    // The size changes at the record's own end, so the records behind it shift whole: replacing
    // five words by {2, n} takes three out at position + 2.
    if (size > length) HEXTIR(list, position + length, size - length);
    if (size < length) HEXTIR(list, position + size, size - length);
    HPUTIA(list, position, record, size);
    return position;
}

}  // namespace

void redefine_prn(std::span<int32_t> ints) {
    // Records may move: the pen cache looks its PRN up again.
    canvas_driver().last_pen = {-32767, -32767};
    const int32_t kind = int_at(ints, 0);
    const int32_t n = int_at(ints, 1);
    const int32_t element = int_at(ints, 2);
    if (kind < 1 || kind > kPrnKinds) return driver_error(kNotForKind, kKernelFails);
    const int32_t list = prn_list(kind);
    std::vector<int32_t> pairs;
    if (element != 0 && HQEXST(element)) {
        const std::span<const int32_t> words = HQIXIR(element);
        // A last attribute without a value is dropped, so the loops below can read pairs[i + 1]
        // without a check.
        pairs.assign(words.begin(), words.end() - static_cast<std::ptrdiff_t>(words.size() % 2));
    }
    // A FILL list has to open with a hatch, since each colour in it belongs to the hatch before
    // it.
    if (kind == kFillPrn && !pairs.empty() && pairs[0] != 6) return driver_error(kNotForKind, kKernelFails);
    int32_t position = prn_find(kind, n);
    // A FILL record of fewer than three words is the {2, n} left by an empty definition; it is
    // taken out so that the copy of 8192 takes its place.
    if (position != 0 && kind == kFillPrn && HGETI1(list, position) < 3) {
        HEXTIR(list, position, -HGETI1(list, position));
        position = 0;
    }
    if (position == 0) {
        std::vector<int32_t> copy = prn_record(kind, prn_find(kind, 8192));
        if (copy.size() < 2) return;
        copy[1] = n;
        position = put_prn(kind, copy);
    }
    if (pairs.empty()) {
        // Without pairs the PRN draws nothing: FILL has no invisible word, so its record shrinks
        // to length and number, while the other kinds keep their attributes and only get the mark.
        if (kind == kFillPrn) {
            put_prn(kind, {2, n});
        } else {
            prn_set(kind, position, prn_attribute::kInvisible, 1);
        }
        return;
    }
    if (kind == kFillPrn) {
        std::vector<int32_t> record;
        for (std::size_t i = 0; i < pairs.size(); i += 2) {
            const int32_t a = pairs[i];
            const int32_t v = pairs[i + 1];
            if (a != 1 && a != 6) return driver_error(kNotForKind, kKernelFails);
            if (a != 1 && !prn_value_in_range(a, v)) return driver_error(kValueOutOfRange, kKernelFails);
            // A further hatch takes over the colour before it until a colour pair overwrites the
            // last word: 6, 3, 1, 2, 6, 4 gives {5, n, 6, 3, 1}, then {5, n, 6, 3, 2}, then {7, n,
            // 6, 3, 2, 4, 2}.
            if (i == 0) {
                record = a == 6 ? std::vector<int32_t>{5, n, 6, v, 1} : std::vector<int32_t>{4, n, a, v};
            } else if (a == 6) {
                record.push_back(v);
                record.push_back(record[record.size() - 2]);
            } else {
                record.back() = v;
            }
            record[0] = static_cast<int32_t>(record.size());
            // The record is stored after each pair, so pairs ahead of a rejected one stay in
            // force.
            put_prn(kind, record);
        }
        return;
    }
    prn_set(kind, position, prn_attribute::kInvisible, 0);
    for (std::size_t i = 0; i < pairs.size(); i += 2) {
        const int32_t a = pairs[i];
        const int32_t v = pairs[i + 1];
        if (prn_word_of(kind, a) < 0) return driver_error(kNotForKind, kKernelFails);
        if (a != 1 && !prn_value_in_range(a, v)) return driver_error(kValueOutOfRange, kKernelFails);
        prn_set(kind, position, a, v);
    }
    prn_set(kind, position, prn_attribute::kPrepared, 0);
}

void query_prn(std::span<int32_t> ints) {
    const int32_t kind = int_at(ints, 1);
    const int32_t result = int_at(ints, 3);
    const int32_t position = prn_find(kind, int_at(ints, 2));
    if (ints.empty()) return;
    // An unknown kind ends here too, as prn_find gives 0 when the kind has no list.
    if (position == 0) {
        ints[0] = 0;
        return driver_error(kPrnNotFound, kKernelFails);
    }
    ints[0] = 1;
    if (result == 0 || !HQEXST(result)) return;
    HLENIR(result, 0);
    const std::vector<int32_t> record = prn_record(kind, position);
    std::vector<int32_t> out;
    if (kind == kFillPrn) {
        if (record.size() >= 4 && record[2] == 1) out = {1, record[3]};
        if (record.size() >= 4 && record[2] == 5) out = {5, record[3]};
        if (record.size() >= 5 && record[2] == 6) {
            // Hatch and colour alternate from word 3, so {7, n, 6, 3, 2, 4, 2} is returned as 6,
            // 3, 1, 2, 6, 4, 1, 2.
            for (std::size_t i = 3; i + 1 < record.size(); i += 2) {
                out.insert(out.end(), {6, record[i], 1, record[i + 1]});
            }
        }
    } else if (prn_get(kind, position, prn_attribute::kInvisible) == 0) {
        // Attributes 11 to 14 are the driver's own state and are left out. An untouched TEXT 8192
        // gives 1, 2, 8, 1, 10, kNoEntry.
        for (int32_t a = 1; a <= 10; ++a) {
            const int32_t w = prn_word_of(kind, a);
            if (w >= 0 && static_cast<std::size_t>(w) < record.size()) out.insert(out.end(), {a, record[static_cast<std::size_t>(w)]});
        }
    }
    if (!out.empty()) HPUTIA(result, 1, out, static_cast<int32_t>(out.size()));
}

}  // namespace krv
