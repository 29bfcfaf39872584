// Section planes: position, normal and orientation of the four section
// types, their vertices, and the moves and turns of the handles.
#include "model/elements/wrappers/muvo_section_element.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/interface/error_state.h"
#include "model/elements/wrappers/branch_walk.h"
#include "model/elements/wrappers/element_type_tests.h"
#include "model/elements/wrappers/muvo_element_list.h"
#include "model/elements/wrappers/wrapper_lists.h"
#include "model/elements/wrappers/wrapper_trace.h"

namespace {

// A turn this small (degrees) is no turn.
constexpr double kSmallestTurn = 0.001;
// An axis this short is no axis: the normal lies along X.
constexpr double kShortestAxis = 1.0e-9;
// The fixed normal of a PPLA.
const D3_Vector kPplaNormal(0.0, 0.0, 2000.0);

// The section types' own attributes have no exported definition.
const DB_Attribute& section_attribute(const char* name) { return *DB_Attribute::findAttribute(std::string(name)); }

// The dictionary must know the name when this is called, because section_attribute dereferences
// the result of the lookup directly.
const DB_Attribute& normal_attribute() { return section_attribute("NORM"); }
const DB_Attribute& direction_attribute() { return section_attribute("DIR"); }

// A failed read gives a default point, which the caller cannot tell from a stored one. shift and
// rotate therefore read POS themselves, so that they never write back a position based on a failed
// read.
D3_Point stored_point(const DB_Element& element) {
    D3_Point point;
    if (!element->getAtt(*ATT_POS, 0, point)) return D3_Point();
    return point;
}

D3_Vector stored_vector(const DB_Element& element, const DB_Attribute& attribute) {
    D3_Vector vector;
    if (!element->getAtt(attribute, 0, vector)) return D3_Vector();
    return vector;
}

// Puts the value; a refusal clears the database layer's error.
template <typename Value>
bool put_or_clear(const DB_Element& element, const DB_Attribute& attribute, const Value& value) {
    // The parameter is const, so the write goes through a copied handle.
    DB_Element target = element;
    if (target->putAtt(attribute, value)) return true;
    krv::db_clear_error();
    return false;
}

}  // namespace

MUVO_SectionElement::MUVO_SectionElement(const DB_Element& element) : MUVO_Element(element) {}
MUVO_SectionElement::MUVO_SectionElement(const MUVO_SectionElement& other) = default;
MUVO_SectionElement& MUVO_SectionElement::operator=(const MUVO_SectionElement& other) = default;
MUVO_SectionElement::~MUVO_SectionElement() = default;

MUVO_Element* MUVO_SectionElement::firstMember() const { return MUVO_Element::firstMember(); }
MUVO_Element* MUVO_SectionElement::lastMember() const { return MUVO_Element::lastMember(); }

MUVO_Element* MUVO_SectionElement::objectCopy() const {
    if (element().isNull()) return nullptr;
    return std::make_unique<MUVO_SectionElement>(*this).release();
}

// Takes the members in stored order without testing their type. The vector's own size serves as
// the counter, so the walk ends after the stored member count even if the chain does not.
std::vector<DB_Element> MUVO_SectionElement::getWposElements() const {
    const WrapperTrace trace("MUVO_SectionElement::getWposElements");
    std::vector<DB_Element> vertices;
    const int bound = krv::stored_member_count(element());
    for (DB_Element member = element()->mrbFirstMember(); member.isOK() && static_cast<int>(vertices.size()) < bound;
         member = member->mrbNext()) {
        vertices.push_back(member);
    }
    return vertices;
}

D3_Point MUVO_SectionElement::getPosition() const {
    const WrapperTrace trace("MUVO_SectionElement::getPosition");
    const DB_Element& e = element();
    // An SPLA is placed at its first vertex, or at the default point when it has no members; the
    // other section types carry their own POS.
    if (krv::is_of_type(e, NOUN_SPLA)) {
        const DB_Element first = e->mrbFirstMember();
        return first.isNull() ? D3_Point() : stored_point(first);
    }
    if (krv::is_of_type(e, NOUN_FPLA) || krv::is_of_type(e, NOUN_PPLA) || krv::is_of_type(e, NOUN_WPOS)) {
        return stored_point(e);
    }
    return D3_Point();
}

D3_Vector MUVO_SectionElement::getSplaNormal() const {
    const WrapperTrace trace("MUVO_SectionElement::getSplaNormal");
    // The normal is the extrusion direction crossed with the first edge. For DIR (0, 0, 1) and
    // vertices (0, 0, 0) and (2, 0, 0) it is (0, 2, 0), so its length grows with the edge.
    const D3_Vector extrusion = stored_vector(element(), direction_attribute());
    const DB_Element first = element()->mrbFirstMember();
    const DB_Element second = first.isNull() ? DB_Element() : first->mrbNext();
    // With fewer than two vertices there is no edge to cross with, and the extrusion direction
    // itself stands in for the normal.
    if (second.isNull()) return extrusion;
    return extrusion.cross(stored_point(second) - stored_point(first));
}

D3_Vector MUVO_SectionElement::getWposNormal() const {
    const WrapperTrace trace("MUVO_SectionElement::getWposNormal");
    const DB_Element next = element()->mrbNext();
    // A vertex answers for the edge that leads to the next one. The last vertex has no such edge
    // and gives the default vector.
    if (next.isNull()) return D3_Vector();
    // The direction belongs to the owning SPLA, not to the vertex, and is combined with the edge
    // as in getSplaNormal.
    const D3_Vector extrusion = stored_vector(element()->mrbOwner(), direction_attribute());
    return extrusion.cross(stored_point(next) - stored_point(element()));
}

// Lengths differ by type, from the fixed 2000 of a PPLA to whatever NORM or an edge yields, so a
// caller that needs a direction has to take the unit vector, as getOrientation does.
D3_Vector MUVO_SectionElement::getNormal() const {
    const WrapperTrace trace("MUVO_SectionElement::getNormal");
    const DB_Element& e = element();
    if (krv::is_of_type(e, NOUN_SPLA)) return getSplaNormal();
    if (krv::is_of_type(e, NOUN_FPLA)) return stored_vector(e, normal_attribute());
    if (krv::is_of_type(e, NOUN_PPLA)) return kPplaNormal;
    if (krv::is_of_type(e, NOUN_WPOS)) return getWposNormal();
    return D3_Vector();
}

D3_Vector MUVO_SectionElement::getExtrusionDir() const {
    const WrapperTrace trace("MUVO_SectionElement::getExtrusionDir");
    if (!krv::is_of_type(element(), NOUN_SPLA)) return D3_Vector();
    return stored_vector(element(), direction_attribute());
}

// Rows are the images of the axes. The axis vanishes for a normal along X:
// straight along X there is nothing to turn, and straight against it the
// formula would give the negated identity, a reflection that leaves the
// plane's frame left-handed; the half turn about Y is the rotation meant.
D3_Matrix MUVO_SectionElement::rotateAboutAxisA(const D3_Vector& axis, double sinA, double cosA) const {
    if (axis.length() < kShortestAxis) {
        // Without an axis the sine is close to zero in both cases, and only the sign of the cosine
        // tells a normal along X from one against it.
        if (cosA >= 0.0) return D3_Matrix();
        D3_Matrix half_turn;
        // X and Z change sign and Y stays. Two sign changes keep the determinant at +1, so the
        // frame stays right-handed.
        half_turn.element(0, 0) = -1.0;
        half_turn.element(2, 2) = -1.0;
        return half_turn;
    }
    // The axis arrives with the sine as its length, and the formula below holds only for a unit
    // axis.
    const D3_Vector u = axis.unit();
    const double x = u.x();
    const double y = u.y();
    const double z = u.z();
    const double t = 1.0 - cosA;
    D3_Matrix m;
    // For a normal along Y the axis is (0, 0, 1), with sinA 1, cosA 0 and t 1. The first row
    // becomes (0, 1, 0), which is the normal, and the second (-1, 0, 0). Swapping the signs of the
    // sinA terms would turn the other way.
    m.element(0, 0) = cosA + x * x * t;
    m.element(0, 1) = x * y * t + z * sinA;
    m.element(0, 2) = z * x * t - y * sinA;
    m.element(1, 0) = x * y * t - z * sinA;
    m.element(1, 1) = cosA + y * y * t;
    m.element(1, 2) = y * z * t + x * sinA;
    m.element(2, 0) = z * x * t + y * sinA;
    m.element(2, 1) = y * z * t - x * sinA;
    m.element(2, 2) = cosA + z * z * t;
    return m;
}

D3_Matrix MUVO_SectionElement::getOrientation() const {
    const WrapperTrace trace("MUVO_SectionElement::getOrientation");
    // Made unit length first, so that the dot product below is the cosine and the length of the
    // cross product the sine.
    const D3_Vector n = getNormal().unit();
    const D3_Vector x_axis(1.0, 0.0, 0.0);
    const double cosA = x_axis.dot(n);
    const D3_Vector axis = x_axis.cross(n);
    const double sinA = axis.length();
    const double degrees = x_axis.angle(n) * 180.0 / std::numbers::pi;
    // A normal straight against X measures 180 degrees and passes this test although its axis
    // vanishes; rotateAboutAxisA handles that case.
    if (std::abs(degrees) > kSmallestTurn) return rotateAboutAxisA(axis, sinA, cosA);
    return D3_Matrix();
}

bool MUVO_SectionElement::getAssociatedObjects(MUVO_ElementList& list) {
    const WrapperTrace trace("MUVO_SectionElement::getAssociatedObjects");
    // For the other types the list is left untouched.
    if (!krv::is_of_type(element(), NOUN_SPLA)) return false;
    for (const DB_Element& vertex : getWposElements()) list.addObjectToList(krv::factory_wrapper(vertex));
    return true;
}

bool MUVO_SectionElement::shift(const D3_Vector& v) {
    const DB_Element& e = element();
    // An SPLA is refused because its place comes from its vertices; it moves when they are shifted
    // one by one.
    if (!krv::is_of_type(e, NOUN_FPLA) && !krv::is_of_type(e, NOUN_PPLA) && !krv::is_of_type(e, NOUN_WPOS)) {
        return false;
    }
    D3_Point point;
    if (!e->getAtt(*ATT_POS, 0, point)) {
        krv::db_clear_error();
        return false;
    }
    return put_or_clear(e, *ATT_POS, point + v);
}

bool MUVO_SectionElement::rotate(const D3_Transform& transform) {
    const DB_Element& e = element();
    const D3_Matrix& rotation = transform.rotation();
    const DB_Attribute* attribute = nullptr;
    // Only the direction is turned for these two types, and the shift in the transform is ignored.
    // An SPLA's vertices keep their POS until they are rotated themselves.
    if (krv::is_of_type(e, NOUN_FPLA)) attribute = &normal_attribute();
    if (krv::is_of_type(e, NOUN_SPLA)) attribute = &direction_attribute();
    if (attribute != nullptr) {
        D3_Vector vector;
        if (!e->getAtt(*attribute, 0, vector)) {
            krv::db_clear_error();
            return false;
        }
        return put_or_clear(e, *attribute, rotation * vector);
    }
    // A PPLA ends here with false, since its normal is fixed.
    if (!krv::is_of_type(e, NOUN_WPOS)) return false;
    D3_Point point;
    if (!e->getAtt(*ATT_POS, 0, point)) {
        krv::db_clear_error();
        return false;
    }
    // The turn is about the origin and comes before the shift. With a turn that takes X to Y and a
    // shift of (10, 0, 0), the point (1, 0, 0) goes to (0, 1, 0) and then to (10, 1, 0).
    return put_or_clear(e, *ATT_POS, (rotation * point.asVector()).asPoint() + transform.shift());
}
