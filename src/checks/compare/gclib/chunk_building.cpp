// Building chunks: the copies of a graph's objects in a chunk graph, one
// chunk grown from a start object, and every chunk around a label.
#include <algorithm>
#include <array>
#include <vector>

#include "checks/compare/comparison_markers.h"
#include "checks/compare/gclib/chunker_state.h"
#include "checks/compare/gclib/chunks.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "checks/compare/gh_incore/in_core_graph.h"
#include "checks/compare/gh_internal/graph_store.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/index_table_layout.h"
#include "system/memory/index_tables.h"
#include "system/memory/memory_areas.h"

namespace krv {

using namespace chunk_status;
using namespace chunker;

namespace {

// Grows chunks by walking a graph from a start object and copying what it meets into a new in-core
// graph. GCCHKS follows each connection of a labelled object and has GCBCPY build a chunk there,
// unless the chain ends on an item already marked used. GCBCPY keeps a stack of objects still to
// expand and asks GCCPOB for the copy of each neighbour; a sorted index shared by these calls
// ensures that an object reached twice gets one copy. The resulting chunk list belongs to the
// caller, who ends it with GCDCHK.
constexpr int32_t kChunkIndexRoom = 100;
// The graph record's word that holds its driver's private word.
constexpr int32_t kPrivateWord = 6;

// Adds the record at the place a failed look-up answered (after `smaller`
// records), so the table stays sorted and unique without a sort per record.
void insert_in_order(int32_t index, std::span<const int32_t> key, std::span<const int32_t> data, int32_t smaller,
                     int32_t& status) {
    // DXADD comes first, so the header read afterwards counts the new record as the last one.
    DXADD(index, key, data, status);
    if (status != 0) return;
    const std::span<int32_t> table = HQIXIR(index);
    const std::optional<ix::Header> h = ix::read_header(table);
    if (!h) {
        status = ix::kInvalid;
        return;
    }
    // The new last record moves to its place, the records after it one up.
    const auto first = ix::record(table, *h, smaller + 1).begin();
    // With keys 10, 20, 40 and a new key 30, smaller is 2: 30 is added as record 4, first points
    // at record 3, 40 moves up to record 4 and 30 goes into record 3. When the new key is the
    // largest, first equals last and nothing shifts.
    const auto end = ix::record(table, *h, h->nrec).end();
    std::array<int32_t, ix::kMaxRecordWords> added{};
    const auto last = end - h->width();
    std::copy(last, end, added.begin());
    // The ranges overlap and move upwards, so the copy has to run from the back; the new record
    // was saved in added because its place is overwritten here.
    std::copy_backward(first, last, end);
    std::copy_n(added.begin(), h->width(), first);
    // The order was just restored by hand, and the failed look-up proved the key new, so both
    // properties hold again.
    table[ix::kWordSorted] = ix::kSorted;
    table[ix::kWordUnique] = ix::kUnique;
}

// Everything one chunk build holds until it ends.
struct ChunkBuild {
    int32_t index = 0;
    int32_t chunk = 0;
    // Sources and copies form one stack in two vectors: entry n of copies is the chunk's copy of
    // entry n of sources, so they are pushed and popped together.
    std::vector<int32_t> sources;
    std::vector<int32_t> copies;

    // Runs on every way out of GCBCPY. It releases the pairs still waiting after a failure, and
    // frees the chunk unless GCBCPY has handed it over by setting the member to 0.
    ~ChunkBuild() {
        for (int32_t& o : sources) release(o);
        for (int32_t& o : copies) release(o);
        int32_t ignored = 0;
        if (index != 0) DXFREE(index, ignored);
        if (chunk != 0) GHFREE(chunk, ignored);
    }
};

// Frees the graphs before the list that names them, skips words that no longer name a graph, and
// zeroes the caller's handle. A handle of 0 is accepted and does nothing.
void free_chunk_list(int32_t& chunks) {
    if (chunks == 0) return;
    for (int32_t w = 1; w <= HQLNIR(chunks); ++w) {
        int32_t graph = HGETI1(chunks, w);
        int32_t ignored = 0;
        if (GHGRCK(graph)) GHFREE(graph, ignored);
    }
    HDLTEL(chunks);
    chunks = 0;
}

// The order matters: the type is asked for only once the handle is known to exist.
bool is_chunk_list(int32_t handle) { return handle > 0 && HQEXST(handle) && HQTYPE(handle) == kChunkListType; }

}  // namespace

// Looks the source up by identifier; a hit reopens the copy from its kind and stored number, a
// miss adds an object, gives it the source's attributes and indexes it. The caller releases the
// copy, which is 0 after a failure other than one in reopening a known copy.
void GCCPOB(int32_t source, int32_t chunk, int32_t index, int32_t& copy, bool& is_new, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gclib/GCCPOB");
    copy = 0;
    is_new = false;
    GraphId id{};
    GHOBID(source, id, status);
    if (status != 0) {
        status = passed_on(status);
        return;
    }
    int32_t pos = 0;
    std::array<int32_t, 2> key{};
    std::array<int32_t, 1> data{};
    // On a miss, pos is the number of records with smaller keys, which is what insert_in_order
    // needs to place the new one.
    DXFIND(index, id, 2, pos, key, data, status);
    if (status == 0) {
        // The copy's identifier is its in-core one: the source's kind, the
        // copy's index. A database graph's identifiers hold no kind.
        int32_t kind = 0;
        GHTYPE(source, kind, status);
        const GraphId copy_id{kind, data[0]};
        if (status == 0) GHOBJ(chunk, HGETI1(chunk, kPrivateWord), copy_id, copy, status);
        if (status != 0) status = passed_on(status);
        return;
    }
    if (status != ix::kNotFound) {
        status = 4;
        return;
    }
    int32_t kind = 0;
    int32_t list = 0;
    GHTYPE(source, kind, status);
    if (status == 0) GHGATL(source, list, status);
    int32_t object = 0;
    if (status == 0) GHADOB(chunk, kind, object, status);
    if (status == 0) GHSATL(object, list, status);
    if (status == 0) {
        // Only the second identifier word is stored, since the kind can be read from the source
        // again at the next look-up.
        data[0] = object_id(object)[1];
        insert_in_order(index, id, data, pos, status);
        if (status != 0) status = status == ix::kNoElement ? 2 : 4;
    }
    // The attribute list was fetched for this call only, so it is freed on success and failure
    // alike.
    int32_t ignored = 0;
    if (list != 0) ALFREE(list, ignored);
    if (status != 0) {
        // This lets go of the object record only; GCBCPY answers the failure by dropping the whole
        // chunk.
        release(object);
        status = passed_on(status);
        return;
    }
    copy = object;
    is_new = true;
}

// The start object is never classified: it is always copied and always expanded. On success the
// caller owns the chunk; on failure chunk stays 0.
void GCBCPY(int32_t start, ChunkClassRoutine* classify, int32_t context, int32_t& chunk, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gclib/GCBCPY");
    chunk = 0;
    if (!GHOBCK(start)) {
        status = kNotAStart;
        return;
    }
    ChunkBuild build;
    DXCREA(kChunkIndexRoom, 2, 1, build.index, status);
    if (status != 0) {
        status = status == ix::kNoElement ? 2 : 4;
        return;
    }
    GHMEMO(build.chunk, status);
    if (status != 0) return void(status = passed_on(status));
    const auto push = [&](int32_t source, int32_t copy) {
        build.sources.push_back(source);
        build.copies.push_back(copy);
    };
    int32_t first = 0;
    // Works on its own record of the start object, because the loop releases each source it pops
    // while the caller still holds start.
    GHCPOB(start, first, status);
    if (status != 0) return void(status = passed_on(status));
    int32_t first_copy = 0;
    bool is_new = false;
    GCCPOB(first, build.chunk, build.index, first_copy, is_new, status);
    // Pushed before the status is tested, so that the destructor releases first even when the copy
    // failed; a copy of 0 is ignored by release.
    push(first, first_copy);
    if (status != 0) return;
    while (!build.copies.empty()) {
        // Taking the newest pair makes the walk depth first. From here r and k are no longer
        // covered by the destructor, so the loop must reach the releases at its end, which is why
        // errors inside break rather than return.
        int32_t k = build.copies.back();
        int32_t r = build.sources.back();
        build.copies.pop_back();
        build.sources.pop_back();
        int32_t connections = 0;
        GHNCON(r, connections, status);
        for (int32_t j = 1; status == 0 && j <= connections; ++j) {
            int32_t m = 0;
            GHNTHC(r, j, m, status);
            if (status != 0) break;
            int32_t object_class = 0;
            classify(m, context, object_class);
            if (object_class == chunk_class::kExcluded) {
                release(m);
                continue;
            }
            int32_t p = 0;
            GCCPOB(m, build.chunk, build.index, p, is_new, status);
            // Only a new copy is pushed, which is what ends the walk when the graph has loops. The
            // join to k is not made here: it is made when m is popped and finds the source of k
            // among its own connections, already indexed.
            if (status == 0 && is_new && object_class == chunk_class::kGrows) {
                push(m, p);
                continue;
            }
            // Objects that end the chunk are never popped, so their join has to be made now;
            // objects copied earlier are joined here too.
            if (status == 0) GHGLUE(k, p, status);
            release(m);
            release(p);
        }
        release(r);
        release(k);
        if (status != 0) return void(status = passed_on(status));
    }
    chunk = build.chunk;
    // Zeroing the member passes ownership to the caller; otherwise the destructor would free the
    // chunk just returned.
    build.chunk = 0;
    status = 0;
}

void GCCHKS(int32_t context, std::string_view label, int32_t& count, int32_t& chunks, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gclib/GCCHKS");
    count = 0;
    chunks = 0;
    if (!GCTKCK(context)) {
        status = kNotAContext;
        return;
    }
    int32_t o = 0;
    GHFLAB(HGETI1(context, chunker::word::kGraph), label, o, status);
    if (status != 0) {
        status = status == graph_status::kNoLabelled ? kNoObjectLabelled : passed_on(status);
        return;
    }
    int32_t connections = 0;
    GHNCON(o, connections, status);
    if (status == 0) {
        HCRTEL(chunk_marks().area, 0, 0, chunks);
        if (chunks == 0) status = 2;
        else HTYPEL(chunks, kChunkListType);
    }
    for (int32_t i = 1; status == 0 && i <= connections; ++i) {
        std::array<int32_t, 4> chain{};
        int32_t length = 0;
        GHFOLO(o, i, chain, length, status);
        if (status != 0) break;
        // The far end of the chain decides whether this side still needs a chunk, while the chunk
        // itself is grown from the near end, chain[0].
        const int32_t last = chain[static_cast<std::size_t>(length - 1)];
        int32_t kind = 0;
        bool used = false;
        GHTYPE(last, kind, status);
        // If the label at the far end was chunked around before, the piece between the two labels
        // exists already. Likewise an unlabelled item is marked while a chunk grows over it, so a
        // second connection leading to it builds nothing.
        if (status == 0 && kind == object_kind::kItem) GHGETM(last, chunk_marks().used, used, status);
        if (status == 0 && !used) {
            int32_t chunk = 0;
            GCBCPY(chain[0], GCCLSS, context, chunk, status);
            if (status == 0) {
                // Position 0 appends, so the list's length and count stay equal.
                HADDI1(chunks, 0, chunk);
                ++count;
            }
        }
        for (int32_t c = 0; c < length; ++c) release(chain[static_cast<std::size_t>(c)]);
    }
    // The centre is marked only after all its connections are done, so a later call around a
    // neighbouring label skips the way back to it.
    if (status == 0) GHSETM(o, chunk_marks().used, true, status);
    release(o);
    if (status != 0) {
        status = passed_on(status);
        // No partial result is returned: the chunks built before the failure are freed with the
        // list.
        free_chunk_list(chunks);
        count = 0;
    }
}

// A handle of 0 is answered with kNotAChunkList, so callers that may hold no list test for 0
// first.
void GCDCHK(int32_t& chunks, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gclib/GCDCHK");
    if (!is_chunk_list(chunks)) {
        status = kNotAChunkList;
        return;
    }
    free_chunk_list(chunks);
    status = 0;
}

}  // namespace krv
