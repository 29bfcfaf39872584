// The chunker context: its start and end, seeds, the border list of a region
// and the classification of the objects met while a chunk grows.
#include <algorithm>

#include "checks/compare/cmlib/routine_cells.h"
#include "checks/compare/comparison_area.h"
#include "checks/compare/comparison_markers.h"
#include "checks/compare/gclib/chunker_state.h"
#include "checks/compare/gclib/chunks.h"
#include "checks/compare/gh_internal/graph_marks.h"
#include "checks/compare/gh_internal/graph_store.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"

namespace krv {

namespace chunker {

// Holds the state of a chunking run in a context element and in two marks on the graph's objects.
// GCINIT creates the context and resets the marks, GCSEED offers starting labels, GCINIS puts one
// on the border list and GCNEXB takes labels off it. While chunks grow, GCCLSS classifies each
// object and adds newly met labels to that same list, which is how a region spreads. The mark
// numbers are shared by the whole process, and GCFINI ends the context with its border list.
ChunkMarks& chunk_marks() {
    static ChunkMarks record;
    return record;
}

std::string_view label_text(std::span<const char> field) { return trim_right(view_of(field)); }

// Needs a context in region mode, since the border word is 0 otherwise. The mark set on the object
// keeps GCCLSS from listing the same label twice.
void put_on_border(int32_t context, int32_t object, std::string_view label, int32_t& status) {
    const int32_t border = HGETI1(context, word::kBorder);
    HADDS1(border, 0, label, static_cast<int32_t>(label.size()));
    GHSETM(object, chunk_marks().border, true, status);
}

// Zeroing the handle makes a second release do nothing, so clean-up code can call this without
// knowing how far the work got.
void release(int32_t& object) {
    if (object == 0) return;
    int32_t ignored = 0;
    GHOBFR(object, ignored);
    object = 0;
}

}  // namespace chunker

using namespace chunk_status;
using namespace chunker;

namespace {

// The marks are acquired once and kept for later contexts. A failed one goes back to -1, so the
// next GCINIT tries again for that mark alone.
bool acquire_chunk_marks() {
    ChunkMarks& marks = chunk_marks();
    int32_t status = 0;
    if (marks.used < 0) {
        GHACQM(marks.used, status);
        if (status != 0) marks.used = -1;
    }
    if (marks.used >= 0 && marks.border < 0) {
        GHACQM(marks.border, status);
        if (status != 0) marks.border = -1;
    }
    if (marks.area == 0) marks.area = CMSPAR();
    return marks.used >= 0 && marks.border >= 0;
}

bool in_region_mode(int32_t context) { return HGETI1(context, word::kRegionMode) == 1; }

// A valid context in region mode; else the status says which it is not.
bool region_context(int32_t context, int32_t& status) {
    status = !GCTKCK(context) ? kNotAContext : !in_region_mode(context) ? kNotRegionMode : 0;
    return status == 0;
}

// A mark that can't be read counts as not set.
bool mark_set(int32_t object, int32_t mark) {
    bool value = false;
    int32_t status = 0;
    GHGETM(object, mark, value, status);
    return status == 0 && value;
}

// The test receives references to local copies, so changing the object or user word does not alter
// the context. If it leaves the answer at 0, 0, the object is not accepted, and GCBCPY copies it
// without growing through it.
std::array<int32_t, 2> seed_answer(int32_t context, int32_t object) {
    std::array<int32_t, 2> answer{0, 0};
    std::array<int32_t, 2> cell{};
    HGETIA(context, word::kSeedTest, cell, 2);
    int32_t user = HGETI1(context, word::kUser);
    CALLBK<SeedTestRoutine>(cell, object, answer, user);
    return answer;
}

}  // namespace

void GCINIT(int32_t graph, SeedTestRoutine* seed_test, int32_t user, bool region_mode, int32_t& context,
            int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gclib/GCINIT");
    context = 0;
    if (!acquire_chunk_marks()) {
        status = 4;
        return;
    }
    if (!GHGRCK(graph)) {
        status = kNotAGraph;
        return;
    }
    // The marks sit on the graph's objects, not in the context, so those of an earlier run have to
    // be reset or its labels would be passed over.
    GHCALM(graph, chunk_marks().used, status);
    if (status == 0) GHCALM(graph, chunk_marks().border, status);
    if (status != 0) {
        status = 4;
        return;
    }
    HCRTEL(chunk_marks().area, word::kWords, 0, context);
    if (context == 0) {
        status = 2;
        return;
    }
    HTYPEL(context, kChunkerContextType);
    int32_t border = 0;
    if (region_mode) {
        HCRTEL(chunk_marks().area, 0, 0, border);
        if (border == 0) {
            // The context element exists already at this point and is removed, so a failure leaves
            // the caller nothing to free.
            HDLTEL(context);
            context = 0;
            status = 2;
            return;
        }
    }
    // The order follows the word numbers, which count from 1: the fifth word starts the seed
    // search at label 1, and the last two are filled by the next statement.
    std::array<int32_t, word::kWords> words{kChunkerContextMarker, graph, region_mode ? 1 : 0, border, 1, user, 0, 0};
    // Word 7 is array index 6, so the routine cell takes indices 6 and 7, the last two words.
    put_routine_cell(std::span<int32_t, 2>(words.data() + word::kSeedTest - 1, 2), seed_test);
    HPUTIA(context, 1, words, word::kWords);
    status = 0;
}

// Existence is tested before type, length and marker, so an arbitrary number can be passed in.
bool GCTKCK(int32_t handle) {
    return handle > 0 && HQEXST(handle) && HQTYPE(handle) == kChunkerContextType && HQLNIR(handle) == word::kWords &&
           HGETI1(handle, word::kMarker) == kChunkerContextMarker;
}

void GCFINI(int32_t& context, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gclib/GCFINI");
    if (!GCTKCK(context)) {
        status = kNotAContext;
        return;
    }
    // The border handle is stored only in the context, so the list has to go first.
    if (const int32_t border = HGETI1(context, word::kBorder); border != 0 && HQEXST(border)) HDLTEL(border);
    HDLTEL(context);
    context = 0;
    status = 0;
}

// Accepts everything: each object lets the chunk grow and each label may start or continue a
// region. GCCLSS still makes labelled items end the chunk.
void GCPNUL(int32_t& /*object*/, std::array<int32_t, 2>& answer, int32_t& /*user*/) {
    answer = {chunk_class::kGrows, 1};
}

void GCSEED(int32_t context, std::span<char> label, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gclib/GCSEED");
    if (!GCTKCK(context)) {
        status = kNotAContext;
        return;
    }
    const int32_t graph = HGETI1(context, word::kGraph);
    int32_t labels = 0;
    GHNLAB(graph, labels, status);
    if (status != 0) {
        status = status == 2 ? 2 : 4;
        return;
    }
    // The search resumes after the last seed given. If label 1 is used and label 2 accepted, 2 is
    // returned and 3 stored for the next call. When no seed is found the stored number stays as it
    // was.
    for (int32_t i = HGETI1(context, word::kNextSeed); i <= labels; ++i) {
        std::ranges::fill(label, ' ');
        int32_t object = 0;
        GHNTHL(graph, i, label, object, status);
        if (status != 0) {
            status = status == 2 ? 2 : 4;
            return;
        }
        // The caller's test is asked only about objects not yet used, so a label already chunked
        // around in an earlier region does not start another.
        const bool seed = !mark_set(object, chunk_marks().used) && seed_answer(context, object)[1] == 1;
        release(object);
        if (seed) {
            HPUTI1(context, word::kNextSeed, i + 1);
            status = 0;
            return;
        }
    }
    std::ranges::fill(label, ' ');
    status = kNoSeed;
}

void GCINIS(int32_t context, std::string_view label, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gclib/GCINIS");
    if (!region_context(context, status)) return;
    // One region at a time: waiting labels mean the previous one has not been worked off.
    if (HQLNSA(HGETI1(context, word::kBorder)) != 0) {
        status = kRegionUnderWay;
        return;
    }
    int32_t object = 0;
    GHFLAB(HGETI1(context, word::kGraph), label, object, status);
    if (status != 0) {
        status = status == graph_status::kNoLabelled ? kNoObjectLabelled : status == 2 ? 2 : 4;
        return;
    }
    // The trailing blanks are cut so that the border holds the bare label.
    put_on_border(context, object, trim_right(label), status);
    if (status != 0) status = 4;
    release(object);
}

void GCNEXB(int32_t context, std::span<char> label, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gclib/GCNEXB");
    if (!region_context(context, status)) return;
    std::ranges::fill(label, ' ');
    const int32_t border = HGETI1(context, word::kBorder);
    const int32_t waiting = HQLNSA(border);
    if (waiting == 0) {
        status = kBorderEmpty;
        return;
    }
    int32_t copied = 0;
    // The last label is taken first: with A, B and C waiting, C is returned and A and B remain.
    // Labels added meanwhile are therefore handled before older ones.
    HGETS1(border, waiting, label, copied);
    HEXTSA(border, waiting, -1);
    status = 0;
}

// Besides classifying, this records what was met. Excluded objects and those that are not items
// return early with the caller's class and leave no mark.
void GCCLSS(int32_t object, int32_t context, int32_t& object_class) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gclib/GCCLSS");
    const std::array<int32_t, 2> answer = seed_answer(context, object);
    object_class = answer[0];
    int32_t kind = 0;
    int32_t status = 0;
    GHTYPE(object, kind, status);
    if (object_class == chunk_class::kExcluded || status != 0 || kind != object_kind::kItem) return;
    std::array<char, 120> label{};
    GHGETL(object, label, status);
    // A failed label read is taken as an unlabelled item. It is marked used and keeps its class,
    // so the chunk may grow through it.
    if (status != 0) {
        GHSETM(object, chunk_marks().used, true, status);
        return;
    }
    // A label joins the border only if the test accepts it and it was neither chunked around nor
    // listed before; without this the region would never end on a graph with loops.
    if (answer[1] == 1 && in_region_mode(context) && !mark_set(object, chunk_marks().used) &&
        !mark_set(object, chunk_marks().border)) {
        put_on_border(context, object, label_text(label), status);
    }
    // Labelled items are the limits of a chunk, so even one the test would grow through is copied
    // but not crossed.
    if (object_class == chunk_class::kGrows) object_class = chunk_class::kEnds;
}

}  // namespace krv
