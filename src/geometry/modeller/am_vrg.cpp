#include "geometry/modeller/am_vrg.h"

#include <cstddef>
#include <ostream>
#include <unordered_map>

#include "geometry/modeller/am_body.h"
#include "geometry/modeller/gm_messages.h"

namespace {

// Three co-ordinates compared exactly. Adding 0.0 makes -0.0 hash as 0.0,
// which it equals; a NaN equals nothing, so it is never found, as in a
// search of the list.
struct Triple {
    double c[3];
    bool operator==(const Triple& o) const { return c[0] == o.c[0] && c[1] == o.c[1] && c[2] == o.c[2]; }
};
struct TripleHash {
    std::size_t operator()(const Triple& t) const {
        std::size_t h = 0;
        for (const double v : t.c) h = h * 1000003u ^ std::hash<double>{}(v + 0.0);
        return h;
    }
};
// The first position of every value: what a search from the front finds.
using FirstPositions = std::unordered_map<Triple, int32_t, TripleHash>;

Triple key(const D3_Point& p) { return {{p.x(), p.y(), p.z()}}; }
Triple key(const D3_Vector& v) { return {{v.x(), v.y(), v.z()}}; }

}  // namespace

AM_VRG::AM_VRG(AM_Body& body) {
    FirstPositions vertex_at;
    vertices_.reserve(static_cast<std::size_t>(body.numberOfVertices()));
    for (int32_t i = 0; i < body.numberOfVertices(); ++i) {
        vertices_.push_back(body.vertex(i).point());
        vertex_at.emplace(key(vertices_.back()), i);
    }
    FirstPositions normal_at;
    for (int32_t f = 0; f < body.numberOfFaces(); ++f) {
        const AM_Face& face = body.face(f);
        for (int32_t j = 0; j < face.numberOfLoops(); ++j) {
            const AM_Loop& loop = *face.loop(j);
            const int32_t n = loop.coEdgeCount();
            formation_.push_back(j == 0 ? n : -n);
            formation_.push_back(face.label());
            AM_CoEdge* c = loop.firstCoEdge();
            for (int32_t k = 0; k < n; ++k) {
                if (c == nullptr) {
                    // The loop lost its sides while it was built (already
                    // reported): its corners are written as 0.
                    formation_.push_back(0);
                    formation_.push_back(0);
                    continue;
                }
                const D3_Vector& normal = c->startNormal();
                int32_t normal_number = 0;
                if (const auto found = normal_at.find(key(normal)); found != normal_at.end()) {
                    normal_number = found->second + 1;
                } else {
                    normal_at.emplace(key(normal), numberOfNormals());
                    normals_.push_back(normal);
                    normal_number = numberOfNormals();
                }
                formation_.push_back(normal_number);
                const auto vertex = vertex_at.find(key(c->start()->point()));
                int32_t vertex_number = 0;
                if (vertex == vertex_at.end()) {
                    gm_internal_fault("AM_VRG", 78);
                } else {
                    vertex_number = c->edge()->visible() ? vertex->second + 1 : -(vertex->second + 1);
                }
                formation_.push_back(vertex_number);
                c = c->next();
            }
            if (c != loop.firstCoEdge()) gm_internal_fault("AM_VRG", 83);
        }
    }
}

void AM_VRG::printOn(std::ostream& os) const {
    os << "AM_VRG" << '\n' << "[" << '\n';
    os << "this = " << static_cast<const void*>(this) << '\n';
    os << "VERTICES:" << '\n';
    for (std::size_t i = 0; i < vertices_.size(); ++i) os << "vertex(" << i << ") = " << vertices_[i] << '\n';
    os << "NORMALS:" << '\n';
    for (std::size_t i = 0; i < normals_.size(); ++i) os << "normal(" << i << ") = " << normals_[i] << '\n';
    os << "FORMATION DATA:" << '\n';
    for (std::size_t i = 0; i < formation_.size(); ++i) {
        os << formation_[i];
        os << ((i + 1) % 10 == 0 || i + 1 == formation_.size() ? '\n' : ' ');
    }
    os << "]";
}
