#pragma once
// The one work area of the 2D set-operation library: four tables of
// fixed-size records (loops, edges, vertices, intersections) held as elements
// of the library's own memory area, the object stack, the tolerances, the
// error word and the trace flags.
//
// Records are named by the index of their first word within their table,
// counting from 1, and link to each other only by those numbers, so a table
// may move whenever it grows. Every read and write of a record goes through
// the checked accessors below: a number that names no record of its table
// sets errorWord to -15 and touches nothing of the table.
// Implemented in z2q_work_area.cpp, z2q_tables.cpp.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

namespace krv {

// Record sizes in words (a vertex in reals) and the empty tables' last-record words.
inline constexpr int32_t kLoopSize = 5;
inline constexpr int32_t kEdgeSize = 10;
inline constexpr int32_t kIntersectionSize = 5;
inline constexpr int32_t kVertexSize = 2;
inline constexpr int32_t kNoLoop = -4;
inline constexpr int32_t kNoEdge = -9;
inline constexpr int32_t kNoIntersection = -4;
inline constexpr int32_t kNoVertex = -1;
inline constexpr int32_t kMaxObjects = 50;
// The vertex table's first word marks it and its second is the pad that keeps
// the reals after it on an 8-byte boundary of the element's storage.
inline constexpr int32_t kVertexHeadWords = 2;
// The owner of holes that no outer loop encloses.
inline constexpr int32_t kFakeOuter = -1000000;
// The set-operation steps' code for a broken link or a record number out of range.
inline constexpr int32_t kZ2QBadLink = -15;
inline constexpr int32_t kZ2QLinkCycle = -16;

// Word offsets of the records' fields.
enum class LoopField : int32_t { nextLoop = 0, firstSide = 1, lastSide = 2, hole = 3, flags = 4 };
enum class EdgeField : int32_t { centre = 0, linkHead = 1 };
enum class SideField : int32_t { vertex = 0, next = 1, previous = 2, flags = 3 };
enum class IntersectionField : int32_t { vertex1 = 0, vertex2 = 1, flags = 2, next1 = 3, next2 = 4 };

// Flag bits of sides, loops and intersection records.
inline constexpr int32_t kLoopHole = 1;
inline constexpr int32_t kLoopNullHole = 2;
inline constexpr int32_t kInA = 0x100;
inline constexpr int32_t kInB = 0x200;
inline constexpr int32_t kChanged = 0x400;
inline constexpr int32_t kDeleted = 0x8000;

// Side numbering: side 1 of edge e is e + 2, side 2 is e + 6.
constexpr int32_t side1_of(int32_t edge) { return edge + 2; }
constexpr int32_t side2_of(int32_t edge) { return edge + 6; }
constexpr int32_t edge_of_side(int32_t side) { return side / 10 * 10 + 1; }
constexpr int32_t twin_of(int32_t side) { return side % 10 == 3 ? side + 4 : side - 4; }
// A link value names slot next1 (m mod 5 = 4) or next2 of an intersection record.
constexpr int32_t record_of_link(int32_t link) { return (link - 1) / 5 * 5 + 1; }
constexpr bool link_is_first_edge(int32_t link) { return link % 5 == 4; }

// The record numbers with which a stacked object begins in each table.
struct ObjectEntry {
    int32_t firstLoop = 0;
    int32_t firstVertex = 0;
    int32_t firstEdge = 0;
};

// The state of the k-curve being built.
struct KCurveBuilder {
    double firstX = 0.0, firstY = 0.0;
    double previousX = 0.0, previousY = 0.0;
    double previousBulge = 0.0;
    int32_t previousEndVertex = 0;
    bool firstPointPending = false;
};

// The state of the object being read back. readState 0: no object opened
// since the tables last changed.
struct ReadCursor {
    int32_t firstLoop = 0, lastLoop = 0;
    int32_t outerLoop = 0, hole = 0, side = 0;
    int32_t readState = 0;
    int32_t spanPosition = 0;
    int32_t spansRead = 0;  // of the curve being read
    double startX = 0.0, startY = 0.0;
    // The tables' generation when the object was opened.
    uint32_t generation = 0;
};

// The trace flags, all 0 at start-up; only the trace-flag command changes them.
struct Z2QTraceFlags {
    int32_t general = 0;
    int32_t triggerCycle = 0;
    int32_t triggerLevel = 0;
    int32_t cycleCount = 0;
    int32_t assertionLevel = 0;
    int32_t hookLevel = 0;
    int32_t monitoring = 0;
    int32_t dataStructureLevel = 0;
    int32_t kcurveLevel = 0;
};

// The geometry of one edge as the intersection routines see it: its start and
// finish and, for an arc, the radius and centre of its circle.
struct EdgeSpan {
    double startX = 0.0, startY = 0.0;
    double finishX = 0.0, finishY = 0.0;
    double radius = 0.0;
    double centreX = 0.0, centreY = 0.0;
};

// The pair of edges being intersected: edge 1, loaded once for all its partners, and edge 2.
struct Z2QPairRegisters {
    int32_t edgeOne = 0;
    int32_t edgeOneCentre = 0;
    EdgeSpan spanOne;
    int32_t edgeTwo = 0;
    EdgeSpan spanTwo;
};

enum class Z2QTable { loops, edges, vertices, intersections };

struct Z2QWorkArea {
    bool initialised = false;
    int32_t area = 0;  // the memory area of the tables
    int32_t loopElement = 0, edgeElement = 0, vertexElement = 0, intersectionElement = 0;
    // Direct access to the four elements' words, re-derived by UPLC2D after every size change.
    std::span<int32_t> loopWords, edgeWords, vertexWords, intersectionWords;

    int32_t lastLoop = kNoLoop;
    int32_t lastEdge = kNoEdge;
    int32_t lastVertex = kNoVertex;
    int32_t lastIntersection = kNoIntersection;

    int32_t errorWord = 0;
    // The copy of a memory-area error that the geometry utilities also use for their own faults.
    int32_t errorWord2 = 0;
    int32_t objectCount = 0;
    std::array<ObjectEntry, kMaxObjects> objects{};

    double linearTolerance = 1e-8;
    double squaredTolerance = 1e-16;
    double geometryTolerance = 1e-8;
    double geometryToleranceSquared = 1e-16;
    int32_t nullHoleHead = 0;

    KCurveBuilder builder;
    ReadCursor cursor;
    Z2QTraceFlags trace;
    Z2QPairRegisters pair;
    // The general trace level that a triggered set operation replaced.
    int32_t untriggeredGeneral = 0;
    // Counts the changes of the tables' contents that leave a read cursor
    // stale: appends, removals and operations.
    uint32_t generation = 0;

    // What a refused record access hands out in place of a table word.
    int32_t refusedWord = 0;
};
// The one work area, a shared record of the process, constant-initialised so
// that reaching it costs nothing.
inline constinit Z2QWorkArea z2q_work_area_record{};
inline Z2QWorkArea& z2q_work_area() { return z2q_work_area_record; }

// ---- Life of the work area -------------------------------------------------

// Creates the area, plugs ERHP2D, creates the four table elements and sets the
// initial values; a second call only resets the tables.
void INIGM2();
// Every table back to its initial length and last-record word, no objects,
// errorWord 0, set-operation tolerances 1e-8 and 1e-16. The geometry
// tolerances and the trace flags are kept.
void RSTGM2();
// Deletes the four table elements; the work area is made anew by INIGM2.
void FIN2D();
// The intersection table back to its empty length.
void z2q_empty_intersections();
// The work area's memory-area error handler: reports the error and keeps its
// number in errorWord, so that the failing memory routine returns.
void ERHP2D(int32_t routine, int32_t error, std::string_view message);

// ---- Tables -----------------------------------------------------------------

// Re-derives the direct access to the four tables.
void UPLC2D();
// Appends count records to the table; answers the first new record number, or
// 0 when the memory area refused (errorWord then holds its error).
int32_t z2q_append(Z2QTable table, int32_t count);
// A new loop (no side, no hole, no flags); 0 when refused.
int32_t z2q_new_loop();
// A new edge with its centre and its empty intersection chain; the sides are zero.
int32_t z2q_new_edge(int32_t centre);
// A new vertex; the tolerances grow with it. 0 when refused.
int32_t z2q_new_vertex(double x, double y);
// The table's word count (the element's), 0 when it does not exist.
int32_t z2q_table_words(Z2QTable table);

// Grows the set-operation tolerances for a point: q = 2e-16 (x^2 + y^2); a q
// that is not finite is ignored.
void z2q_grow_tolerance(double x, double y);
// Cuts the tables back to before the top object and unstacks it.
void z2q_remove_top_object();

// Chain walks stop after as many steps as the table has records, so that a
// link cycle left by a fault cannot hang the module: sides ((lastEdge + 9) / 5)
// and intersection links (twice the records).
int32_t z2q_side_walk_limit();
int32_t z2q_link_walk_limit();

// What a refused access hands out: a word of the work area, zeroed, with
// errorWord set to -15.
int32_t& z2q_refused_word();

namespace z2q_detail {
inline bool in_table(int32_t record, int32_t last, int32_t size, std::size_t words) {
    return record >= 1 && record <= last && (record - 1) % size == 0 &&
           static_cast<std::size_t>(record) + static_cast<std::size_t>(size) <= words;
}
// The word index of real number `real` (1-based) in the vertex element.
inline std::size_t vertex_word_index(int32_t real) {
    return static_cast<std::size_t>(kVertexHeadWords) + 2 * static_cast<std::size_t>(real - 1);
}
inline double read_real(int32_t real) {
    double value = 0.0;
    std::memcpy(&value, z2q_work_area().vertexWords.data() + vertex_word_index(real), sizeof value);
    return value;
}
}  // namespace z2q_detail

// The checked accessors, inline because they run in the innermost loops.
// True when the number names a record of the table (for the edge table an
// edge; sides are checked through their edge).
inline bool z2q_is_loop(int32_t loop) {
    const Z2QWorkArea& w = z2q_work_area();
    return z2q_detail::in_table(loop, w.lastLoop, kLoopSize, w.loopWords.size());
}
inline bool z2q_is_edge(int32_t edge) {
    const Z2QWorkArea& w = z2q_work_area();
    return z2q_detail::in_table(edge, w.lastEdge, kEdgeSize, w.edgeWords.size());
}
inline bool z2q_is_side(int32_t side) {
    return (side % 10 == 3 || side % 10 == 7) && z2q_is_edge(edge_of_side(side));
}
inline bool z2q_is_vertex(int32_t vertex) {
    const Z2QWorkArea& w = z2q_work_area();
    return vertex >= 1 && vertex <= w.lastVertex && vertex % 2 == 1 &&
           z2q_detail::vertex_word_index(vertex + 1) + 2 <= w.vertexWords.size();
}
inline bool z2q_is_intersection(int32_t record) {
    const Z2QWorkArea& w = z2q_work_area();
    return z2q_detail::in_table(record, w.lastIntersection, kIntersectionSize, w.intersectionWords.size());
}

inline int32_t& loop_word(int32_t loop, LoopField field) {
    if (!z2q_is_loop(loop)) [[unlikely]] return z2q_refused_word();
    return z2q_work_area().loopWords[static_cast<std::size_t>(loop + static_cast<int32_t>(field))];
}
inline int32_t& edge_word(int32_t edge, EdgeField field) {
    if (!z2q_is_edge(edge)) [[unlikely]] return z2q_refused_word();
    return z2q_work_area().edgeWords[static_cast<std::size_t>(edge + static_cast<int32_t>(field))];
}
inline int32_t& side_word(int32_t side, SideField field) {
    if (!z2q_is_side(side)) [[unlikely]] return z2q_refused_word();
    return z2q_work_area().edgeWords[static_cast<std::size_t>(side + static_cast<int32_t>(field))];
}
inline int32_t& intersection_word(int32_t record, IntersectionField field) {
    if (!z2q_is_intersection(record)) [[unlikely]] return z2q_refused_word();
    return z2q_work_area().intersectionWords[static_cast<std::size_t>(record + static_cast<int32_t>(field))];
}
inline double vertex_x(int32_t vertex) {
    if (!z2q_is_vertex(vertex)) [[unlikely]] {
        z2q_refused_word();
        return 0.0;
    }
    return z2q_detail::read_real(vertex);
}
inline double vertex_y(int32_t vertex) {
    if (!z2q_is_vertex(vertex)) [[unlikely]] {
        z2q_refused_word();
        return 0.0;
    }
    return z2q_detail::read_real(vertex + 1);
}
void set_vertex(int32_t vertex, double x, double y);

}  // namespace krv
