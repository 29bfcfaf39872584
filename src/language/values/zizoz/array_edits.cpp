// The ARRAY methods that change the array: adding, inserting, overlaying,
// deleting and removing elements and ranges, clearing, closing the holes,
// turning it round and ordering it by an index array. Elements placed in
// another array or returned are always copies: arrays never share element
// variables.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "language/macro/macro_variables.h"
#include "language/values/expression_errors.h"
#include "language/values/zizoz/array_helpers.h"
#include "language/values/zizoz/method_routines.h"
#include "language/values/zizoz/value_operands.h"

namespace krv {
namespace {

// Stands in for a missing count in the FROM forms, so that the array's highest index decides where
// the range ends.
constexpr int32_t kLargestCount = 2147483647;

// The preconditions of a method that changes the array (and of a second
// array it takes).
bool may_change(std::span<const int32_t> tokens, std::string_view method, int32_t& error, bool second = false) {
    // Returns false with error untouched, so a caller that returns its error then answers 0. A
    // missing second array ends the same way.
    if (tokens.empty()) return false;
    // The tests run in this order and stop at the first that fails, so error belongs to that one.
    if (!nx_array_assignable(tokens[0], method, error) || !nx_array_no_zero(tokens[0], error)) return false;
    return !second || (tokens.size() > 1 && nx_array_no_zero(tokens[1], error));
}

// The range of a FROM or TO form: its first and last index (last below
// first when empty) and where its elements go in the result.
struct Range {
    // 64-bit fields, because sums of two 32-bit arguments can pass the 32-bit range before they
    // are limited. The defaults describe an empty range.
    int64_t first = 1;
    int64_t last = 0;
    int64_t shift = 0;  // result index = index + shift
};

bool from_range(std::span<const int32_t> tokens, std::string_view method, int32_t highest, Range& range,
                int32_t& error) {
    int32_t start = 0;
    if (!nx_index_argument(tokens, 1, method, start, error)) return false;
    if (start < 1) {
        error = nx_below_one();
        return false;
    }
    // Chosen so that start plus count stays at the largest 32-bit number, whatever the start.
    int32_t count = kLargestCount - start;
    if (tokens.size() > 2) {
        if (!nx_index_argument(tokens, 2, method, count, error)) return false;
        if (count < 0) {
            error = nx_negative_count();
            return false;
        }
    }
    range.first = start;
    // FROM 3 with count 2 on an array up to 10 gives first 3, last 4 and shift -2, so the elements
    // land at 1 and 2. A count of 0 puts last at 2, below first, which makes the range empty.
    range.last = std::min<int64_t>(highest, int64_t{start} + count - 1);
    range.shift = 1 - int64_t{start};
    return true;
}

bool to_range(std::span<const int32_t> tokens, std::string_view method, int32_t highest, Range& range,
              int32_t& error) {
    int32_t end = 0;
    if (!nx_index_argument(tokens, 1, method, end, error)) return false;
    if (end < 1) {
        error = nx_below_one();
        return false;
    }
    // Without a count the range begins at 1 and the shift is 0, so each element keeps its index.
    int32_t count = end;
    if (tokens.size() > 2) {
        if (!nx_index_argument(tokens, 2, method, count, error)) return false;
        if (count < 0) {
            error = nx_negative_count();
            return false;
        }
    }
    range.first = std::max<int64_t>(int64_t{end} - count + 1, 1);
    range.last = std::min<int64_t>(end, highest);
    // Places the end index at position count of the result, even when fewer elements exist. End 5
    // with count 3 gives 3 to 5, shifted by -2 to 1 to 3. End 2 with count 4 has first limited to
    // 1 and shift 2, so the elements land at 3 and 4 with holes before them.
    range.shift = int64_t{count} - end;
    return true;
}

// Decides what happens to the source array: left alone, emptied at the range's indexes, or
// shortened by the range.
enum class RangeUse { copy, remove_leaving_holes, remove_closing_gap };

// The copies of the range's elements in a new array; the range removed as
// the method does.
int32_t take_range(int32_t array, const Range& range, RangeUse use) {
    // Made before the loop, so an empty range still answers an array, one without elements.
    const int32_t result = nx_new_unset("ARRAY");
    int32_t error = 0;
    for (int64_t i = range.first; i <= range.last; ++i) {
        const auto index = static_cast<int32_t>(i);
        const int32_t element = ZEKGET(array, index);
        // A hole in the range is skipped and stays a hole in the result, because the target index
        // follows from i and not from a running count.
        if (element == 0) continue;
        // When the gap is closed, the result counts from the first index of the range and ignores
        // shift. End 2 with count 4 therefore fills 1 and 2 here, where the other uses fill 3 and
        // 4.
        const int64_t at = use == RangeUse::remove_closing_gap ? i - range.first + 1 : i + range.shift;
        if (!ZEKRCE(result, static_cast<int32_t>(at), nx_copy_of(element), error)) return error;
        // Emptied only after its copy is stored in the result; the other elements keep their
        // indexes.
        if (use == RangeUse::remove_leaving_holes && !ZEKRCE(array, index, 0, error)) return error;
    }
    // Done once after the loop: removing inside it would move the later elements down under i and
    // skip some. The test leaves an empty range alone.
    if (use == RangeUse::remove_closing_gap && range.last >= range.first) {
        ZEKRME(array, static_cast<int32_t>(range.first), static_cast<int32_t>(range.last - range.first + 1));
    }
    return result;
}

int32_t range_method(std::span<const int32_t> tokens, std::string_view name, bool from, RangeUse use) {
    int32_t error = 0;
    const bool changes = use != RangeUse::copy;
    if (tokens.empty()) return 0;
    // A plain copy needs no assignable array, so FROM and TO skip that test. Errors are returned
    // in place of the result array.
    if (changes ? !may_change(tokens, name, error) : !nx_array_no_zero(tokens[0], error)) return error;
    Range range;
    const int32_t highest = nx_highest(tokens[0]);
    if (!(from ? from_range(tokens, name, highest, range, error) : to_range(tokens, name, highest, range, error))) {
        return error;
    }
    return take_range(tokens[0], range, use);
}

// The array's elements 1 to its highest index as copies (0 for a hole).
std::vector<int32_t> copies_up_to_highest(int32_t array) {
    std::vector<int32_t> copies;
    const int32_t highest = nx_highest(array);
    copies.reserve(static_cast<std::size_t>(highest));
    // The vector entry k holds index k + 1, and holes are kept as 0 so that this relation stays
    // true.
    for (int32_t i = 1; i <= highest; ++i) {
        const int32_t element = ZEKGET(array, i);
        copies.push_back(element == 0 ? 0 : nx_copy_of(element));
    }
    return copies;
}

// Cleared, then refilled at 1, 2, ... (a 0 leaves a hole).
int32_t refill(int32_t array, const std::vector<int32_t>& elements) {
    // Empties the array first, so the elements passed in must be copies made beforehand, not the
    // array's own variables.
    ZEKCA(array);
    int32_t error = 0;
    for (std::size_t k = 0; k < elements.size(); ++k) {
        if (elements[k] != 0 && !ZEKRCE(array, static_cast<int32_t>(k) + 1, elements[k], error)) return error;
    }
    return array;
}

}  // namespace

int32_t NXARAP(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXARAP");
    // Holds the error value that is handed back as the method's result; the unnamed reference
    // parameters are not touched.
    int32_t error = 0;
    if (!may_change(tokens, "APPEND", error)) return error;
    if (tokens.size() < 2) return 0;
    // The new index follows the highest one, so holes below it are not filled: with elements at 1,
    // 2 and 5 the value goes to 6.
    if (!ZEKRCE(tokens[0], nx_highest(tokens[0]) + 1, nx_copy_of(tokens[1]), error)) return error;
    return 0;
}

int32_t NXARAM(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXARAM");
    int32_t error = 0;
    if (!may_change(tokens, "APPENDARRAY", error, true)) return error;
    // Two tokens can name the same variable, so the variables are compared. The method refuses
    // before it writes anything.
    if (nx_variable(tokens[0]) == nx_variable(tokens[1])) return NXERR(2, 781);
    // Read once before the loop, since every element added raises it. The offset keeps the holes
    // of the second array: with highest 4, its elements at 1 and 3 go to 5 and 7.
    const int32_t highest = nx_highest(tokens[0]);
    for (const auto& [index, element] : nx_array_elements(tokens[1])) {
        // An index of 0 or less would land on or below the highest index and overwrite an existing
        // element.
        if (index < 1) continue;
        if (!ZEKRCE(tokens[0], highest + index, nx_copy_of(element), error)) return error;
    }
    return 0;
}

int32_t NXARCL(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXARCL");
    int32_t error = 0;
    if (!may_change(tokens, "CLEAR", error)) return error;
    ZEKCA(tokens[0]);
    return 0;
}

int32_t NXARCM(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXARCM");
    int32_t error = 0;
    if (!may_change(tokens, "COMPRESS", error)) return error;
    std::vector<int32_t> copies;
    // The list has no entries for holes, so refilling from 1 closes them: elements at 2, 5 and 9
    // end at 1, 2 and 3.
    for (const auto& [index, element] : nx_array_elements(tokens[0])) copies.push_back(nx_copy_of(element));
    return refill(tokens[0], copies);
}

// Elements behind the range keep their indexes; the places taken out become holes.
int32_t NXARDF(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXARDF");
    return range_method(tokens, "DeleteFrom", true, RangeUse::remove_leaving_holes);
}

int32_t NXARDT(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXARDT");
    return range_method(tokens, "DeleteTo", false, RangeUse::remove_leaving_holes);
}

// Elements behind the range move down: starting at 3 with count 2 on six elements, those at 5 and
// 6 end at 3 and 4.
int32_t NXARRF(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXARRF");
    return range_method(tokens, "RemoveFrom", true, RangeUse::remove_closing_gap);
}

int32_t NXARRT(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXARRT");
    return range_method(tokens, "RemoveTo", false, RangeUse::remove_closing_gap);
}

// Leaves the source array as it is and answers copies only.
int32_t NXARMF(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXARMF");
    return range_method(tokens, "FROM", true, RangeUse::copy);
}

int32_t NXARMT(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXARMT");
    return range_method(tokens, "TO", false, RangeUse::copy);
}

int32_t NXARR(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXARR");
    int32_t error = 0;
    if (!may_change(tokens, "Remove", error)) return error;
    int32_t index = 0;
    if (!nx_index_argument(tokens, 1, "Remove", index, error)) return error;
    if (index < 1) return nx_below_one();
    const int32_t element = ZEKGET(tokens[0], index);
    // The copy has to be made before ZEKRME takes the element out of the array. For a hole the
    // result is the missing-element error.
    const int32_t result = element == 0 ? nx_missing_element(std::to_string(index)) : nx_copy_of(element);
    ZEKRME(tokens[0], index, 1);
    return result;
}

int32_t NXARR1(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXARR1");
    int32_t error = 0;
    if (!may_change(tokens, "REMOVEFIRST", error)) return error;
    const std::vector<std::pair<int32_t, int32_t>> elements = nx_array_elements(tokens[0]);
    // Tested before front is used, which an empty vector does not allow.
    if (elements.empty()) return nx_missing_element("FIRST");
    const int32_t result = nx_copy_of(elements.front().second);
    // Works on the first element present, whatever its index: with elements at 4 and 7, the one at
    // 4 is taken.
    ZEKRME(tokens[0], elements.front().first, 1);
    return result;
}

int32_t NXARRL(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXARRL");
    int32_t error = 0;
    if (!may_change(tokens, "REMOVELAST", error)) return error;
    const int32_t highest = nx_highest(tokens[0]);
    // A highest index below 1 means there is no last element, so the array is not asked for one.
    const int32_t element = highest < 1 ? 0 : ZEKGET(tokens[0], highest);
    if (element == 0) return nx_missing_element("LAST");
    const int32_t result = nx_copy_of(element);
    ZEKRME(tokens[0], highest, 1);
    return result;
}

int32_t NXARIN(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXARIN");
    int32_t error = 0;
    if (!may_change(tokens, "INSERT", error)) return error;
    int32_t index = 0;
    if (!nx_index_argument(tokens, 1, "INSERT", index, error)) return error;
    if (index < 1) return nx_below_one();
    // A missing value is noticed only after the index has been checked, so a bad index is still
    // reported; otherwise the array stays unchanged and the answer is 0.
    if (tokens.size() < 3) return 0;
    if (!ZEKINE(tokens[0], index, nx_copy_of(tokens[2]), error)) return error;
    return 0;
}

int32_t NXARIM(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXARIM");
    int32_t error = 0;
    if (tokens.size() < 3) return 0;
    // The index stands between the two arrays in the tokens, while may_change expects the second
    // array right behind the first.
    const std::array<int32_t, 2> arrays = {tokens[0], tokens[2]};
    if (!may_change(arrays, "INSERTARRAY", error, true)) return error;
    int32_t index = 0;
    if (!nx_index_argument(tokens, 1, "INSERTARRAY", index, error)) return error;
    if (index < 1) return nx_below_one();
    const int32_t highest = nx_highest(tokens[2]);
    for (int32_t k = 1; k <= highest; ++k) {
        const int32_t element = ZEKGET(tokens[2], k);
        // Each element goes one place after the one before, so their order is kept: inserting two
        // at 3 puts them at 3 and 4. A hole is inserted as 0 to keep the spacing of those after
        // it.
        if (!ZEKINE(tokens[0], index + k - 1, element == 0 ? 0 : nx_copy_of(element), error)) return error;
    }
    return 0;
}

int32_t NXARRM(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXARRM");
    int32_t error = 0;
    if (tokens.size() < 3) return 0;
    const std::array<int32_t, 2> arrays = {tokens[0], tokens[2]};
    if (!may_change(arrays, "OVERLAY", error, true)) return error;
    int32_t index = 0;
    if (!nx_index_argument(tokens, 1, "OVERLAY", index, error)) return error;
    if (index < 1) return nx_below_one();
    // Collects copies of the elements that the overlay displaces, counted from 1: overlaying two
    // elements at 4 returns the old 4 and 5 at 1 and 2.
    const int32_t result = nx_new_unset("ARRAY");
    const int32_t highest = nx_highest(tokens[2]);
    for (int32_t k = 1; k <= highest; ++k) {
        const int32_t at = index + k - 1;
        // The old element must be copied before the write below replaces it. Where there was none,
        // the result keeps a hole.
        if (const int32_t old = ZEKGET(tokens[0], at); old != 0 && !ZEKRCE(result, k, nx_copy_of(old), error)) {
            return error;
        }
        const int32_t element = ZEKGET(tokens[2], k);
        // A hole in the overlaying array also counts: it is written as 0 and empties the place in
        // the target.
        if (!ZEKRCE(tokens[0], at, element == 0 ? 0 : nx_copy_of(element), error)) return error;
    }
    return result;
}

int32_t NXARIV(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXARIV");
    int32_t error = 0;
    if (tokens.empty()) return 0;
    if (!nx_array_no_zero(tokens[0], error)) return error;
    // With nothing at index 1 or above there is nothing to turn round, and the array is handed
    // back unchanged.
    if (nx_highest(tokens[0]) < 1) return tokens[0];
    std::vector<int32_t> copies = copies_up_to_highest(tokens[0]);
    // Holes are turned round with the elements: A, B, hole, D becomes D, hole, B, A.
    std::reverse(copies.begin(), copies.end());
    return refill(tokens[0], copies);
}

// Every index must name an element position 1 to the highest index once:
// an index array of another length, or one that repeats or leaves out a
// position, would lose elements, so it is refused before anything changes.
int32_t NXARRX(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXARRX");
    int32_t error = 0;
    if (tokens.size() < 2) return 0;
    if (!nx_array_no_zero(tokens[0], error) || !nx_array_no_zero(tokens[1], error)) return error;
    const int32_t highest = nx_highest(tokens[0]);
    std::vector<std::pair<int32_t, int32_t>> order;
    // One entry more than the highest index, so that a position can be its own subscript; entry 0
    // is never marked.
    std::vector<bool> used(static_cast<std::size_t>(highest) + 1, false);
    for (const auto& [position, element] : nx_array_elements(tokens[1])) {
        double value = 0.0;
        if (!nx_real_value(element, value)) return NXERR(2, 784);
        // The conversion drops the fraction, so 2.9 names position 2.
        const auto wanted = static_cast<int64_t>(value);
        // The two range tests must come first, as they guard the subscript into used. The last one
        // catches a position named twice.
        if (wanted < 1 || wanted > highest || used[static_cast<std::size_t>(wanted)]) {
            return nx_missing_element(std::to_string(wanted));
        }
        used[static_cast<std::size_t>(wanted)] = true;
        order.emplace_back(position, static_cast<int32_t>(wanted));
    }
    // Starts behind the unused entry 0. With highest 3 and the indexes 1 and 3 it finds entry 2
    // and reports that position. For an empty array the start is already the end, so nothing is
    // reported.
    if (const auto left = std::find(used.begin() + 1, used.end(), false); left != used.end()) {
        return nx_missing_element(std::to_string(left - used.begin()));
    }
    // All copies are taken before the array is cleared, since every position may be read after
    // another has been written.
    const std::vector<int32_t> copies = copies_up_to_highest(tokens[0]);
    ZEKCA(tokens[0]);
    for (const auto& [position, wanted] : order) {
        const int32_t copy = copies[static_cast<std::size_t>(wanted) - 1];
        // Each copy goes to the position that its index has in the index array: 3, 1, 2 on A, B, C
        // gives C, A, B. A position that names a hole becomes a hole.
        if (copy != 0 && !ZEKRCE(tokens[0], position, copy, error)) return error;
    }
    return tokens[0];
}

}  // namespace krv
