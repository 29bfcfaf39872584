// Links as the merging across excluded items sees them: whether a link is
// real, the three values that must agree, and the warning when they do not.
#include <algorithm>
#include <array>
#include <string>

#include "checks/compare/cmpdblib/reader_pairs.h"
#include "checks/compare/comparison_area.h"
#include "checks/compare/gh_reference/reference_state.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "checks/compare/reference_readers.h"
#include "database/project/muvo_mrb/counted_text_routines.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"
#include "system/text/text_helpers.h"

namespace krv {

using namespace reference_graph;

namespace {

// The order is a contract: MergeValues::text uses the same index, GHRSLA hands out 0, 1 and 2 as
// real, line and size, and GHRLIR reads index 0. Reordering the labels would swap values without
// any error.
constexpr std::array<std::string_view, 3> kMergeLabels{"LINKISREAL", "LKLN", "PSIZE"};
constexpr int32_t kNameCharacters = 256;

// An empty string stands for no value, whether the label is absent, its value is unset or the link
// could not be read.
struct MergeValues {
    std::array<std::string, 3> text;
};

// The values of the three labels among the link's pairs; the readers' "Unset"
// stands for no value.
MergeValues merge_values(std::span<const int32_t, 2> link) {
    MergeValues values;
    const KeptStack kept;
    const ScratchElement list(InArea{CMSPAR()}, 0, 0);
    // Failure looks the same to callers as a link without labels: GHRSLA then gives three lengths
    // of 0, and GHRLIR answers true.
    if (list.element() == 0 || !go_to(link)) return values;
    int32_t status = 0;
    RFGTLK(link, 0, list.element(), status);
    // Labels sit at odd positions with their value right after. A count of 6 visits 1, 3 and 5; a
    // count of 5 stops after 3, so a last label without a value is ignored.
    for (int32_t k = 1; k + 1 <= HQLNSA(list.element()); k += 2) {
        const std::string label = reader_pairs::string_of(list.element(), k);
        for (std::size_t i = 0; i < kMergeLabels.size(); ++i) {
            // The search does not stop at a match, so when a label occurs twice the later pair
            // wins, even if it is unset.
            if (TXTEQU(label, kMergeLabels[i]) != 1) continue;
            const std::string value = reader_pairs::string_of(list.element(), k + 1);
            values.text[i] = value == reader_pairs::kUnset ? std::string() : value;
        }
    }
    take_kernel_error();
    return values;
}

void put_text(LinkText& field, int32_t& length, const std::string& text) {
    // Text beyond the field is cut: 130 characters give length 120. Empty text gives length 0 and
    // a field of blanks.
    field.fill(' ');
    length = static_cast<int32_t>(std::min(text.size(), field.size()));
    std::copy_n(text.begin(), length, field.begin());
}

// Values "FALSE", none and "100" come out after the link's name as ": LINKISREAL = FALSE: LKLN =
// <unset>: PSIZE = 100".
void write_values(std::string_view lead, std::span<const int32_t, 2> link, const MergeValues& values) {
    OCTEXT(lead);
    GHRIOF(link);
    for (std::size_t i = 0; i < kMergeLabels.size(); ++i) {
        OCTEXT(": ");
        OCTEXT(kMergeLabels[i]);
        OCTEXT(" = ");
        OCTEXT(values.text[i].empty() ? std::string_view("<unset>") : std::string_view(values.text[i]));
    }
    OCMES("$/");
}

}  // namespace

void GHRSLA(std::span<const int32_t, 2> link, LinkText& real, int32_t& real_length, LinkText& line,
            int32_t& line_length, LinkText& size, int32_t& size_length) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_reference/GHRSLA");
    const MergeValues values = merge_values(link);
    put_text(real, real_length, values.text[0]);
    put_text(line, line_length, values.text[1]);
    put_text(size, size_length, values.text[2]);
}

bool GHRLIR(std::span<const int32_t, 2> link) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_reference/GHRLIR");
    // Exactly these five upper-case letters make a link unreal.
    return merge_values(link).text[0] != "FALSE";
}

void GHRCLA(std::span<const int32_t, 2> a, std::span<const int32_t, 2> b, std::span<const int32_t, 2> item,
            int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_reference/GHRCLA");
    // Differing values are only worth a warning, so status stays 0 either way.
    status = 0;
    const MergeValues first = merge_values(a);
    const MergeValues second = merge_values(b);
    // The comparison is exact over all three texts. Two unset values agree, while an unset one
    // against "50" brings the warning.
    if (first.text == second.text) return;
    std::array<char, 3>& tag = MGWORK().line_tag;
    // The tag is shared work-area state, changed only while the three lines are written. A new
    // return between here and the last statement would have to restore it too.
    const std::array<char, 3> former = tag;
    tag = {'G', '>', ' '};
    OCTEXT("G> WARNING: Exclusion of reference db item ");
    GHRIOF(item);
    OCTEXT(" has caused links ");
    GHRIOF(a);
    OCTEXT(" and ");
    GHRIOF(b);
    OCTEXT(" to merge ");
    OCMES("$/");
    write_values("G> -------    Attributes of ", a, first);
    write_values("G>            Attributes of ", b, second);
    tag = former;
}

// Leaves the output line open, because GHRCLA and write_values go on writing after the name.
void GHRIOF(std::span<const int32_t, 2> element) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_reference/GHRIOF");
    // Word 0 takes the count and the characters follow, one to a word, hence the extra word.
    std::array<int32_t, kNameCharacters + 1> counted{};
    DDECOD(element, counted, kNameCharacters);
    // The count is the kernel's, but never more than the field it filled.
    const int32_t n = std::clamp(counted[0], 0, kNameCharacters);
    // The error is taken first, so it is cleared even when the count is 0 as well. Element {12,
    // 345} without a usable name is written as "=12/345".
    if (take_kernel_error() != 0 || n == 0) {
        OCTEXT("=");
        OCINT(element[0]);
        OCTEXT("/");
        OCINT(element[1]);
        return;
    }
    std::string name;
    for (int32_t i = 1; i <= n; ++i) name += static_cast<char>(counted[static_cast<std::size_t>(i)]);
    OCTEXT(name);
}

}  // namespace krv
