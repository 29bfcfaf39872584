// The switches of the match buffers and the life of the match area.
#include <array>
#include <string>

#include "checks/compare/cblib/match_area.h"
#include "checks/compare/cblib/match_buffers.h"
#include "checks/compare/comparison_name_sets.h"
#include "checks/compare/comparison_start.h"
#include "checks/compare/cvlib/comparison_view.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "checks/compare/gh_reference/reference_graph.h"
#include "module/fatal_handler.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"

namespace krv {

// There is one record for the whole program, made on the first call. Callers hold a reference to
// it, so they see the handles change when the area is removed or started again.
MatchBuffers& match_buffers() {
    static MatchBuffers record;
    return record;
}

namespace match_area {

void remove() {
    // The handles name elements of the deleted area, so they are cleared with it. The two switches
    // are left as they were.
    MatchBuffers& b = match_buffers();
    if (b.area != 0) HDLTAR(b.area);
    b.area = 0;
    b.header = 0;
    b.index = 0;
    b.root = 0;
    b.changed = 0;
}

void start(std::string_view date) {
    remove();
    MatchBuffers& b = match_buffers();
    int32_t area = 0;
    HCRTAR("TREE", area);
    // After a failed creation the record still has area 0 from the removal above, which the other
    // routines take as no match buffers.
    if (area == 0) return;
    HTAGAR(area, "Object match");
    HPLGER(area, FATSPL);
    b.area = area;
    // The header comes first: a restore finds it as the first live element.
    HCRTEL(area, 5, 1, b.header);
    HCRTEL(area, 0, 0, b.root);
    HCRTEL(area, 0, 0, b.index);
    HCRTEL(area, 0, 0, b.changed);
    // This word order differs from the order of creation, and sound_buffers reads the words back
    // by it: index list, root, changed list, header in words 2 to 5. Change both together.
    const std::array<int32_t, 5> words{area, b.index, b.root, b.changed, b.header};
    HPUTIA(b.header, 1, words, 5);
    HPUTS1(b.header, 1, date, static_cast<int32_t>(date.size()));
}

std::string reference_date(int32_t database) {
    int32_t graph = 0;
    int32_t status = 0;
    GHPIDO(database, graph, status);
    if (status != 0) return {};
    std::array<char, 120> value{};
    value.fill(' ');
    int32_t type = 0;
    // The blanks filled in beforehand are what the trimming removes behind a shorter text. The
    // graph is released whether or not the attribute could be read.
    GHGETA(graph, kGraphInfoSet, "RDATE", value, type, status);
    std::string date;
    if (status == 0) date = std::string(trim_right(std::string_view(value.data(), value.size())));
    int32_t ignored = 0;
    GHFREE(graph, ignored);
    return date;
}

bool is_node(int32_t area, int32_t handle) {
    // A handle modulo 128 is its area number: in area 5 the handle 645 passes, since 645 = 5 * 128
    // + 5, and 646 does not. Existence is tested before the length is asked for.
    return area != 0 && handle > 0 && handle % 128 == area && HQEXST(handle) && HQLNIR(handle) == match_node::kWords;
}

}  // namespace match_area

void CBINIT() {
    const RoutineTrace<kQueryLibrariesFlag> trace("cblib/CBINIT");
    // Only the record is reset, switches included; deleting an area is left to CBFIN.
    match_buffers() = MatchBuffers{};
}

void CBSTAT(bool collect, int32_t update_mode) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cblib/CBSTAT");
    match_buffers().collect = collect;
    match_buffers().update_mode = update_mode;
}

bool CBQUQU() { return match_buffers().collect; }
int32_t CBQUHL() { return match_buffers().update_mode; }
bool CBQUON() { return match_buffers().area != 0; }

void CBSTRT(int32_t database) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cblib/CBSTRT");
    // The date text is read first and goes into the new header, where a later save takes it along
    // for CBREST to compare.
    match_area::start(match_area::reference_date(database));
    CVRVRT();
}

void CBFIN() {
    const RoutineTrace<kQueryLibrariesFlag> trace("cblib/CBFIN");
    match_area::remove();
}

}  // namespace krv
