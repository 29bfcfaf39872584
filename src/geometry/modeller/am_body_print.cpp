// The text form of a boundary body: each part's header names its place in
// its list, so that the links between parts can be followed in a printout.
#include <ostream>

#include "geometry/modeller/am_body.h"
#include "geometry/modeller/gm_surface.h"

namespace {

// A code outside the three known kinds prints as "***", which keeps it apart from a surface whose
// type really is the unknown one.
const char* surface_type_word(int32_t type) {
    switch (type) {
        case gm_surface_flat:
            return "FLAT";
        case gm_surface_cylindrical:
            return "CYLINDRICAL";
        case gm_surface_unknown:
            return "UNKNOWN";
        default:
            return "***";
    }
}

// For links that may be null. It prints the header, not the full form: next and previous run in a
// circle, so printing linked parts in full would never end.
template <class Part>
void print_header_or_none(std::ostream& os, const Part* part) {
    if (part != nullptr) {
        part->printHeader(os);
    } else {
        os << "none";
    }
}

}  // namespace

void AM_Vertex::printHeader(std::ostream& os) const { os << "AM_Vertex " << index() << " of AM_Body"; }

// Lists the co-edges that start here by header only; their full form appears under their edge.
void AM_Vertex::printOn(std::ostream& os) const {
    printHeader(os);
    os << "\n   [\n";
    os << "      point: " << point_ << '\n';
    os << "   COEDGES:\n";
    for (const AM_CoEdge* c : coEdges_) {
        os << "      ";
        c->printHeader(os);
        os << '\n';
    }
    os << "   ]";
}

// Headers nest from the part outwards, as in "AM_CoEdge A of AM_Edge 3 of AM_Body"; the letter
// comes from sense_.
void AM_CoEdge::printHeader(std::ostream& os) const {
    os << "AM_CoEdge " << (sense_ ? "A" : "B") << " of ";
    edge_->printHeader(os);
}

// Not const, because startNormal() computes a normal that is still zero and stores it, for a
// smooth fan in each of its co-edges. Printing can therefore change the body.
void AM_CoEdge::printOn(std::ostream& os) {
    printHeader(os);
    os << "\n      [\n";
    os << "         startNormal: " << startNormal() << '\n';
    os << "         loop: ";
    print_header_or_none(os, loop_);
    os << "\n         start: ";
    // Needs no null test when the co-edge belongs to an AM_Edge, whose constructor has already
    // called addCoEdge on both end vertices.
    start_->printHeader(os);
    os << "\n         next: ";
    print_header_or_none(os, next_);
    os << "\n         previous: ";
    print_header_or_none(os, previous_);
    os << "\n      ]";
}

void AM_Edge::printHeader(std::ostream& os) const { os << "AM_Edge " << index() << " of AM_Body"; }

void AM_Edge::printOn(std::ostream& os) {
    printHeader(os);
    os << "\n   [\n";
    os << "      visible: " << visible_ << '\n';
    os << "   COEDGES:\n";
    // A comes before B, and the pointers are non-const because the co-edge's printOn may store a
    // normal.
    for (AM_CoEdge* c : {&a_, &b_}) {
        os << "      ";
        c->printOn(os);
        os << '\n';
    }
    os << "   ]";
}

// The face's header follows the loop's own, since a loop index counts only within its face:
// "AM_Loop 1 of AM_Face 2 of AM_Body" is the first hole of that face.
void AM_Loop::printHeader(std::ostream& os) const {
    os << "AM_Loop " << index() << " of ";
    face_->printHeader(os);
}

void AM_Loop::printOn(std::ostream& os) const {
    printHeader(os);
    os << "\n      [\n";
    os << "         firstCoEdge: ";
    print_header_or_none(os, firstCoEdge_);
    // The corner count given when the loop was made, not a count of the co-edges linked now; the
    // two differ if sides are missing.
    os << "\n         coEdgeCount: " << coEdgeCount_ << '\n';
    os << "      ]";
}

void AM_Face::printHeader(std::ostream& os) const { os << "AM_Face " << index() << " of AM_Body"; }

void AM_Face::printOn(std::ostream& os) const {
    printHeader(os);
    os << "\n   [\n";
    os << "      plane: " << plane_ << '\n';
    os << "      label: " << label_ << '\n';
    // A face without a surface leaves the line out instead of printing "none".
    if (surface_ != nullptr) {
        os << "      surface: ";
        surface_->printHeader(os);
        os << '\n';
    }
    os << "   LOOPS:\n";
    for (const auto& loop : loops_) {
        os << "      ";
        loop->printOn(os);
        os << '\n';
    }
    os << "   ]";
}

void AM_Surface::printHeader(std::ostream& os) const { os << "AM_Surface " << index() << " of AM_Body"; }

void AM_Surface::printOn(std::ostream& os) const {
    printHeader(os);
    os << "\n   [\n";
    os << "      type: " << surface_type_word(type_) << '\n';
    os << "      point: " << point_ << '\n';
    os << "      direction: " << direction_ << '\n';
    os << "   FACES:\n";
    for (const AM_Face* face : faces_) {
        os << "      ";
        face->printHeader(os);
        os << '\n';
    }
    os << "   ]";
}

// Not const, since printing the edges may compute start normals. Each part is printed in full
// once, in its own section or within its owner, and is named by header elsewhere.
void AM_Body::printOn(std::ostream& os) {
    os << "AM_Body" << "\n[\n";
    os << "SURFACES:\n";
    for (const AM_Surface& s : surfaces_) {
        os << "   ";
        s.printOn(os);
        os << '\n';
    }
    os << "FACES:\n";
    for (const AM_Face& f : faces_) {
        os << "   ";
        f.printOn(os);
        os << '\n';
    }
    os << "EDGES:\n";
    for (AM_Edge& e : edges_) {
        os << "   ";
        e.printOn(os);
        os << '\n';
    }
    os << "VERTICES:\n";
    for (const AM_Vertex& v : vertices_) {
        os << "   ";
        v.printOn(os);
        os << '\n';
    }
    os << "]";
}

// Takes a non-const body because printOn does, so a const body cannot be streamed.
std::ostream& operator<<(std::ostream& os, AM_Body& body) {
    body.printOn(os);
    return os;
}
