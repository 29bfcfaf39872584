// The reads that only forward: qualifier 0, an element type's key as the
// qualifier, and the value getters that answer the value itself.
#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/objects/db_element.h"
#include "geometry/values/d3_matrix.h"
#include "geometry/values/d3_point_vector.h"
#include "geometry/values/d3_transform.h"

// This and the other unqualified forms below pass a literal 0 as the qualifier and return the
// qualified read's result unchanged. The type of the last argument picks the overload, so a new
// value type needs both a qualified read and a forwarder here.
bool DB_ElementActual::getAtt(const DB_Attribute& attribute, std::string& value) const {
    return getAtt(attribute, 0, value);
}
bool DB_ElementActual::getAtt(const DB_Attribute& attribute, int& value) const { return getAtt(attribute, 0, value); }
bool DB_ElementActual::getAtt(const DB_Attribute& attribute, std::vector<int>& values) const {
    return getAtt(attribute, 0, values);
}
bool DB_ElementActual::getAtt(const DB_Attribute& attribute, double& value) const {
    return getAtt(attribute, 0, value);
}
bool DB_ElementActual::getAtt(const DB_Attribute& attribute, std::vector<double>& values) const {
    return getAtt(attribute, 0, values);
}
bool DB_ElementActual::getAtt(const DB_Attribute& attribute, bool& value) const { return getAtt(attribute, 0, value); }
bool DB_ElementActual::getAtt(const DB_Attribute& attribute, std::vector<bool>& values) const {
    return getAtt(attribute, 0, values);
}
bool DB_ElementActual::getAtt(const DB_Attribute& attribute, DB_Element& value) const {
    return getAtt(attribute, 0, value);
}
bool DB_ElementActual::getAtt(const DB_Attribute& attribute, std::vector<DB_Element>& values) const {
    return getAtt(attribute, 0, values);
}
bool DB_ElementActual::getAtt(const DB_Attribute& attribute, const DB_Noun*& value) const {
    return getAtt(attribute, 0, value);
}
bool DB_ElementActual::getAtt(const DB_Attribute& attribute, std::vector<const DB_Noun*>& values) const {
    return getAtt(attribute, 0, values);
}
bool DB_ElementActual::getAtt(const DB_Attribute& attribute, const DB_Attribute*& value) const {
    return getAtt(attribute, 0, value);
}
bool DB_ElementActual::getAtt(const DB_Attribute& attribute, std::vector<const DB_Attribute*>& values) const {
    return getAtt(attribute, 0, values);
}
bool DB_ElementActual::getAtt(const DB_Attribute& attribute, D3_Point& value) const {
    return getAtt(attribute, 0, value);
}
bool DB_ElementActual::getAtt(const DB_Attribute& attribute, D3_Vector& value) const {
    return getAtt(attribute, 0, value);
}
bool DB_ElementActual::getAtt(const DB_Attribute& attribute, D3_Matrix& value) const {
    return getAtt(attribute, 0, value);
}
bool DB_ElementActual::getAtt(const DB_Attribute& attribute, D3_Transform& value) const {
    return getAtt(attribute, 0, value);
}
// In the two array forms count is handed on by reference, so whatever the qualified read does to
// it reaches the caller.
bool DB_ElementActual::getAtt(const DB_Attribute& attribute, int* values, int& count) const {
    return getAtt(attribute, 0, values, count);
}
bool DB_ElementActual::getAtt(const DB_Attribute& attribute, double* values, int& count) const {
    return getAtt(attribute, 0, values, count);
}

// The element type's hash value takes the place of the integer qualifier: a type that hashes to
// 5000 reads exactly as qualifier 5000 does. This group covers a single integer, a single element
// and a list of elements.
bool DB_ElementActual::getAtt(const DB_Attribute& attribute, const DB_Noun& type, int& value) const {
    return getAtt(attribute, type.hashValue(), value);
}
bool DB_ElementActual::getAtt(const DB_Attribute& attribute, const DB_Noun& type, DB_Element& value) const {
    return getAtt(attribute, type.hashValue(), value);
}
bool DB_ElementActual::getAtt(const DB_Attribute& attribute, const DB_Noun& type,
                              std::vector<DB_Element>& values) const {
    return getAtt(attribute, type.hashValue(), values);
}

// A failed read and a stored 0 look alike in the answer; a caller that must tell them apart has to
// use getAtt and test what it returns. The other getters below follow the same pattern with their
// own fallback value.
int DB_ElementActual::getInt(const DB_Attribute& attribute, int qualifier) const {
    int value = 0;
    // The fallback is spelled out and value is not simply returned, so anything a failed read may
    // have left in it is dropped.
    return getAtt(attribute, qualifier, value) ? value : 0;
}

bool DB_ElementActual::getBool(const DB_Attribute& attribute, int qualifier) const {
    bool value = false;
    // True needs both a successful read and a true value, so a failed read counts as false.
    return getAtt(attribute, qualifier, value) && value;
}

double DB_ElementActual::getDouble(const DB_Attribute& attribute, int qualifier) const {
    double value = 0.0;
    return getAtt(attribute, qualifier, value) ? value : 0.0;
}

DB_Element DB_ElementActual::getElement(const DB_Attribute& attribute, int qualifier) const {
    DB_Element value;
    // A failed read gives a default-constructed element, the same as value held before the read.
    return getAtt(attribute, qualifier, value) ? value : DB_Element();
}

const DB_Noun* DB_ElementActual::getNoun(const DB_Attribute& attribute, int qualifier) const {
    // NOUN_UNKNOWN is both the starting value and the fallback, so a caller tests for that and
    // need not expect an uninitialised pointer.
    const DB_Noun* value = NOUN_UNKNOWN;
    return getAtt(attribute, qualifier, value) ? value : NOUN_UNKNOWN;
}

std::string DB_ElementActual::getString(const DB_Attribute& attribute, int qualifier) const {
    std::string value;
    // Failure gives an empty string, just as a stored empty text would.
    return getAtt(attribute, qualifier, value) ? value : std::string();
}

// Goes through getString, so an element whose ATT_FLNM cannot be read prints as an empty string.
// ATT_FLNM is dereferenced here and must already point to its attribute when this is called.
std::string DB_ElementActual::asPrintString() const { return getString(*ATT_FLNM, 0); }
