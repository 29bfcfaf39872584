// ---- The clash-list display's mode -------------------------------------------------
// Until the display is built nothing sets the read mode.
#include "checks/clash/clash_start.h"

namespace krv {

ClashDisplayRecord& clash_display_record() {
    static ClashDisplayRecord record;
    return record;
}

}  // namespace krv

// ---- Clash display ---------------------------------------------------------------------
// Until the clash display is built, a highlight sets the colour of the
// element's segment and records it, a lowlight gives the recorded segments
// their drawn colours again, no element has a clash colour code, and a
// length highlight and the update after changes do nothing; a clash pair is
// highlighted through the element highlight.
#include <algorithm>
#include <array>

#include "checks/clash/clash_display.h"
#include "graphics/drawlist/css/element_segments.h"
#include "graphics/drawlist/draw_list.h"
#include "platform/pelvane/pelvane.h"

namespace krv {

namespace {

int32_t clash_colour(int32_t word) {
    if (word < 0) return -word;
    return word == 2 ? 191 : 192;
}

void set_colour(const std::array<int32_t, 2>& name, int32_t colour) {
    const pelvane::SegmentName segment{name[0], name[1]};
    if (pelvane::GLXIST(segment) != 1) return;
    pelvane::GLGOTO(segment);
    pelvane::GLSATT(pelvane::kAttributeColour, colour);
}

// A list-level element's segment holds its entry's colour, which its
// members inherit; any other segment goes back to inheriting.
void lowlight(const std::array<int32_t, 2>& name) {
    int32_t word = 0;
    int32_t colour = 0;
    int32_t translucency = 0;
    bool edges = false;
    if (name[0] > 0 && LADDED(name, word, colour, translucency, edges)) return set_colour(name, colour);
    SEGLOL(name);
}

}  // namespace

ClashHighlightRecord& clash_highlight_record() {
    static ClashHighlightRecord record;
    return record;
}

void CHLHIL(std::span<const int32_t, 2> element, bool implied_tube, int32_t colour) {
    const std::array<int32_t, 2> name{implied_tube ? -element[0] : element[0], element[1]};
    if (pelvane::GLXIST({name[0], name[1]}) != 1) return;
    set_colour(name, clash_colour(colour));
    ClashHighlightRecord& record = clash_highlight_record();
    if (std::find(record.highlighted.begin(), record.highlighted.end(), name) == record.highlighted.end()) {
        record.highlighted.push_back(name);
    }
    record.shown = true;
}

void CHLITM(std::span<const int32_t, 2> element) {
    ClashHighlightRecord& record = clash_highlight_record();
    const std::array<int32_t, 2> name{element[0], element[1]};
    const auto found = std::find(record.highlighted.begin(), record.highlighted.end(), name);
    if (found == record.highlighted.end()) return;
    record.highlighted.erase(found);
    lowlight(name);
    record.shown = !record.highlighted.empty();
}

void CHLLOL() {
    ClashHighlightRecord& record = clash_highlight_record();
    for (const std::array<int32_t, 2>& name : record.highlighted) lowlight(name);
    record.highlighted.clear();
    record.shown = false;
}

int32_t CHLCOD(std::span<const int32_t, 2> /*element*/) { return 0; }

void CRGRAP(std::span<const int32_t, 2> first, bool first_tube, std::span<const int32_t, 2> second,
            bool second_tube) {
    CHLHIL(first, first_tube, 1);
    CHLHIL(second, second_tube, 2);
}

void PRTHIL(std::span<const int32_t, 2> /*item*/, int32_t /*kind*/, float /*length*/, int32_t /*colour*/,
            int32_t /*state1*/, int32_t /*state2*/) {}

void UPCLSH() {}

// The display list and its check are the clash display's: until it is built
// there is nothing to check and nothing to empty.
void CKLDIS() {}

void CKLMTY() {}

}  // namespace krv

// ---- The clash file -------------------------------------------------------------------
// Until it is built no clash file can be read or written.
#include "checks/clash/clx_report/clash_report.h"

namespace krv {

void CLOPEN(int32_t /*mode*/, std::span<const int32_t> /*name*/, int32_t& file, int32_t& error) {
    file = 0;
    error = 1;
}

void CSAVEA(int32_t /*file*/) {}

void CSAVEC(int32_t /*file*/) {}

void CSAVES(int32_t /*file*/) {}

void CREST(int32_t /*file*/, int32_t& status) { status = 1; }

}  // namespace krv
