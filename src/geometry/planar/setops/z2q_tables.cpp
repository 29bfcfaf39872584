// The checked route to the records: every table word the library reads or
// writes passes one of the range tests of z2q_work_area.h, so that a damaged
// link never reaches outside its table's element.
#include <cstring>

#include "geometry/planar/setops/z2q_work_area.h"

namespace krv {

int32_t& z2q_refused_word() {
    Z2QWorkArea& w = z2q_work_area();
    w.errorWord = kZ2QBadLink;
    w.refusedWord = 0;
    return w.refusedWord;
}

int32_t z2q_side_walk_limit() { return (z2q_work_area().lastEdge + 9) / 5; }

int32_t z2q_link_walk_limit() {
    return 2 * ((z2q_work_area().lastIntersection + kIntersectionSize - 1) / kIntersectionSize);
}

void set_vertex(int32_t vertex, double x, double y) {
    if (!z2q_is_vertex(vertex)) {
        z2q_refused_word();
        return;
    }
    int32_t* words = z2q_work_area().vertexWords.data();
    std::memcpy(words + z2q_detail::vertex_word_index(vertex), &x, sizeof x);
    std::memcpy(words + z2q_detail::vertex_word_index(vertex + 1), &y, sizeof y);
}

}  // namespace krv
