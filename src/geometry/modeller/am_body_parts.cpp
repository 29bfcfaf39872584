#include <algorithm>

#include "geometry/modeller/am_body.h"
#include "geometry/modeller/gm_messages.h"

AM_Vertex::AM_Vertex(AM_Body* body, int32_t index, const D3_Point& point)
    : point_(point), body_(body), index_(index) {
    coEdges_.reserve(4);
}

int64_t AM_Vertex::memoryUsage() const {
    return static_cast<int64_t>(sizeof(AM_Vertex) + coEdges_.capacity() * sizeof(AM_CoEdge*));
}

AM_CoEdge* AM_CoEdge::partner() const { return sense_ ? edge_->coEdgeB() : edge_->coEdgeA(); }

void AM_CoEdge::linkInto(AM_Loop* loop) {
    if (loop == nullptr || next_ != nullptr || previous_ != nullptr || loop_ != nullptr) {
        gm_internal_fault("AM_CoEdge", 125);
        return;
    }
    AM_CoEdge* first = loop->firstCoEdge();
    if (first == nullptr) {
        gm_internal_fault("AM_CoEdge", 130);
        return;
    }
    loop_ = loop;
    if (first == this) {
        next_ = this;
        previous_ = this;
        return;
    }
    AM_CoEdge* last = first->previous_;
    if (last == nullptr) {
        // The first co-edge stands in no circle (it was linked elsewhere or
        // not at all): the new one starts a circle of its own behind it.
        last = first;
    }
    previous_ = last;
    next_ = first;
    last->next_ = this;
    first->previous_ = this;
}

const D3_Vector& AM_CoEdge::startNormal() {
    std::vector<AM_CoEdge*> fan;
    return startNormal(fan);
}

const D3_Vector& AM_CoEdge::startNormal(std::vector<AM_CoEdge*>& fan) {
    if (startNormal_.isZero()) computeStartNormal(fan);
    return startNormal_;
}

namespace {

// A co-edge in no loop has no face: the border of an open sheet, or a side
// that no region used. The fan ends there as it does at a visible edge.
bool in_face(const AM_CoEdge* c) { return c->loop() != nullptr && c->loop()->face() != nullptr; }

bool in_fan(const std::vector<AM_CoEdge*>& fan, const AM_CoEdge* c) {
    return std::find(fan.begin(), fan.end(), c) != fan.end();
}

}  // namespace

void AM_CoEdge::computeStartNormal(std::vector<AM_CoEdge*>& fan) {
    // The co-edges that start at this vertex and meet across invisible edges;
    // one already in the fan ends a walk, so a circle the links of a
    // damaged structure may form is never walked for ever.
    fan.assign(1, this);
    bool closed = false;
    for (AM_CoEdge* current = this;;) {
        AM_CoEdge* before = current->previous_;
        if (before == nullptr) {
            gm_internal_fault("AM_CoEdge", 70);
            break;
        }
        if (before->edge_->visible()) break;
        AM_CoEdge* reached = before->partner();
        if (reached == this) {
            closed = true;
            break;
        }
        if (!in_face(reached) || in_fan(fan, reached)) break;
        fan.push_back(reached);
        current = reached;
    }
    if (!closed) {
        for (AM_CoEdge* current = this; !current->edge_->visible();) {
            AM_CoEdge* across = current->partner();
            if (!in_face(across)) break;
            AM_CoEdge* reached = across->next_;
            if (reached == nullptr) {
                gm_internal_fault("AM_CoEdge", 83);
                break;
            }
            if (in_fan(fan, reached)) break;
            fan.push_back(reached);
            current = reached;
        }
    }

    if (fan.size() == 1) {
        if (in_face(this)) startNormal_ = loop_->face()->plane().normal();
        return;
    }
    D3_Vector sum;
    for (const AM_CoEdge* c : fan) {
        if (in_face(c)) sum += c->loop_->face()->plane().normal();
    }
    const D3_Vector normal = sum.isZero() ? D3_Vector(1, 0, 0) : sum.unit();
    for (AM_CoEdge* c : fan) c->startNormal_ = normal;
}

AM_Edge::AM_Edge(AM_Body* body, AM_Vertex* start, AM_Vertex* end, bool visible)
    : a_(this, start, true),
      b_(this, end, false),
      visible_(visible),
      body_(body) {
    start->addCoEdge(&a_);
    end->addCoEdge(&b_);
}

int32_t AM_Edge::index() const { return body_->indexOf(this); }

int64_t AM_Edge::memoryUsage() const { return static_cast<int64_t>(sizeof(AM_Edge)); }

int32_t AM_Loop::index() const { return face_->indexOf(this); }

AM_Face::AM_Face(AM_Body* body, const D3_Plane& plane, int32_t label, AM_Surface* surface)
    : plane_(plane), label_(label), surface_(surface), body_(body) {
    loops_.reserve(4);
}

AM_Loop& AM_Face::addLoop(int32_t coEdgeCount) {
    loops_.push_back(std::make_unique<AM_Loop>(this, coEdgeCount));
    return *loops_.back();
}

int32_t AM_Face::index() const { return body_->indexOf(this); }

int32_t AM_Face::indexOf(const AM_Loop* loop) const {
    for (std::size_t i = 0; i < loops_.size(); ++i) {
        if (loops_[i].get() == loop) return static_cast<int32_t>(i);
    }
    return -1;
}

int64_t AM_Face::memoryUsage() const {
    return static_cast<int64_t>(sizeof(AM_Face) + loops_.capacity() * sizeof(AM_Loop*) +
                                loops_.size() * sizeof(AM_Loop));
}

int32_t AM_Surface::index() const { return body_->indexOf(this); }

int64_t AM_Surface::memoryUsage() const {
    return static_cast<int64_t>(sizeof(AM_Surface) + faces_.capacity() * sizeof(AM_Face*));
}
