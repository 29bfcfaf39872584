// The printed form of a structure and its estimate of the memory it holds.
#include <ostream>

#include "geometry/modeller/gm_face_record.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_super_facet.h"

// Writes the structure as text and adds up the bytes it holds. The listing numbers each record by
// its array index, so the vertex and facet numbers inside an edge can be looked up in the same
// output.
void GM_Facets::printOn(std::ostream& os) const {
    os << "GM_Facets[\n ";
    GM_FacetStructure::printOn(os);
    os << "\nnormalisationStage_ : " << normalisationStage_ << "\n   theVertices[\n";
    for (int32_t i = 0; i < numberOfVertices(); ++i) os << "      " << i << ": " << vertex(i) << "\n";
    os << "   ]\n   theEdges[\n";
    for (int32_t i = 0; i < numberOfEdges(); ++i) {
        os << "      " << i << ": ";
        edge(i).printOn(os);
    }
    os << "   ]\n   theFacets[\n";
    for (int32_t i = 0; i < numberOfFacets(); ++i) {
        os << "      " << i << ": ";
        facet(i).printOn(os);
    }
    os << "   ]\n   theLines[\n";
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        os << "      " << i << ": ";
        lines_[i].printOn(os);
    }
    os << "   ]\n]\n";
}

int64_t GM_Facets::memoryUsage() const {
    // Capacity is counted, not size, because room reserved but unfilled is held as well.
    const auto capacity = [](const auto& v) {
        return static_cast<int64_t>(v.capacity() * sizeof(typename std::decay_t<decltype(v)>::value_type));
    };
    // This covers the members themselves, including the vector headers, so what follows adds only
    // storage held outside the object.
    int64_t bytes = sizeof(GM_Facets);
    if (limits_) bytes += sizeof(D3_Limits);
    // The records lie in the arrays.
    bytes += capacity(facets_) + capacity(facetCaches_) + capacity(edges_) + capacity(vertices_) + capacity(uses_) +
             capacity(sortedVertices_) + capacity(sortedFacets_) + capacity(facetBoxes_) + capacity(sortedEdges_) +
             capacity(lines_) + capacity(faces_);
    if (surfaces_) bytes += capacity(*surfaces_);
    for (const GM_Line& line : lines_) {
        bytes += static_cast<int64_t>(line.breaks().capacity() * sizeof(double) +
                                      line.statuses().capacity() * sizeof(int32_t));
    }
    // faces_ holds pointers, whose own room is counted above. Here the records they point to are
    // added, so no entry may be null.
    for (const auto& face : faces_) bytes += static_cast<int64_t>(sizeof(GM_FaceRecord)) + face->region.memoryUsed();
    return bytes;
}
