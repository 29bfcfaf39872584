// The selection's special lists that the module knows (the draw list and
// the clash obstruction list), and the draw list's references for the 3D
// view code.
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "checks/clash/spatial_map_lists.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "graphics/drawlist/draw_list.h"
#include "module/krvcases/database_event_plugs.h"
#include "module/krvcases/plug_support.h"
#include "module/module_plugs.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// The draw list's elements that still exist, in list order.
std::vector<std::array<int32_t, 2>> existing_draw_list() {
    // Going to the element is the test that it exists. The guard keeps the caller's place through
    // these moves, and errors from elements that are gone are cleared once at the end.
    std::vector<std::array<int32_t, 2>> elements;
    const DB_StackGuard keep;
    for (int32_t position = 1; position <= DRLLEN(); ++position) {
        const std::array<int32_t, 2> element = draw_list_entry(position).element;
        if (!is_null_reference(element) && go_to_reference(element)) elements.push_back(element);
    }
    db_clear_error();
    return elements;
}

// Appends an element's triple, making the list element on the first one.
void append_triple(int32_t area, int32_t& list, int32_t& count, std::span<const int32_t, 2> element, int32_t type) {
    // A list of 0 means none is made yet, so a special list without elements leaves it at 0. If it
    // cannot be made, nothing is written and the count does not rise.
    if (list == 0) HCRTEL(area, 0, 0, list);
    if (list == 0) return;
    const std::array<int32_t, 3> triple{element[0], element[1], type};
    // Words are numbered from 1: the first triple fills words 1 to 3, and with a count of 2 the
    // next fills 7 to 9.
    HPUTIA(list, 3 * count + 1, triple, 3);
    ++count;
}

// Blanks the whole field first, so no old characters stay behind the words. Words longer than the
// field are cut, and the length is that of the part copied.
void write_padded(std::string_view words, std::span<char> text, int32_t& length) {
    std::fill(text.begin(), text.end(), ' ');
    const std::size_t used = std::min(words.size(), text.size());
    std::copy_n(words.begin(), used, text.begin());
    length = static_cast<int32_t>(used);
}

}  // namespace

// Expands the special list named by the word at the index into triples of reference and type,
// added after those already counted. The index moves past the word only when it is known;
// otherwise the status is set, and index, list and count stay as they were.
void VKRVLV(std::span<const int32_t> selection, std::size_t& index, int32_t area, int32_t& list, int32_t& count,
            int32_t& status) {
    const PlugTrace trace("krvcases/VKRVLV");
    status = 0;
    const int32_t word = index < selection.size() ? selection[index] : 0;
    if (word == kDrawListWord) {
        for (const std::array<int32_t, 2>& element : existing_draw_list()) {
            append_triple(area, list, count, element, CGETTY(element));
        }
    } else if (word == kObstructionListWord) {
        // CLOOUT keeps its place in this variable from call to call, so it must start at 0 and
        // live outside the loop. The end is tested before the element is used.
        int32_t at = 0;
        for (;;) {
            std::array<int32_t, 2> element{};
            bool tube = false;
            bool ended = false;
            CLOOUT(at, element, tube, ended);
            if (ended) break;
            // A tube takes the fixed implied tube type; for other elements the type is looked up.
            append_triple(area, list, count, element, tube ? kImpliedTubeType : CGETTY(element));
        }
    } else {
        status = kUnknownSpecialList;
        return;
    }
    db_clear_error();
    ++index;
}

// The text counterpart of VKRVLV: it knows the same two words and moves the index by the same
// rule, so a new special list needs a branch in both.
void VKRVLT(std::span<const int32_t> selection, std::size_t& index, std::span<char> text, int32_t& length,
            int32_t& status) {
    const PlugTrace trace("krvcases/VKRVLT");
    status = 0;
    length = 0;
    const int32_t word = index < selection.size() ? selection[index] : 0;
    if (word == kDrawListWord) {
        write_padded(" DRAWLIST", text, length);
    } else if (word == kObstructionListWord) {
        write_padded(" OBSTRUCTION", text, length);
    } else {
        status = kUnknownSpecialList;
        return;
    }
    ++index;
}

// Returns the number of references and hands back a new element holding them as pairs: three
// references take 6 words, starting at 1, 3 and 5. If the element cannot be made, both are 0.
int32_t GTDRWL(int32_t& element) {
    const PlugTrace trace("krvcases/GTDRWL");
    const std::vector<std::array<int32_t, 2>> elements = existing_draw_list();
    element = 0;
    PCRTEL(static_cast<int32_t>(2 * elements.size()), 0, element);
    if (element == 0) return 0;
    for (std::size_t i = 0; i < elements.size(); ++i) HPUTIA(element, static_cast<int32_t>(2 * i + 1), elements[i], 2);
    return static_cast<int32_t>(elements.size());
}

}  // namespace krv
