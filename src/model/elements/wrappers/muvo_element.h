#pragma once
// MUVO_Element: what the graphics and editing layers see of one database
// element. It holds the element's handle and the last error of a reorder;
// every neighbour, owner or member it hands out is a new wrapper made by the
// current element factory, owned by the caller, so that the wrapper's class
// always suits the interaction mode. Without a factory, navigation gives
// null. Nothing here fails loudly but deletion: an element that cannot be
// read gives null, false, the zero point, the all-zero matrix or the empty
// box.
// Implemented in muvo_element.cpp (handles, navigation, comparisons),
// muvo_element_placing.cpp (positions, orientations, box),
// muvo_element_changes.cpp (current element, deletion, reordering) and
// muvo_element_members.cpp (movability, members, ancestors).
#include <cstdint>
#include <string>
#include <vector>

#include "database/objects/db_element.h"
#include "geometry/values/d3_limits.h"
#include "geometry/values/d3_matrix.h"
#include "geometry/values/d3_point_vector.h"
#include "geometry/values/d3_transform.h"

class DB_Noun;
class MUVO_ElementFactory;
class MUVO_ElementList;

class MUVO_Element {
public:
    // The null element.
    MUVO_Element();
    // The handle is shared; the error starts empty.
    MUVO_Element(const MUVO_Element& other);
    explicit MUVO_Element(const DB_Element& element);
    // Takes over the handle and the error.
    MUVO_Element& operator=(const MUVO_Element& other);

    // ---- virtual operations, in slot order
    virtual ~MUVO_Element();
    virtual std::string getDBName() const;
    virtual MUVO_Element* nextElement() const;
    virtual MUVO_Element* prevElement() const;
    virtual MUVO_Element* firstMember() const;
    virtual MUVO_Element* lastMember() const;
    virtual MUVO_Element* owner() const;
    virtual bool hasChildren() const;
    virtual MUVO_Element* objectCopy() const;
    virtual bool operator==(const DB_Element& element) const;
    // The other's element, with its pseudo type, is this one, and the other
    // is no attribute point wrapper.
    virtual bool operator==(const MUVO_Element& other) const;
    virtual bool operator!=(const DB_Element& element) const;
    virtual bool operator!=(const MUVO_Element& other) const;
    virtual bool operator<(const MUVO_Element& other) const;
    // World position and orientation, and those in the owner's frame: the
    // first readable value of the element or its nearest owner.
    virtual D3_Point getPosition() const;
    virtual D3_Point getLocalPosition() const;
    virtual D3_Matrix getOrientation() const;
    virtual D3_Matrix getLocalOrientation() const;
    // From this object's own getOrientation and getPosition.
    virtual D3_Transform getTransform();
    virtual bool getIsMovable();
    // Empty when no attribute has the name or the value cannot be read.
    virtual std::string getAttribAsString(const std::string& name);
    // Makes the element current; setCE also refreshes the observers of the
    // model and the forms.
    virtual void setCE() const;
    virtual void setCE_NoUpdate() const;
    // Nothing is connected to or associated with a plain element.
    virtual void getConnected(MUVO_ElementList& list);
    virtual bool getAssociatedObjects(MUVO_ElementList& list);
    // The nearest owner of an ancestor type, wrapped by the factory; null on
    // reaching the stop type or the top.
    virtual MUVO_Element* getAncestor(const DB_Noun* stop);

    // ---- non-virtual operations
    bool exists() const { return element_.isOK(); }
    const DB_Noun* getDBType() const;
    std::string getType() const;
    // For an implied tube, the words of the element that carries it.
    const int32_t* getRef() const { return element_->asPointer(); }
    const std::string& getError() const { return error_; }
    // The world of the MDB's first database of the type (0: any), as a plain
    // wrapper; null when there is none.
    MUVO_Element* getWorld(int32_t database_type);
    D3_Limits getLimits() const;
    // Deletion refuses branches, hangers, implied tubes and the null element
    // without a word; a refusal of the database is shown in an error alert.
    bool deleteElement();
    bool deleteElement_NoUpdate();
    // The top-level test of the element's type, with the element current;
    // the kernel's current element is left as it was.
    bool isTopLevelObject() const;
    bool Valid() const;
    // Appends the wrappers of the significant elements below this one, the
    // deeper ones before their owners; they belong to the vector's owner.
    void getSubSelectableObjects(std::vector<MUVO_Element*>& found);
    bool getIntAttrib(const std::string& name, int& value);
    // Moves the element directly after or before the other's element; a
    // refusal keeps its message in the error field.
    bool reorderAfter(const MUVO_Element* other);
    bool reorderBefore(const MUVO_Element* other);

    static void setFactory(MUVO_ElementFactory* factory);
    static MUVO_ElementFactory* currentFactory() { return s_currentFactory; }

    // The wrapped handle.
    const DB_Element& element() const { return element_; }

protected:
    void getDBRefCopy(int32_t words[2]) const;
    bool getIsMovable(const DB_Element& element);

    static MUVO_ElementFactory* s_currentFactory;

private:
    // The movability rule below the given depth of members.
    bool movable(const DB_Element& element, int depth) const;
    void subSelectable(std::vector<MUVO_Element*>& found, int depth);
    bool deleted(bool update);
    bool reordered(bool done);

    DB_Element element_;
    std::string error_;
};
