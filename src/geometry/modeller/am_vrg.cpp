/*
 * Flattens a body into three arrays: points, distinct normals and a stream of ints that refers to
 * both by one-based number. The constructor first copies the vertices and notes which share a
 * point, then walks the faces, their loops and each loop's co-edges, numbering normals as they
 * turn up. Exact-match indexes replace searches through the lists, and they hold positions, so an
 * entry has to be in its list before it is inserted.
 */
#include "geometry/modeller/am_vrg.h"

#include <cstddef>
#include <ostream>

#include "geometry/modeller/am_body.h"
#include "geometry/modeller/am_exact_index.h"
#include "geometry/modeller/gm_messages.h"

AM_VRG::AM_VRG(AM_Body& body) {
    // Per body vertex, the first vertex of the array at the same point (-1
    // for none), found once per vertex rather than once per corner.
    const auto count = static_cast<std::size_t>(body.numberOfVertices());
    AM_ExactIndex<D3_Point> vertex_at(count);
    std::vector<int32_t> first_equal(count);
    vertices_.reserve(count);
    for (int32_t i = 0; i < body.numberOfVertices(); ++i) {
        vertices_.push_back(body.vertex(i).point());
        vertex_at.insert(vertices_, i);
        // Vertices 0 and 2 at one point both get 0 here, so their corners share vertex number 1,
        // though vertices_ keeps both entries and the body's numbering.
        first_equal[static_cast<std::size_t>(i)] = vertex_at.find(vertices_, vertices_.back());
    }
    // Per body vertex, the normal last numbered at one of its corners: the
    // corners of a smooth fan share it, and an equal normal has one number.
    struct Numbered {
        // Number 0 means no normal has been recorded yet, as real numbers start at 1.
        D3_Vector normal;
        int32_t number = 0;
    };
    std::vector<Numbered> last_at(count);
    AM_ExactIndex<D3_Vector> normal_at(count);
    // Shared by all the startNormal calls, so its storage is reused from corner to corner.
    std::vector<AM_CoEdge*> fan;
    for (int32_t f = 0; f < body.numberOfFaces(); ++f) {
        const AM_Face& face = body.face(f);
        for (int32_t j = 0; j < face.numberOfLoops(); ++j) {
            const AM_Loop& loop = *face.loop(j);
            const int32_t n = loop.coEdgeCount();
            // Loop 0 is the outer boundary, later ones are holes: a triangular hole in a face
            // labelled 5 starts with -3, 5 and then has six corner ints.
            formation_.push_back(j == 0 ? n : -n);
            formation_.push_back(face.label());
            AM_CoEdge* c = loop.firstCoEdge();
            for (int32_t k = 0; k < n; ++k) {
                // Once c is null it stays null, so the remaining corners are all filled with zeros
                // and the record keeps its full length.
                if (c == nullptr) {
                    // The loop lost its sides while it was built (already
                    // reported): its corners are written as 0.
                    formation_.push_back(0);
                    formation_.push_back(0);
                    continue;
                }
                const D3_Vector& normal = c->startNormal(fan);
                // The index may be used in the per-vertex arrays only if the vertex belongs to
                // this body and lies in range; otherwise the corner is looked up by its point.
                const bool in_body = c->start()->body() == &body && c->start()->index() >= 0 &&
                                     c->start()->index() < body.numberOfVertices();
                Numbered* last = in_body ? &last_at[static_cast<std::size_t>(c->start()->index())] : nullptr;
                int32_t normal_number = 0;
                if (last != nullptr && last->number > 0 && last->normal == normal) {
                    normal_number = last->number;
                } else {
                    // A miss gives -1 + 1 = 0, which no stored normal can have. A normal holding a
                    // NaN always misses, so it is appended anew at each such corner.
                    normal_number = normal_at.find(normals_, normal) + 1;
                    if (normal_number == 0) {
                        normals_.push_back(normal);
                        normal_at.insert(normals_, numberOfNormals() - 1);
                        normal_number = numberOfNormals();
                    }
                    if (last != nullptr) *last = {normal, normal_number};
                }
                formation_.push_back(normal_number);
                const int32_t vertex = in_body ? first_equal[static_cast<std::size_t>(c->start()->index())]
                                               : vertex_at.find(vertices_, c->start()->point());
                int32_t vertex_number = 0;
                if (vertex < 0) {
                    gm_internal_fault("AM_VRG", 78);
                } else {
                    // Vertex index 4 is written as 5 before a visible edge and as -5 before an
                    // invisible one; counting from one lets the first vertex carry a sign too.
                    vertex_number = c->edge()->visible() ? vertex + 1 : -(vertex + 1);
                }
                formation_.push_back(vertex_number);
                c = c->next();
            }
            // After n steps the walk must be back at its start. A circle longer or shorter than
            // the count is reported here, with the record already complete.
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
        // Breaks the line after every tenth int and after the last: 12 ints give lines of 10 and
        // 2.
        os << ((i + 1) % 10 == 0 || i + 1 == formation_.size() ? '\n' : ' ');
    }
    os << "]";
}
