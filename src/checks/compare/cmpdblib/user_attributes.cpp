// The user attributes of a reference element as label-value pairs: those of
// the comparison-attribute name set, in list order.
#include <algorithm>
#include <array>
#include <string>

#include "checks/compare/cmpdblib/reader_pairs.h"
#include "checks/compare/comparison_name_sets.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "checks/compare/gh_reference/reference_graph.h"
#include "checks/compare/reference_readers.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/numbers/number_text.h"

namespace krv {

using namespace reader_pairs;

namespace {

// Fetches the attributes of a reference element, looks through the registered name sets for the
// comparison one and appends its entries to the caller's list as trimmed label-value pairs. RFITAT
// holds the fetched attribute list and frees it at the end, while append_set walks the one set. A
// failure takes one of two ways: a routine of the list or of the sets passes it to the caller
// through status, but an unreadable single attribute only stops the walk.
constexpr int32_t kAttributeNotRead = 251;

std::string text_of(const std::array<char, kMostCharacters>& field, int32_t length) {
    // A negative length gives an empty text and one past the field is cut to kMostCharacters, so
    // the view stays inside the array.
    return trimmed({field.data(), static_cast<std::size_t>(std::clamp(length, 0, kMostCharacters))});
}

// The pairs of the comparison-attribute set; false when a routine of the
// list failed, status then holding what the caller returns.
bool append_set(int32_t attributes, int32_t name, int32_t type, int32_t list, int32_t& status) {
    int32_t count = 0;
    ALNATT(attributes, name, count, status);
    if (status != 0) {
        report(kAttributeNotRead, status);
        return false;
    }
    for (int32_t n = 1; n <= count; ++n) {
        std::array<char, kMostCharacters> key{};
        int32_t key_length = 0;
        std::string value;
        int32_t read = 0;
        if (type == kIntegerNameSet) {
            int32_t number = 0;
            ALNTHI(attributes, name, n, key, key_length, number, read);
            std::array<char, 16> digits{};
            const int32_t written = SYFMTI(number, "M", digits);
            value = trimmed({digits.data(), static_cast<std::size_t>(std::clamp<int32_t>(written, 0, 16))});
        } else {
            std::array<char, kMostCharacters> text{};
            int32_t text_length = 0;
            int32_t value_type = 0;
            ALNTHA(attributes, name, n, key, key_length, text, text_length, value_type, read);
            value = text_of(text, text_length);
        }
        if (read != 0) {
            // One attribute that cannot be read ends the walk, not the reader.
            report(kAttributeNotRead, read);
            // Here status is still 0, so the caller sees success and keeps the pairs appended so
            // far: if the third of five cannot be read, at most two are added.
            return false;
        }
        const std::string label = text_of(key, key_length);
        // A blank label drops the attribute and the walk goes on; a blank value is still appended.
        if (!label.empty()) append(list, label, value);
    }
    return true;
}

}  // namespace

void RFITAT(int32_t list, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cmpdblib/RFITAT");
    int32_t attributes = 0;
    GHRGAL(attributes, status);
    if (status != 0) {
        report(kAttributeNotRead, status);
        return;
    }
    int32_t sets = 0;
    ALNRNS(sets, status);
    // From here on a failure must not return early, because the list fetched above still has to
    // reach ALFREE.
    if (status != 0) report(kAttributeNotRead, status);
    for (int32_t r = 1; status == 0 && r <= sets; ++r) {
        int32_t name = 0;
        int32_t type = 0;
        ALNTHR(r, name, type, status);
        if (status != 0) {
            report(kAttributeNotRead, status);
            break;
        }
        if (name != kComparisonSet) continue;
        if (!append_set(attributes, name, type, list, status)) break;
    }
    // The result of the free goes into its own variable, so it cannot replace the status the
    // caller is to see.
    int32_t ignored = 0;
    ALFREE(attributes, ignored);
}

}  // namespace krv
