#pragma once
// The parts of a boundary body (am_body.h): vertices, edges with their two
// directed co-edges, faces with their loops of co-edges, and the surfaces
// that group faces. The body owns every part; parts point at one another
// without owning. Each part also prints a one-line header naming its place
// ("AM_Edge 3 of AM_Body") and its full form, which the body's printout
// strings together.
//
// Implemented in am_body_parts.cpp (links, indices, start normals) and
// am_body_print.cpp.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

#include "geometry/values/d3_plane.h"
#include "geometry/values/d3_point_vector.h"

class AM_Body;
class AM_CoEdge;
class AM_Edge;
class AM_Face;
class AM_Loop;

class AM_Vertex {
public:
    // index: the vertex's place in the body's list.
    AM_Vertex(AM_Body* body, int32_t index, const D3_Point& point);
    AM_Vertex(const AM_Vertex&) = delete;
    AM_Vertex& operator=(const AM_Vertex&) = delete;

    const D3_Point& point() const { return point_; }
    void setPoint(const D3_Point& point) { point_ = point; }
    // The co-edges starting here, in the order their edges were built.
    int32_t numberOfCoEdges() const { return static_cast<int32_t>(coEdges_.size()); }
    AM_CoEdge* coEdge(int32_t i) const { return coEdges_[static_cast<std::size_t>(i)]; }
    void addCoEdge(AM_CoEdge* coEdge) { coEdges_.push_back(coEdge); }
    AM_Body* body() const { return body_; }
    // The place in the body's vertex list.
    int32_t index() const { return index_; }

    void printHeader(std::ostream& os) const;
    void printOn(std::ostream& os) const;
    int64_t memoryUsage() const;

private:
    D3_Point point_;
    std::vector<AM_CoEdge*> coEdges_;
    AM_Body* body_;
    int32_t index_;
};

class AM_CoEdge {
public:
    AM_CoEdge(AM_Edge* edge, AM_Vertex* start, bool sense) : start_(start), sense_(sense), edge_(edge) {}
    AM_CoEdge(const AM_CoEdge&) = delete;
    AM_CoEdge& operator=(const AM_CoEdge&) = delete;

    AM_Vertex* start() const { return start_; }
    AM_CoEdge* next() const { return next_; }
    AM_CoEdge* previous() const { return previous_; }
    AM_Loop* loop() const { return loop_; }
    AM_Edge* edge() const { return edge_; }
    // True for the edge's co-edge A, which runs from the edge's start.
    bool sense() const { return sense_; }
    // The edge's other co-edge.
    AM_CoEdge* partner() const;
    // The shading normal at the start, computed on first request: the face's
    // own normal, or the mean of the faces around the start that meet across
    // invisible edges. Zero while the co-edge belongs to no face.
    const D3_Vector& startNormal();
    // The same, with the caller's room for the fan of co-edges, kept from
    // one request to the next.
    const D3_Vector& startNormal(std::vector<AM_CoEdge*>& fan);
    // The normal as it stands, without computing it.
    const D3_Vector& storedStartNormal() const { return startNormal_; }

    // Puts the co-edge at the end of the loop's circle, in front of its first
    // co-edge. A co-edge already linked, or no loop, or a loop without its
    // first co-edge is an internal fault and changes nothing.
    void linkInto(AM_Loop* loop);

    void printHeader(std::ostream& os) const;
    void printOn(std::ostream& os);

private:
    void computeStartNormal(std::vector<AM_CoEdge*>& fan);

    D3_Vector startNormal_;
    AM_Vertex* start_;
    AM_CoEdge* next_ = nullptr;
    AM_CoEdge* previous_ = nullptr;
    AM_Loop* loop_ = nullptr;
    bool sense_;
    AM_Edge* edge_;
};

class AM_Edge {
public:
    // Co-edge A from start, co-edge B from end; each is listed at its vertex.
    AM_Edge(AM_Body* body, AM_Vertex* start, AM_Vertex* end, bool visible);
    AM_Edge(const AM_Edge&) = delete;
    AM_Edge& operator=(const AM_Edge&) = delete;

    AM_CoEdge* coEdgeA() { return &a_; }
    AM_CoEdge* coEdgeB() { return &b_; }
    const AM_CoEdge* coEdgeA() const { return &a_; }
    const AM_CoEdge* coEdgeB() const { return &b_; }
    bool visible() const { return visible_; }
    AM_Body* body() const { return body_; }
    int32_t index() const;

    void printHeader(std::ostream& os) const;
    void printOn(std::ostream& os);
    int64_t memoryUsage() const;

private:
    AM_CoEdge a_;
    AM_CoEdge b_;
    bool visible_;
    AM_Body* body_;
};

class AM_Loop {
public:
    AM_Loop(AM_Face* face, int32_t coEdgeCount) : face_(face), coEdgeCount_(coEdgeCount) {}
    AM_Loop(const AM_Loop&) = delete;
    AM_Loop& operator=(const AM_Loop&) = delete;

    // None when not even the first side of the polygon was found.
    AM_CoEdge* firstCoEdge() const { return firstCoEdge_; }
    void setFirstCoEdge(AM_CoEdge* coEdge) { firstCoEdge_ = coEdge; }
    AM_Face* face() const { return face_; }
    // The corners of the polygon the loop was made from.
    int32_t coEdgeCount() const { return coEdgeCount_; }
    int32_t index() const;

    void printHeader(std::ostream& os) const;
    void printOn(std::ostream& os) const;

private:
    AM_CoEdge* firstCoEdge_ = nullptr;
    AM_Face* face_;
    int32_t coEdgeCount_;
};

class AM_Surface;

class AM_Face {
public:
    AM_Face(AM_Body* body, const D3_Plane& plane, int32_t label, AM_Surface* surface);
    AM_Face(const AM_Face&) = delete;
    AM_Face& operator=(const AM_Face&) = delete;

    const D3_Plane& plane() const { return plane_; }
    void setPlane(const D3_Plane& plane) { plane_ = plane; }
    int32_t label() const { return label_; }
    // The outer boundary first, then the holes.
    int32_t numberOfLoops() const { return static_cast<int32_t>(loops_.size()); }
    AM_Loop* loop(int32_t i) const { return loops_[static_cast<std::size_t>(i)].get(); }
    AM_Loop& addLoop(int32_t coEdgeCount);
    AM_Surface* surface() const { return surface_; }
    AM_Body* body() const { return body_; }
    int32_t index() const;
    int32_t indexOf(const AM_Loop* loop) const;

    void printHeader(std::ostream& os) const;
    void printOn(std::ostream& os) const;
    int64_t memoryUsage() const;

private:
    D3_Plane plane_;
    int32_t label_;
    std::vector<std::unique_ptr<AM_Loop>> loops_;
    AM_Surface* surface_;
    AM_Body* body_;
};

class AM_Surface {
public:
    AM_Surface(AM_Body* body, int32_t type, const D3_Point& point, const D3_Vector& direction)
        : type_(type), point_(point), direction_(direction), body_(body) {}
    AM_Surface(const AM_Surface&) = delete;
    AM_Surface& operator=(const AM_Surface&) = delete;

    // 1 flat, 2 cylindrical, 999 unknown (gm_surface.h).
    int32_t type() const { return type_; }
    const D3_Point& point() const { return point_; }
    const D3_Vector& direction() const { return direction_; }
    void setPlacement(const D3_Point& point, const D3_Vector& direction) {
        point_ = point;
        direction_ = direction;
    }
    int32_t numberOfFaces() const { return static_cast<int32_t>(faces_.size()); }
    AM_Face* face(int32_t i) const { return faces_[static_cast<std::size_t>(i)]; }
    void addFace(AM_Face* face) { faces_.push_back(face); }
    AM_Body* body() const { return body_; }
    int32_t index() const;

    void printHeader(std::ostream& os) const;
    void printOn(std::ostream& os) const;
    int64_t memoryUsage() const;

private:
    int32_t type_;
    D3_Point point_;
    D3_Vector direction_;
    std::vector<AM_Face*> faces_;
    AM_Body* body_;
};
