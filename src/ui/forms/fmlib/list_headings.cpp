// Headings elements, built once so that the list's widget and its column
// count need not join or count the source again.
#include <algorithm>

#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/list_headings.h"

namespace krv {
namespace {

constexpr std::size_t kLongestJoinedText = 256;

bool is_headings(int32_t headings) { return HQEXST(headings) && HQTYPE(headings) == forms_kind::HEADINGS; }

}  // namespace

int32_t FCRHDG(int32_t source) {
    const int32_t count = HQEXST(source) ? HQLNSA(source) : 0;
    int32_t headings = 0;
    HCRTEL(forms_record().main_area, 1, count + 2, headings);
    if (headings == 0) return 0;
    HTYPEL(headings, forms_kind::HEADINGS);
    HPUTI1(headings, 1, count);
    std::string joined;
    for (int32_t h = 1; h <= count; ++h) {
        if (h > 1 && joined.size() < kLongestJoinedText) joined += '\t';
        const std::size_t room = kLongestJoinedText - joined.size();
        const std::string heading = forms_string(source, h).substr(0, room);
        HPUTS1(headings, h + 1, heading, narrow<int32_t>(heading.size()));
        joined += heading;
    }
    HPUTS1(headings, 1, joined, narrow<int32_t>(joined.size()));
    return headings;
}

int32_t FQHNHD(int32_t headings) { return is_headings(headings) ? HGETI1(headings, 1) : 0; }

void FQHSTR(int32_t headings, std::string& text) {
    text = is_headings(headings) ? forms_string(headings, 1) : std::string{};
}

}  // namespace krv
