// The checked route to the records: every table word the library reads or
// writes passes one of these range tests, so a damaged link can never reach
// outside its table's element.
#include <cstring>

#include "geometry/planar/setops/z2q_work_area.h"

namespace krv {

namespace {


bool in_table(int32_t record, int32_t last, int32_t size, std::size_t words) {
    return record >= 1 && record <= last && (record - 1) % size == 0 &&
           static_cast<std::size_t>(record) + static_cast<std::size_t>(size) <= words;
}

int32_t& refused() {
    Z2QWorkArea& w = z2q_work_area();
    w.errorWord = kZ2QBadLink;
    w.refusedWord = 0;
    return w.refusedWord;
}

std::size_t vertex_word_index(int32_t real) {
    return static_cast<std::size_t>(kVertexHeadWords) + 2 * static_cast<std::size_t>(real - 1);
}

}  // namespace

bool z2q_is_loop(int32_t loop) {
    const Z2QWorkArea& w = z2q_work_area();
    return in_table(loop, w.lastLoop, kLoopSize, w.loopWords.size());
}

bool z2q_is_edge(int32_t edge) {
    const Z2QWorkArea& w = z2q_work_area();
    return in_table(edge, w.lastEdge, kEdgeSize, w.edgeWords.size());
}

bool z2q_is_side(int32_t side) {
    return (side % 10 == 3 || side % 10 == 7) && z2q_is_edge(edge_of_side(side));
}

bool z2q_is_vertex(int32_t vertex) {
    const Z2QWorkArea& w = z2q_work_area();
    return vertex >= 1 && vertex <= w.lastVertex && vertex % 2 == 1 &&
           vertex_word_index(vertex + 1) + 2 <= w.vertexWords.size();
}

bool z2q_is_intersection(int32_t record) {
    const Z2QWorkArea& w = z2q_work_area();
    return in_table(record, w.lastIntersection, kIntersectionSize, w.intersectionWords.size());
}

int32_t z2q_side_walk_limit() { return (z2q_work_area().lastEdge + 9) / 5; }

int32_t z2q_link_walk_limit() {
    return 2 * ((z2q_work_area().lastIntersection + kIntersectionSize - 1) / kIntersectionSize);
}

int32_t& loop_word(int32_t loop, LoopField field) {
    if (!z2q_is_loop(loop)) return refused();
    return z2q_work_area().loopWords[static_cast<std::size_t>(loop + static_cast<int32_t>(field))];
}

int32_t& edge_word(int32_t edge, EdgeField field) {
    if (!z2q_is_edge(edge)) return refused();
    return z2q_work_area().edgeWords[static_cast<std::size_t>(edge + static_cast<int32_t>(field))];
}

int32_t& side_word(int32_t side, SideField field) {
    if (!z2q_is_side(side)) return refused();
    return z2q_work_area().edgeWords[static_cast<std::size_t>(side + static_cast<int32_t>(field))];
}

int32_t& intersection_word(int32_t record, IntersectionField field) {
    if (!z2q_is_intersection(record)) return refused();
    return z2q_work_area().intersectionWords[static_cast<std::size_t>(record + static_cast<int32_t>(field))];
}

namespace {

double read_real(int32_t real) {
    double value = 0.0;
    std::memcpy(&value, z2q_work_area().vertexWords.data() + vertex_word_index(real), sizeof value);
    return value;
}

void write_real(int32_t real, double value) {
    std::memcpy(z2q_work_area().vertexWords.data() + vertex_word_index(real), &value, sizeof value);
}

}  // namespace

double vertex_x(int32_t vertex) {
    if (!z2q_is_vertex(vertex)) {
        refused();
        return 0.0;
    }
    return read_real(vertex);
}

double vertex_y(int32_t vertex) {
    if (!z2q_is_vertex(vertex)) {
        refused();
        return 0.0;
    }
    return read_real(vertex + 1);
}

void set_vertex(int32_t vertex, double x, double y) {
    if (!z2q_is_vertex(vertex)) {
        refused();
        return;
    }
    write_real(vertex, x);
    write_real(vertex + 1, y);
}

}  // namespace krv
