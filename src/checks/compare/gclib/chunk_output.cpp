// Printing the chunks around one label and every region of a graph to the
// current output channel, each chunk through the caller's visit routine.
#include "checks/compare/gclib/chunker_state.h"
#include "checks/compare/gclib/chunks.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {

using namespace chunk_status;

namespace {

// Ends the line when it holds anything and moves to the column.
void start_line_at(int32_t column) {
    // The column is 1 at the start of an empty line, so a line break is written only when
    // something precedes it and no blank lines appear.
    int32_t now = 1;
    OCQCOL(now);
    if (now > 1) OCMES("$/");
    OCMOVE(column);
}

// With an indent of 0 the caller's heading stands at column 1, the chunk's number at column 3, and
// visit is told to print at column 4.
void print_chunks(int32_t chunks, int32_t count, ChunkVisitRoutine* visit, int32_t indent) {
    for (int32_t i = 1; i <= count; ++i) {
        start_line_at(indent + 3);
        OCMESI("Chunk $S$/", i);
        // The visit routine takes references, so it gets locals made afresh for each chunk;
        // changing them alters neither the list nor the next indent.
        int32_t chunk = HGETI1(chunks, i);
        int32_t at = indent + 4;
        visit(chunk, at);
    }
}

// The context and chunk list of one printing, ended whatever happens.
struct Printing {
    // In both members 0 means nothing to end, which is also how GCINIT and GCCHKS leave them when
    // they fail.
    int32_t context = 0;
    int32_t chunks = 0;
    ~Printing() {
        int32_t ignored = 0;
        if (chunks != 0) GCDCHK(chunks, ignored);
        if (context != 0) GCFINI(context, ignored);
    }
};

}  // namespace

// Without region mode there is no border list, so labels met at the ends of the chunks are not
// followed. GCPNUL lets every object take part.
void GCOUT1(int32_t graph, std::string_view label, ChunkVisitRoutine* visit, int32_t indent, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gclib/GCOUT1");
    Printing printing;
    GCINIT(graph, GCPNUL, 0, false, printing.context, status);
    if (status != 0) return;
    int32_t count = 0;
    GCCHKS(printing.context, label, count, printing.chunks, status);
    if (status != 0) return;
    start_line_at(indent + 1);
    OCMESI("$S chunks$/", count);
    print_chunks(printing.chunks, count, visit, indent);
}

// The outer loop takes a seed label for each region, the inner one chunks around border labels
// until none wait. GCCHKS itself feeds the border through GCCLSS, so the inner loop runs on as
// long as new labels are met.
void GCOUTA(int32_t graph, ChunkVisitRoutine* visit, int32_t indent, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gclib/GCOUTA");
    Printing printing;
    GCINIT(graph, GCPNUL, 0, true, printing.context, status);
    if (status != 0) return;
    std::array<char, 120> seed{};
    std::array<char, 120> border{};
    while (true) {
        GCSEED(printing.context, seed, status);
        // Running out of seeds is the normal end, turned into status 0 after the loop.
        if (status == kNoSeed) break;
        if (status != 0) return;
        // This is a view into seed, valid only until the next GCSEED call overwrites the buffer.
        const std::string_view seed_label = chunker::label_text(seed);
        start_line_at(indent + 1);
        OCMEST("Starting region from $S", seed_label);
        // GCINIS refuses to start while labels still wait; the inner loop ends normally only on an
        // empty border, so the next seed is accepted.
        GCINIS(printing.context, seed_label, status);
        if (status != 0) return;
        while (true) {
            GCNEXB(printing.context, border, status);
            if (status == kBorderEmpty) break;
            if (status != 0) return;
            const std::string_view border_label = chunker::label_text(border);
            int32_t count = 0;
            GCCHKS(printing.context, border_label, count, printing.chunks, status);
            if (status != 0) return;
            // The count is 0 when every chain from this label leads to an item already used, and
            // then no heading is printed.
            if (count > 0) {
                start_line_at(indent + 1);
                OCMESI("Found $S chunks around ", count);
                OCMEST("$S", border_label);
                print_chunks(printing.chunks, count, visit, indent);
            }
            // The list is freed on each turn and its handle zeroed, since GCCHKS overwrites the
            // handle and the destructor must not end the same list twice.
            GCDCHK(printing.chunks, status);
        }
    }
    status = 0;
}

}  // namespace krv
