/*
 * Creates, grows, empties and deletes the four record tables of the set operations. INIGM2 must
 * run before records are appended; it reuses a surviving area or builds a new one. The tables live
 * in memory-area elements and are reached through spans kept in the shared work area, so each
 * change of length is followed by a refresh of those spans. Errors from the memory area arrive
 * through ERHP2D as error words, which later steps test.
 */
#include "geometry/planar/setops/z2q_work_area.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "geometry/planar/setops/z2q_geometry.h"
#include "geometry/planar/setops/z2q_output.h"
#include "geometry/planar/setops/z2q_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {

namespace {

void create_tables(Z2QWorkArea& w) {
    HCRTEL(w.area, 1, 0, w.loopElement);
    HCRTEL(w.area, 1, 0, w.edgeElement);
    HCRTEL(w.area, 1, 0, w.intersectionElement);
    HCRTEL(w.area, kVertexHeadWords, 0, w.vertexElement);
    if (w.vertexElement != 0) {
        // The head words are written only here; RSTGM2 later cuts the element back to its head
        // instead of making it anew.
        HPUTI1(w.vertexElement, 1, 1);
        HPUTI1(w.vertexElement, 2, 0);
    }
}

int32_t element_of(const Z2QWorkArea& w, Z2QTable table) {
    switch (table) {
        case Z2QTable::loops:
            return w.loopElement;
        case Z2QTable::edges:
            return w.edgeElement;
        case Z2QTable::vertices:
            return w.vertexElement;
        case Z2QTable::intersections:
            break;
    }
    return w.intersectionElement;
}

// The empty tables' last-record words, no objects, no error and the
// set-operation tolerances of a fresh start.
void reset_state(Z2QWorkArea& w) {
    // With these values the next append hands out the first record number again. The trace flags
    // and element numbers are left alone, so a reset keeps tracing as it was set.
    w.lastLoop = kNoLoop;
    w.lastEdge = kNoEdge;
    w.lastVertex = kNoVertex;
    w.lastIntersection = kNoIntersection;
    w.objectCount = 0;
    w.errorWord = 0;
    w.errorWord2 = 0;
    // The linear tolerance is the square root of the squared one; the two must change together.
    w.linearTolerance = 1e-8;
    w.squaredTolerance = 1e-16;
    w.nullHoleHead = 0;
    w.builder = {};
    w.cursor = {};
}

constexpr std::string_view kAreaTag = "Z2Q WORK AREA";

// Whether the area made earlier is still there: a restart of the memory-area
// manager forgets every area, and its number may since name another's.
bool area_still_ours(const Z2QWorkArea& w) {
    if (!w.initialised) return false;
    KestroUsage usage;
    HUSAGE(w.area, usage);
    if (usage.live_elements == 0) return false;
    std::array<char, kKestroTagLength> tag{};
    HQATAG(w.area, tag);
    // The tag is read back at its full fixed length, so the expected text is padded with blanks
    // before the comparison.
    std::string padded(kAreaTag);
    padded.resize(kKestroTagLength, ' ');
    if (std::string_view(tag.data(), tag.size()) != padded) return false;
    return HQEXST(w.loopElement) && HQEXST(w.edgeElement) && HQEXST(w.vertexElement) &&
           HQEXST(w.intersectionElement);
}

void set_length(int32_t element, int32_t words) {
    if (element != 0) HLENIR(element, words);
}

}  // namespace

void ERHP2D(int32_t /*routine*/, int32_t error, std::string_view message) {
    Z2QLine line;
    line << "KESTRO error " << error << " in 2d Set Operation:" << message;
    line.write();
    Z2QWorkArea& w = z2q_work_area();
    // This is how a refused request becomes visible to the code that made it:
    // z2q_remove_top_object tests errorWord after each cut.
    w.errorWord = error;
    w.errorWord2 = error;
}

void INIGM2() {
    const Z2QFrame frame("INIGM2");
    Z2QWorkArea& w = z2q_work_area();
    if (area_still_ours(w)) {
        RSTGM2();
        return;
    }
    // Cleared first, so that a failure to get an area leaves the work area marked as not ready.
    w.initialised = false;
    HCRTAR(" ", w.area);
    if (w.area == 0) return;
    HTAGAR(w.area, kAreaTag);
    // The handler is registered before the tables are created, so that errors during creation
    // reach it too.
    HPLGER(w.area, ERHP2D);
    create_tables(w);
    w.initialised = true;
    reset_state(w);
    double scale = 1.0;
    INIG2D(scale);
    UPLC2D();
}

void FIN2D() {
    const Z2QFrame frame("FIN2D");
    Z2QWorkArea& w = z2q_work_area();
    if (!w.initialised) return;
    // Zeroed element numbers make UPLC2D below set empty spans, so none still points into deleted
    // storage. A second call returns at the test above.
    for (int32_t* element : {&w.loopElement, &w.edgeElement, &w.vertexElement, &w.intersectionElement}) {
        if (*element != 0) HDLTEL(*element);
        *element = 0;
    }
    w.initialised = false;
    UPLC2D();
}

// The other three tables keep their records; numbers of old intersections no longer name anything.
void z2q_empty_intersections() {
    Z2QWorkArea& w = z2q_work_area();
    set_length(w.intersectionElement, 1);
    w.lastIntersection = kNoIntersection;
    UPLC2D();
}

void RSTGM2() {
    const Z2QFrame frame("RSTGM2");
    Z2QWorkArea& w = z2q_work_area();
    if (w.trace.general > 0) z2q_write_line("rstgm2");
    if (!w.initialised) return;
    set_length(w.loopElement, 1);
    set_length(w.edgeElement, 1);
    set_length(w.intersectionElement, 1);
    set_length(w.vertexElement, kVertexHeadWords);
    reset_state(w);
    UPLC2D();
}

namespace {

std::span<int32_t>& words_of(Z2QWorkArea& w, Z2QTable table) {
    switch (table) {
        case Z2QTable::loops:
            return w.loopWords;
        case Z2QTable::edges:
            return w.edgeWords;
        case Z2QTable::vertices:
            return w.vertexWords;
        case Z2QTable::intersections:
            break;
    }
    return w.intersectionWords;
}

// The direct access to one table, after its element changed size.
void refresh(Z2QWorkArea& w, Z2QTable table) {
    const int32_t element = element_of(w, table);
    words_of(w, table) = element != 0 ? HQIXIR(element) : std::span<int32_t>();
}

}  // namespace

// Has to follow every length change made outside z2q_append. References and spans taken from a
// table before the change must not be used after it.
void UPLC2D() {
    Z2QWorkArea& w = z2q_work_area();
    for (Z2QTable table : {Z2QTable::loops, Z2QTable::edges, Z2QTable::vertices, Z2QTable::intersections})
        refresh(w, table);
}

int32_t z2q_table_words(Z2QTable table) {
    const int32_t element = element_of(z2q_work_area(), table);
    return element != 0 ? HQLNIR(element) : 0;
}

// Adds count records in a row and returns the number of the first, or 0 if the table does not
// exist, count is not positive or the element did not grow. Record numbers advance by the record
// size, so the second record is at first + size. The generation goes up before the attempt, even
// if the attempt then fails.
int32_t z2q_append(Z2QTable table, int32_t count) {
    Z2QWorkArea& w = z2q_work_area();
    const int32_t element = element_of(w, table);
    if (element == 0 || count <= 0) return 0;
    ++w.generation;
    int32_t* last = &w.lastIntersection;
    int32_t size = kIntersectionSize;
    int32_t words_per_record = kIntersectionSize;
    switch (table) {
        case Z2QTable::loops:
            last = &w.lastLoop;
            size = words_per_record = kLoopSize;
            break;
        case Z2QTable::edges:
            last = &w.lastEdge;
            size = words_per_record = kEdgeSize;
            break;
        case Z2QTable::vertices:
            last = &w.lastVertex;
            // Vertex numbers count reals while the element counts 32-bit words, hence twice as
            // many words as numbers.
            size = kVertexSize;
            words_per_record = 2 * kVertexSize;  // two 64-bit reals
            break;
        case Z2QTable::intersections:
            break;
    }
    // Only this table's element changes size, so only its access is re-derived.
    const std::size_t before = words_of(w, table).size();
    HEXTIR(element, 0, count * words_per_record);
    refresh(w, table);
    // Success is judged by the new length alone. On a mismatch the last-record word stays put, so
    // no record is handed out.
    if (words_of(w, table).size() != before + static_cast<std::size_t>(count * words_per_record)) return 0;
    const int32_t first = *last + size;
    *last += size * count;
    return first;
}

int32_t z2q_new_loop() {
    const int32_t loop = z2q_append(Z2QTable::loops, 1);
    if (loop == 0) return 0;
    loop_word(loop, LoopField::nextLoop) = 0;
    // A negative word points back at the loop itself: an empty loop is a ring with no sides in it.
    loop_word(loop, LoopField::firstSide) = -loop;
    loop_word(loop, LoopField::lastSide) = -loop;
    loop_word(loop, LoopField::hole) = 0;
    loop_word(loop, LoopField::flags) = 0;
    return loop;
}

int32_t z2q_new_edge(int32_t centre) {
    const int32_t edge = z2q_append(Z2QTable::edges, 1);
    if (edge == 0) return 0;
    edge_word(edge, EdgeField::centre) = centre;
    // As with a new loop, the negative number closes the empty list on its owner. The edge's other
    // words are left for the caller to fill.
    edge_word(edge, EdgeField::linkHead) = -edge;
    return edge;
}

int32_t z2q_new_vertex(double x, double y) {
    const int32_t vertex = z2q_append(Z2QTable::vertices, 1);
    if (vertex == 0) return 0;
    set_vertex(vertex, x, y);
    // The tolerance follows the coordinates, and only for a vertex that was really stored.
    z2q_grow_tolerance(x, y);
    return vertex;
}

void z2q_grow_tolerance(double x, double y) {
    Z2QWorkArea& w = z2q_work_area();
    // The tolerance grows with the distance from the origin and never shrinks here; reset_state
    // brings it back down. For (3000, 4000) q is 5e-9, giving a linear tolerance of about 7.1e-5.
    // Coordinates whose squares overflow, or that are not numbers, are ignored.
    const double q = 2.0 * 1e-16 * (x * x + y * y);
    if (!std::isfinite(q)) return;
    if (q > w.squaredTolerance) {
        w.squaredTolerance = q;
        w.linearTolerance = std::sqrt(q);
    }
}

void z2q_remove_top_object() {
    Z2QWorkArea& w = z2q_work_area();
    if (w.objectCount <= 0) return;
    const ObjectEntry& top = w.objects[static_cast<std::size_t>(w.objectCount - 1)];
    ++w.generation;
    // The top object's records are the last in their tables, so cutting before its first ones
    // removes exactly that object. The three cuts run in order and stop at the first error. For
    // vertices, a last number of 3 keeps 2 * 3 + 4 = 10 words.
    w.lastLoop = top.firstLoop - kLoopSize;
    w.lastVertex = top.firstVertex - kVertexSize;
    w.lastEdge = top.firstEdge - kEdgeSize;
    // A cut the memory area refuses leaves the object stacked.
    const bool cut = (set_length(w.loopElement, w.lastLoop + kLoopSize), w.errorWord == 0) &&
                     (set_length(w.edgeElement, w.lastEdge + kEdgeSize), w.errorWord == 0) &&
                     (set_length(w.vertexElement, 2 * w.lastVertex + 4), w.errorWord == 0);
    if (cut) --w.objectCount;
    UPLC2D();
}

}  // namespace krv
