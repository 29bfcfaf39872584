// Attribute lists and their name-set records: making, copying, freeing,
// labels and the look-up of a name set.
#include <algorithm>
#include <vector>

#include "checks/compare/cmlib/comparison_helpers.h"
#include "checks/compare/comparison_markers.h"
#include "checks/compare/comparison_name_sets.h"
#include "checks/compare/gh_attrlist/attribute_list_state.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace attribute_list_records {

// Builds, checks, copies and frees a three-level structure of memory elements: a list, its
// name-set records and one value record per set. Set i takes words 3i+1 to 3i+3 of the list, the
// last being the record's handle. A list owns its records and a record its values, so copying and
// freeing go down level by level and no two lists may share a handle. Functions given a list test
// it with ALCHK; those given a record rely on the caller to pass a real one.
std::string element_string(int32_t element, int32_t i) {
    const int32_t n = HQNCS1(element, i);
    std::string text(static_cast<std::size_t>(std::max(n, 0)), ' ');
    int32_t got = 0;
    if (n > 0) HGETS1(element, i, text, got);
    text.resize(static_cast<std::size_t>(std::clamp(got, 0, n)));
    return text;
}

// The result is a view into the caller's text, which must outlive it. Blanks go before the length
// is judged: 120 letters and ten blanks are kept with cut false, 121 letters give the first 120
// and cut true.
std::string_view kept_text(std::string_view text, bool& cut) {
    const std::string_view trimmed = trim_right(text);
    cut = trimmed.size() > static_cast<std::size_t>(kAttributeTextLength);
    return trimmed.substr(0, static_cast<std::size_t>(kAttributeTextLength));
}

// A text of five characters in a field of three gives three characters, length 3 and true; a text
// of two in a field of five is followed by three blanks, with length 2 and false.
bool put_field(std::span<char> field, std::string_view text, int32_t& length) {
    const std::size_t n = std::min(field.size(), text.size());
    std::copy_n(text.begin(), n, field.begin());
    std::fill(field.begin() + static_cast<std::ptrdiff_t>(n), field.end(), ' ');
    length = static_cast<int32_t>(n);
    return n < text.size();
}

}  // namespace attribute_list_records

using namespace attribute_list_status;
using namespace attribute_list_records;

// The order matters: type and length are tested before words 1 and 3 are read. The last test makes
// the table reach as far as the count says, 3 + 6 = 9 words for two sets, so loops over the count
// stay inside the element.
bool ALCHK(int32_t handle) {
    return handle != 0 && HQEXST(handle) && HQTYPE(handle) == kAttributeListType && HQLNIR(handle) >= kListWords &&
           HGETI1(handle, 1) == kAttributeListMarker && HQLNIR(handle) >= kListWords + 3 * HGETI1(handle, 3);
}

bool ALLBLD(int32_t list) { return list != 0 && ALCHK(list) && HGETI1(list, 2) == 1; }

bool ALTYCK(int32_t value_type) { return value_type >= 0 && value_type <= 9; }

void ALCREA(int32_t& list, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_attrlist/ALCREA");
    // Set first, so that the early returns below report no list and a lack of memory.
    list = 0;
    status = kMemory;
    const int32_t area = attribute_list_state().area;
    if (area <= 0) return;
    int32_t made = 0;
    HCRTEL(area, kListWords, 1, made);
    if (made == 0) return;
    HTYPEL(made, kAttributeListType);
    const std::array<int32_t, 3> words{kAttributeListMarker, 0, 0};
    HPUTIA(made, 1, words, kListWords);
    list = made;
    status = 0;
}

void ALFRNS(int32_t record) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_attrlist/ALFRNS");
    if (record == 0 || !HQEXST(record)) return;
    const int32_t values = HGETI1(record, 3);
    if (values != 0 && HQEXST(values)) HDLTEL(values);
    HDLTEL(record);
}

void ALFREE(int32_t list, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_attrlist/ALFREE");
    if (!ALCHK(list)) {
        status = kNotAList;
        return;
    }
    const int32_t n = HGETI1(list, 3);
    for (int32_t i = 1; i <= n; ++i) ALFRNS(HGETI1(list, 3 * i + 3));
    HDLTEL(list);
    status = 0;
}

int32_t ALCPNS(int32_t record) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_attrlist/ALCPNS");
    // The copy still holds the original's value handle in word 3 until the values are copied too.
    // On failure it is therefore deleted alone; ALFRNS would take the original's values with it.
    const int32_t copy = CMCPSP(record);
    if (copy == 0) return 0;
    const int32_t values = CMCPSP(HGETI1(record, 3));
    if (values == 0) {
        HDLTEL(copy);
        return 0;
    }
    HPUTI1(copy, 3, values);
    return copy;
}

void ALCOPY(int32_t list, int32_t& copy, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_attrlist/ALCOPY");
    copy = 0;
    if (!ALCHK(list)) {
        status = kNotAList;
        return;
    }
    const int32_t made = CMCPSP(list);
    if (made == 0) {
        status = kMemory;
        return;
    }
    const int32_t n = HGETI1(list, 3);
    for (int32_t i = 1; i <= n; ++i) {
        const int32_t record = ALCPNS(HGETI1(list, 3 * i + 3));
        if (record == 0) {
            // The sets copied so far, and the table's remaining handles that
            // still name the original's records, must not be freed as ours.
            HPUTI1(made, 3, i - 1);
            int32_t ignored = 0;
            // After a failure at set 3 the count is 2, so sets 1 and 2 and the new list are freed.
            ALFREE(made, ignored);
            status = kMemory;
            return;
        }
        HPUTI1(made, 3 * i + 3, record);
    }
    copy = made;
    status = 0;
}

void ALGETL(int32_t list, std::span<char> label, int32_t& length, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_attrlist/ALGETL");
    if (!ALCHK(list)) {
        status = kNotAList;
        return;
    }
    if (HGETI1(list, 2) != 1) {
        status = kNoLabel;
        return;
    }
    status = put_field(label, element_string(list, 1), length) ? kCut : 0;
}

void ALSETL(int32_t list, std::string_view label, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_attrlist/ALSETL");
    if (!ALCHK(list)) {
        status = kNotAList;
        return;
    }
    bool cut = false;
    const std::string_view kept = kept_text(label, cut);
    HPUTS1(list, 1, kept, static_cast<int32_t>(kept.size()));
    // A label of blanks only is trimmed to nothing and clears the flag, so ALLBLD then answers
    // false.
    HPUTI1(list, 2, kept.empty() ? 0 : 1);
    status = cut ? kCut : 0;
}

// A set that is found fills all outputs. A registered name without a set here gives kNotInList and
// only the type; an unknown name gives kNotRegistered and leaves the outputs as they were.
void ALFINS(int32_t list, int32_t name, int32_t& index, int32_t& record, int32_t& type, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_attrlist/ALFINS");
    if (!ALCHK(list)) {
        status = kNotAList;
        return;
    }
    const int32_t n = HGETI1(list, 3);
    for (int32_t i = 1; i <= n; ++i) {
        if (HGETI1(list, 3 * i + 1) != name) continue;
        index = i;
        type = HGETI1(list, 3 * i + 2);
        record = HGETI1(list, 3 * i + 3);
        status = 0;
        return;
    }
    const int32_t known = registered_type(name);
    if (known == 0) {
        status = kNotRegistered;
        return;
    }
    type = known;
    status = kNotInList;
}

// Call this after ALFINS has answered kNotInList: it does not look for the name in the list, and
// ALFINS stops at the first match, so a second set of the same name would stay unseen.
void ALADNS(int32_t list, int32_t name, int32_t& index, int32_t& record, int32_t& type, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_attrlist/ALADNS");
    if (!ALCHK(list)) {
        status = kNotAList;
        return;
    }
    const int32_t known = registered_type(name);
    if (known == 0) {
        status = kNotRegistered;
        return;
    }
    const int32_t area = attribute_list_state().area;
    int32_t made = 0;
    int32_t values = 0;
    HCRTEL(area, kSetWords, 0, made);
    if (made != 0) HCRTEL(area, 0, 0, values);
    if (values == 0) {
        if (made != 0) HDLTEL(made);
        status = kMemory;
        return;
    }
    const std::array<int32_t, 3> set{known, 0, values};
    HPUTIA(made, 1, set, kSetWords);
    const int32_t n = HGETI1(list, 3);
    const std::array<int32_t, 3> entry{name, known, made};
    HADDIA(list, 0, entry, 3);
    // The length proves the growth before the count is raised: a list with one set has 6 words and
    // must now have 9. Otherwise the new record is freed and the count still covers only the old
    // sets.
    if (HQLNIR(list) != kListWords + 3 * (n + 1)) {
        ALFRNS(made);
        status = kMemory;
        return;
    }
    HPUTI1(list, 3, n + 1);
    index = n + 1;
    record = made;
    type = known;
    status = 0;
}

int32_t ALFNDA(int32_t record, std::string_view key) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_attrlist/ALFNDA");
    bool cut = false;
    // The key is trimmed and cut by the same rule as a label, so one of 130 characters is sought
    // by its first 120.
    const std::string_view wanted = kept_text(key, cut);
    const int32_t e = HGETI1(record, 2);
    for (int32_t j = 1; j <= e; ++j) {
        if (element_string(record, j) == wanted) return j;
    }
    return -1;
}

}  // namespace krv
