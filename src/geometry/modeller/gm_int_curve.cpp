#include "geometry/modeller/gm_int_curve.h"

#include <algorithm>
#include <cstdint>
#include <ostream>

#include "geometry/modeller/gm_axis_sort.h"
#include "geometry/modeller/gm_messages.h"
#include "geometry/modeller/gm_output_streams.h"

namespace {
constexpr const char* kSource = "GM_IntCurve";
}

int32_t GM_IntCurve::add(const GM_IntPoint& point) {
    points_.push_back(std::make_unique<GM_IntPoint>(point));
    return count() - 1;
}

void GM_IntCurve::link(int32_t fa, int32_t fb) {
    std::vector<int32_t> p;
    std::vector<int32_t> q;
    for (int32_t i = 0; i < count(); ++i) {
        const GM_IntPoint& point = *points_[static_cast<std::size_t>(i)];
        if (point.secondFacetA == fa && point.secondFacetB == fb) p.push_back(i);
        if (point.firstFacetA == fa && point.firstFacetB == fb) q.push_back(i);
    }
    linkLists(p, q);
}

// An operand that is not closed can leave a facet pair more often than it
// enters it: only as many pairs as the shorter list holds are linked.
void GM_IntCurve::linkLists(std::vector<int32_t>& p, std::vector<int32_t>& q) {
    if (p.size() != q.size()) gm_internal_fault(kSource, 322);
    const std::size_t n = std::min(p.size(), q.size());
    p.resize(n);
    q.resize(n);
    if (n > 1) {
        const auto position_of = [this](int32_t i) -> const D3_Point& { return point(i).position; };
        const int axis = gm_pairing_axis(p, q, position_of);
        gm_sort_along_axis(p, axis, position_of);
        gm_sort_along_axis(q, axis, position_of);
    }
    for (std::size_t k = 0; k < n; ++k) {
        points_[static_cast<std::size_t>(p[k])]->next = q[k];
        points_[static_cast<std::size_t>(q[k])]->previous = p[k];
    }
}

void GM_IntCurve::reorder() {
    const int32_t n = count();
    int32_t l = -1;
    bool searching = true;
    bool following = false;
    const auto opens_chain = [this](int32_t i) {
        return point(i).firstFacetA == -1 || point(i).firstFacetB == -1;
    };
    for (int32_t k = 0; k < n; ++k) {
        if (searching && !following) {
            for (++l; l < n && !opens_chain(l); ++l) {
            }
            if (l < n)
                swap(k, l);
            else
                searching = false;
        }
        const int32_t j = point(k).next;
        following = j > k;
        if (following) swap(k + 1, j);
    }
}

void GM_IntCurve::swap(int32_t i, int32_t j) {
    GM_IntPoint& p = *points_[static_cast<std::size_t>(j)];
    GM_IntPoint& q = *points_[static_cast<std::size_t>(i)];
    if (p.next != -1) points_[static_cast<std::size_t>(p.next)]->previous = i;
    if (q.next != -1) points_[static_cast<std::size_t>(q.next)]->previous = j;
    std::swap(points_[static_cast<std::size_t>(i)], points_[static_cast<std::size_t>(j)]);
    if (p.previous != -1) points_[static_cast<std::size_t>(p.previous)]->next = i;
    if (q.previous != -1) points_[static_cast<std::size_t>(q.previous)]->next = j;
}

void GM_IntCurve::printOn(std::ostream& os) const {
    os << "GM_IntCurve[\n";
    for (int32_t i = 0; i < count(); ++i) os << "   " << i << ": " << point(i) << "\n";
    os << "]\n";
}

void GM_IntCurve::print() const { printOn(gm_standard_output()); }

std::size_t GM_IntCurve::memoryUsage() const { return 4 * points_.capacity() + 64 * points_.size(); }

std::ostream& operator<<(std::ostream& os, const GM_IntCurve& curve) {
    curve.printOn(os);
    return os;
}
