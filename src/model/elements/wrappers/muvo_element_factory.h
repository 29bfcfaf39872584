#pragma once
// Element factories turn an element, or the two reference words a pick in a
// view delivers, into the wrapper that suits the element and the interaction
// mode, and answer which element a pick means: the walk from the smallest
// piece hit up to the significant element that the mode moves and edits as
// a whole. One factory is current (MUVO_Element::setFactory); every wrapper's
// navigation goes through it. Every wrapper returned is new and the caller's,
// except where a result is the argument itself. No operation reports an
// error: what cannot be resolved gives null or false.
// Implemented in muvo_element_factory.cpp and muvo_auto_element_factory.cpp.
#include <cstdint>
#include <memory>

#include "database/objects/db_element.h"

class DB_Attribute;
class DB_Noun;
class MUVO_Element;
class MUVO_ElementList;

class MUVO_ElementFactory {
public:
    MUVO_ElementFactory();
    // A copy holds a copy of the other's top-level element of its own.
    MUVO_ElementFactory(const MUVO_ElementFactory& other);
    MUVO_ElementFactory& operator=(const MUVO_ElementFactory& other);

    // ---- virtual operations, in slot order
    virtual ~MUVO_ElementFactory();
    virtual MUVO_Element* asSignificantElement(const MUVO_Element* wrapper);
    virtual MUVO_Element* asSignificantElement(const int32_t* reference);
    // The member of the top element on the way up from the wrapper's element.
    virtual MUVO_Element* asSignificantElement(const MUVO_Element* wrapper, const MUVO_Element* top);
    virtual MUVO_Element* asSignificantElement(const MUVO_Element* wrapper, const DB_Noun* stop) = 0;
    virtual MUVO_Element* asSignificantElement(const int32_t* reference, const MUVO_Element* top);
    virtual MUVO_Element* asSignificantElement(const int32_t* reference, const DB_Noun* stop) = 0;
    virtual void asSignificantElements(const MUVO_Element* wrapper, MUVO_ElementList& list) = 0;
    virtual MUVO_Element* asSignificantElements(const int32_t* reference, const MUVO_Element* top,
                                                MUVO_ElementList& list);
    virtual MUVO_Element* asSignificantElements(const int32_t* reference, const DB_Noun* stop,
                                                MUVO_ElementList& list) = 0;
    virtual MUVO_Element* asMUVOElement(const int32_t* reference) = 0;
    virtual MUVO_Element* asMUVOElement(const DB_Element& element) = 0;
    virtual MUVO_Element* asMUVOElement(const MUVO_Element* wrapper, const DB_Attribute* attribute);
    virtual bool isSignificantElement(const MUVO_Element* wrapper);
    virtual bool isSignificantElement(const DB_Element& element) = 0;
    virtual bool isSignificantElement(const int32_t* reference) = 0;
    // The argument itself.
    virtual MUVO_Element* findTopSignificantElement(MUVO_Element* wrapper);
    virtual MUVO_Element* getEndOfPipeElement(MUVO_Element* wrapper);

    // ---- non-virtual operations
    // The ancestor-or-self of the element that is a direct member of top's
    // element, into found; false when the walk meets a world or the top.
    bool getPickedElement(const DB_Element& element, const MUVO_Element* top, DB_Element& found) const;
    // Keeps a copy of the wrapper (null: none), deleting the one kept before.
    void setTopLevelElement(const MUVO_Element* wrapper);
    const MUVO_Element* topLevelElement() const { return top_level_.get(); }

private:
    std::unique_ptr<MUVO_Element> top_level_;
};

// The factory most modes use: the wrapper class by element type, the
// significant element the topmost one below the stop type.
class MUVO_Auto_ElementFactory : public MUVO_ElementFactory {
public:
    MUVO_Auto_ElementFactory();
    MUVO_Auto_ElementFactory(const MUVO_Auto_ElementFactory& other);
    MUVO_Auto_ElementFactory& operator=(const MUVO_Auto_ElementFactory& other);
    ~MUVO_Auto_ElementFactory() override;

    using MUVO_ElementFactory::asSignificantElement;
    using MUVO_ElementFactory::asSignificantElements;
    using MUVO_ElementFactory::getPickedElement;
    using MUVO_ElementFactory::isSignificantElement;
    MUVO_Element* asSignificantElement(const MUVO_Element* wrapper, const DB_Noun* stop) override;
    MUVO_Element* asSignificantElement(const int32_t* reference, const DB_Noun* stop) override;
    void asSignificantElements(const MUVO_Element* wrapper, MUVO_ElementList& list) override;
    MUVO_Element* asSignificantElements(const int32_t* reference, const DB_Noun* stop,
                                        MUVO_ElementList& list) override;
    MUVO_Element* asMUVOElement(const int32_t* reference) override;
    MUVO_Element* asMUVOElement(const DB_Element& element) override;
    MUVO_Element* asMUVOElement(const MUVO_Element* wrapper, const DB_Attribute* attribute) override;
    bool isSignificantElement(const DB_Element& element) override;
    bool isSignificantElement(const int32_t* reference) override;
    // The argument itself.
    MUVO_Element* getEndOfPipeElement(MUVO_Element* wrapper) override;
    // The branch head or tail wrapper for ATT_HPOS or ATT_TPOS of a branch or
    // hanger; null otherwise.
    virtual MUVO_Element* asMUVOElement(const DB_Element& element, const DB_Attribute* attribute);

    // The tube or the piping element whose insulation the reference names.
    MUVO_Element* isElementWithInsulation(const int32_t* reference);

private:
    // The topmost significant element from the element up to the stop type.
    bool getPickedElement(const DB_Element& element, const DB_Noun* stop, DB_Element& found) const;
};

// The factory that each interaction mode installs: none for 0, the one
// automatic factory for navigation (1), model editing (2) and the two
// pipe-editing modes (4, 5), the equipment-editor factory for equipment
// editing (3) and the forwarding factory for Tellan mode (6); each is made
// on first use and kept until the module ends.
// Implemented in muvo_factory_modes.cpp.
MUVO_ElementFactory* muvo_factory_for_mode(int mode);
// Installs that factory as the current one.
void muvo_install_factory_for_mode(int mode);
