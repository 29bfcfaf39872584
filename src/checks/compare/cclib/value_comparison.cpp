// Attribute values compared: texts as they stand, numbers within a relative
// tolerance; and the comparison attributes of two objects, each difference
// described in the candidate text.
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "checks/compare/cclib/attribute_comparison.h"
#include "checks/compare/cclib/comparison_work.h"
#include "checks/compare/cmlib/comparison_helpers.h"
#include "checks/compare/comparison_name_sets.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/fixed_text.h"

namespace krv {

using namespace comparison_work;

namespace {

using attribute_list_status::kAbsent;
using attribute_list_status::kNotInList;

// Only the blank character is skipped. A leading tab stays in the text, and number_of then refuses
// it. A text of nothing but blanks gives an empty view.
std::string_view trim_left(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

// The value as a number of its type; false when the text is not one (only
// blanks may follow the number).
bool number_of(std::string_view text, int32_t type, float& number) {
    // Both ends are trimmed because std::from_chars skips no blanks and the tests below demand
    // that the whole text is used up.
    const std::string_view digits = trim_right(trim_left(text));
    if (digits.empty()) return false;
    const char* end = digits.data() + digits.size();
    // An integer is read as a whole number first, so "3.0" or a value beyond 32 bits is refused
    // rather than rounded. The float it then becomes holds whole numbers exactly only up to 2 to
    // the 24th.
    if (type == compared_value::kInteger) {
        int32_t whole = 0;
        const auto [at, error] = std::from_chars(digits.data(), end, whole);
        number = static_cast<float>(whole);
        return error == std::errc() && at == end;
    }
    // Types other than kInteger end up here, kText included, so a text that reads as a number can
    // be compared with a numeric value.
    const auto [at, error] = std::from_chars(digits.data(), end, number);
    return error == std::errc() && at == end;
}

bool comparable_type(int32_t type) {
    return type == compared_value::kInteger || type == compared_value::kReal || type == compared_value::kText;
}

// A blank-padded field or a text to 20 characters, cut or padded.
std::string field_of(std::string_view name, std::size_t width) {
    std::string field(name.substr(0, std::min(name.size(), width)));
    field.resize(width, ' ');
    return field;
}

// One attribute as read from an object. The arrays keep their full width, and name() and text()
// cut the trailing blanks on each call. The views they return point into the entry, so they must
// not outlive it.
struct Entry {
    std::array<char, kAttributeTextLength> key{};
    int32_t key_length = 0;
    std::array<char, kAttributeTextLength> value{};
    int32_t value_length = 0;
    int32_t type = 0;

    std::string_view name() const { return trim_right(std::string_view(key.data(), static_cast<std::size_t>(key_length))); }
    std::string_view text() const {
        return trim_right(std::string_view(value.data(), static_cast<std::size_t>(value_length)));
    }
};

// The objects' attributes are read where they stand: the comparison only
// reads them, and a copy of each list for every pair tried would cost more
// than the comparison itself.
int32_t entry_count(int32_t object, int32_t& status) {
    int32_t count = 0;
    GHNATT(object, kComparisonSet, count, status);
    // An object without the comparison set counts as having no attributes. Other statuses go back
    // to the caller, which gives up.
    if (status == kNotInList) {
        status = 0;
        count = 0;
    }
    return count;
}

// Entries count from 1. The lengths are set to the full array size, and the trimming in name() and
// text() finds the real end.
void nth_entry(int32_t object, int32_t n, Entry& entry, int32_t& status) {
    GHNTHA(object, kComparisonSet, n, entry.key, entry.value, entry.type, status);
    entry.key_length = static_cast<int32_t>(entry.key.size());
    entry.value_length = static_cast<int32_t>(entry.value.size());
}

// The key is not filled in, so name() of such an entry is empty. Callers take the name from the
// entry or argument they searched with.
void entry_named(int32_t object, std::string_view name, Entry& entry, int32_t& status) {
    GHGETA(object, kComparisonSet, name, entry.value, entry.type, status);
    entry.value_length = static_cast<int32_t>(entry.value.size());
}

// The text for an attribute one side lacks: "Missing" (REF only) or "Extra"
// (TARGET only), with where the value came from.
bool one_sided_text(std::string_view lead, int32_t object, const Entry& entry) {
    // CMORGA supplies the attribute name and value the entry came from. With entry COLOR, value
    // RED, and origin COL, value 5, the text is the lead, COLOR padded to 20 characters, then "RED
    // (from att COL, value 5)".
    std::array<char, kAttributeTextLength> value{};
    std::array<char, kAttributeTextLength> unmapped{};
    std::array<char, kAttributeTextLength> unedited{};
    int32_t type = 0;
    int32_t unedited_type = 0;
    int32_t status = 0;
    CMORGA(object, entry.name(), value, type, unmapped, unedited, unedited_type, status);
    if (status != 0) return false;
    const std::string text = std::string(lead) + field_of(entry.name(), 20) + " " + std::string(entry.text()) +
                             " (from att " + std::string(trim_right(std::string_view(unmapped.data(), unmapped.size()))) +
                             ", value " + std::string(trim_right(std::string_view(unedited.data(), unedited.size()))) + ")";
    CCSETR(text, status);
    return status == 0;
}

std::string both_sides_text(std::string_view name, std::string_view ref_value, std::string_view target_value) {
    return std::string(name) + " is " + std::string(ref_value) + " in the " + ref_name() + " and " +
           std::string(target_value) + " in the " + target_name();
}

}  // namespace

void CCATOL(std::string_view ref_value, std::string_view target_value, int32_t ref_type, int32_t target_type,
            bool& equal, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cclib/CCATOL");
    status = 0;
    equal = true;
    // Two texts must agree exactly apart from trailing blanks: "1.0" and "1.00" differ as texts
    // but are equal as reals. Leading blanks count.
    if (ref_type == compared_value::kText && target_type == compared_value::kText) {
        equal = trim_right(ref_value) == trim_right(target_value);
        return;
    }
    // Another type gives status -1 and leaves equal true, so the status has to be looked at before
    // equal.
    if (!comparable_type(ref_type) || !comparable_type(target_type)) {
        status = -1;
        return;
    }
    float a = 0;
    float b = 0;
    // A value that cannot be read as a number is a difference, not an error: the status stays 0.
    // With one text and one number, the text is parsed as a real.
    if (!number_of(ref_value, ref_type, a) || !number_of(target_value, target_type, b)) {
        equal = false;
        return;
    }
    // The allowance is the sum of the magnitudes over 10000. For 100 and 100.01 the gap 0.01 is
    // within about 0.02, so they are equal; for 100 and 100.03 it is not. Integers follow the same
    // rule: 10000 equals 10001, while 10 and 11 differ. Zero against zero passes because the test
    // is <=, but 0 against 0.001 fails.
    equal = std::fabs(a - b) <= (std::fabs(a) + std::fabs(b)) / 10000.0F;
}

// Walks REF's attributes against TARGET, then TARGET's against REF for names REF lacks. It goes on
// after a difference, so later ones are described too. A failing call ends the walk with the
// answer reached so far.
bool CCTATT(int32_t ref, int32_t target) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cclib/CCTATT");
    bool answer = true;
    std::array<bool, 4> flags{};
    int32_t status = 0;
    MGFLAG(flags, status);
    const int32_t ref_count = entry_count(ref, status);
    const int32_t target_count = status == 0 ? entry_count(target, status) : 0;
    if (status != 0) return answer;
    for (int32_t i = 1; i <= ref_count; ++i) {
        Entry mine;
        nth_entry(ref, i, mine, status);
        if (status != 0) return answer;
        if (CCEXCL(mine.name())) continue;
        Entry theirs;
        entry_named(target, mine.name(), theirs, status);
        if (status == kAbsent) {
            // flags[2] decides whether an attribute that TARGET lacks counts as a difference;
            // flags[3] does the same below for one that REF lacks.
            if (!flags[2]) continue;
            if (!one_sided_text("Missing attribute ", ref, mine)) return answer;
            answer = false;
            continue;
        }
        if (status != 0) return answer;
        bool equal = true;
        CCATOL(mine.text(), theirs.text(), mine.type, theirs.type, equal, status);
        if (status != 0) return answer;
        if (equal) continue;
        CCSETR(both_sides_text(mine.name(), mine.text(), theirs.text()), status);
        if (status != 0) return answer;
        answer = false;
    }
    if (!flags[3]) return answer;
    for (int32_t i = 1; i <= target_count; ++i) {
        Entry theirs;
        nth_entry(target, i, theirs, status);
        if (status != 0) return answer;
        if (CCEXCL(theirs.name())) continue;
        Entry mine;
        entry_named(ref, theirs.name(), mine, status);
        // Found on both sides: the first loop has already compared this pair, so the second looks
        // only for names absent from REF.
        if (status == 0) continue;
        if (status != kAbsent || !one_sided_text("Extra attribute ", target, theirs)) return answer;
        answer = false;
    }
    return answer;
}

// Compares one named attribute. False stands for a difference and for a failed read or comparison
// alike; for a difference the text has been put in place by CCSETR, where difference_lines fetches
// it.
bool CCTIAT(int32_t ref, int32_t target, std::string_view name) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cclib/CCTIAT");
    int32_t status = 0;
    Entry mine;
    Entry theirs;
    // Separate statuses keep the result of the first read from being overwritten by the second, so
    // absence on either side can be told from failure.
    int32_t ref_status = 0;
    int32_t target_status = 0;
    entry_named(ref, name, mine, ref_status);
    entry_named(target, name, theirs, target_status);
    // An attribute one side lacks is no difference here: the ranking offers
    // only names that both chunks hold.
    const auto read = [](int32_t got) { return got == 0 || got == kAbsent; };
    if (!read(ref_status) || !read(target_status)) return false;
    if (ref_status == kAbsent || target_status == kAbsent) return true;
    bool equal = true;
    CCATOL(mine.text(), theirs.text(), mine.type, theirs.type, equal, status);
    if (status != 0) return false;
    if (equal) return true;
    CCSETR("Attribute " + both_sides_text(trim_right(name), mine.text(), theirs.text()), status);
    if (status == 0) CCRVIL(status);
    return false;
}

}  // namespace krv
