#pragma once
// The object-layer instance inside each variable of a kind-2 object type
// (state, selection, collection, table, report objects and the like). Derived
// classes own their data; their constructor method makes one and stores it in
// the variable, their destructor method deletes it.
namespace krv {

class ZEKBaseObject {
public:
    ZEKBaseObject() = default;
    virtual ~ZEKBaseObject() = default;
    ZEKBaseObject(const ZEKBaseObject&) = delete;
    ZEKBaseObject& operator=(const ZEKBaseObject&) = delete;

    // Whether the object holds a value: a kind-2 variable is set exactly when
    // its instance answers true. A class that keeps no such state is set.
    virtual bool isSet() const { return true; }
    // The VALID method of the built-in types.
    virtual bool isValid() const { return true; }
};

}  // namespace krv
