#pragma once
// The factories of particular interaction modes. The equipment-editor
// factory treats the direct members of the equipment being edited (its
// top-level element) as the significant elements. The IDL factory's
// significant elements are the top-level objects of the model hierarchy; the
// section-plane factory wraps section planes. The forwarding factory, current
// in Tellan mode, passes every question on to the factory of the active
// sub-mode. Results are new wrappers owned by the caller.
// Implemented in muvo_ee_element_factory.cpp, muvo_idl_element_factory.cpp,
// muvo_sp_element_factory.cpp and muvo_tellan_element_factory.cpp.
#include "model/elements/wrappers/muvo_element_factory.h"

class MUVO_EE_ElementFactory : public MUVO_ElementFactory {
public:
    MUVO_EE_ElementFactory();
    MUVO_EE_ElementFactory(const MUVO_EE_ElementFactory& other);
    MUVO_EE_ElementFactory& operator=(const MUVO_EE_ElementFactory& other);
    ~MUVO_EE_ElementFactory() override;

    using MUVO_ElementFactory::asSignificantElement;
    using MUVO_ElementFactory::asSignificantElements;
    using MUVO_ElementFactory::getPickedElement;
    // The direct member of the edited equipment on the way up; null while
    // nothing is edited.
    MUVO_Element* asSignificantElement(const MUVO_Element* wrapper) override;
    MUVO_Element* asSignificantElement(const int32_t* reference) override;
    MUVO_Element* asSignificantElement(const MUVO_Element* wrapper, const DB_Noun* stop) override;
    MUVO_Element* asSignificantElement(const int32_t* reference, const DB_Noun* stop) override;
    void asSignificantElements(const MUVO_Element* wrapper, MUVO_ElementList& list) override;
    MUVO_Element* asSignificantElements(const int32_t* reference, const DB_Noun* stop, MUVO_ElementList& list) override;
    MUVO_Element* asMUVOElement(const int32_t* reference) override;
    MUVO_Element* asMUVOElement(const DB_Element& element) override;
    MUVO_Element* asMUVOElement(const MUVO_Element* wrapper, const DB_Attribute* attribute) override;
    // A direct member of the edited equipment.
    bool isSignificantElement(const MUVO_Element* wrapper) override;
    bool isSignificantElement(const DB_Element& element) override;
    bool isSignificantElement(const int32_t* reference) override;
    virtual MUVO_Element* asMUVOElement(const DB_Element& element, const DB_Attribute* attribute);

private:
    // The element just below the first ancestor of the stop type.
    bool getPickedElement(const DB_Element& element, const DB_Noun* stop, DB_Element& found) const;
};

class MUVO_IDL_ElementFactory : public MUVO_ElementFactory {
public:
    MUVO_IDL_ElementFactory();
    MUVO_IDL_ElementFactory(const MUVO_IDL_ElementFactory& other);
    MUVO_IDL_ElementFactory& operator=(const MUVO_IDL_ElementFactory& other);
    ~MUVO_IDL_ElementFactory() override;

    using MUVO_ElementFactory::asMUVOElement;
    using MUVO_ElementFactory::asSignificantElement;
    using MUVO_ElementFactory::asSignificantElements;
    using MUVO_ElementFactory::isSignificantElement;
    MUVO_Element* asSignificantElement(const MUVO_Element* wrapper, const DB_Noun* stop) override;
    // The top-level object the pick lies in.
    MUVO_Element* asSignificantElement(const int32_t* reference, const DB_Noun* stop) override;
    void asSignificantElements(const MUVO_Element* wrapper, MUVO_ElementList& list) override;
    MUVO_Element* asSignificantElements(const int32_t* reference, const DB_Noun* stop, MUVO_ElementList& list) override;
    MUVO_Element* asMUVOElement(const int32_t* reference) override;
    MUVO_Element* asMUVOElement(const DB_Element& element) override;
    // Its type is a top-level type, tested with the element current.
    bool isSignificantElement(const DB_Element& element) override;
    bool isSignificantElement(const int32_t* reference) override;
    // The topmost significant element below the zone.
    MUVO_Element* findTopSignificantElement(MUVO_Element* wrapper) override;

private:
    // The element or an ancestor below the first world is a structure.
    bool isStructElement(const DB_Element& element) const;
};

class MUVO_ElementList;

class MUVO_SP_ElementFactory : public MUVO_ElementFactory {
public:
    MUVO_SP_ElementFactory();
    MUVO_SP_ElementFactory(const MUVO_SP_ElementFactory& other);
    MUVO_SP_ElementFactory& operator=(const MUVO_SP_ElementFactory& other);
    ~MUVO_SP_ElementFactory() override;

    using MUVO_ElementFactory::asMUVOElement;
    using MUVO_ElementFactory::asSignificantElement;
    using MUVO_ElementFactory::asSignificantElements;
    using MUVO_ElementFactory::isSignificantElement;
    MUVO_Element* asSignificantElement(const MUVO_Element* wrapper, const DB_Noun* stop) override;
    MUVO_Element* asSignificantElement(const int32_t* reference, const DB_Noun* stop) override;
    void asSignificantElements(const MUVO_Element* wrapper, MUVO_ElementList& list) override;
    // Row 7's wrapper, the planes of the picked element in the list.
    MUVO_Element* asSignificantElements(const int32_t* reference, const DB_Noun* stop, MUVO_ElementList& list) override;
    MUVO_Element* asMUVOElement(const int32_t* reference) override;
    MUVO_Element* asMUVOElement(const DB_Element& element) override;
    bool isSignificantElement(const DB_Element& element) override;
    bool isSignificantElement(const int32_t* reference) override;

    // The section wrappers of the planes among the element's members, and
    // of the planes its section members refer to.
    void getAssociatedPlanes(const int32_t* reference, MUVO_ElementList& list);
    void getAssociatedPlanes(const DB_Element& element, MUVO_ElementList& list);

private:
    static bool isSectionElement(const DB_Element& element);
    static bool isSectionElement(const int32_t* reference);
};

class MUVO_Tellan_ElementFactory : public MUVO_ElementFactory {
public:
    MUVO_Tellan_ElementFactory();
    // The copy answers through the same target, which neither owns.
    MUVO_Tellan_ElementFactory(const MUVO_Tellan_ElementFactory& other);
    MUVO_Tellan_ElementFactory& operator=(const MUVO_Tellan_ElementFactory& other);
    ~MUVO_Tellan_ElementFactory() override;

    // The factory of the active sub-mode (null: none), not owned.
    void setCurrentFactory(MUVO_ElementFactory* factory);
    MUVO_ElementFactory* currentTarget() const { return target_; }

    using MUVO_ElementFactory::asMUVOElement;
    using MUVO_ElementFactory::asSignificantElement;
    using MUVO_ElementFactory::isSignificantElement;
    MUVO_Element* asSignificantElement(const MUVO_Element* wrapper, const MUVO_Element* top) override;
    MUVO_Element* asSignificantElement(const MUVO_Element* wrapper, const DB_Noun* stop) override;
    MUVO_Element* asSignificantElement(const int32_t* reference, const MUVO_Element* top) override;
    MUVO_Element* asSignificantElement(const int32_t* reference, const DB_Noun* stop) override;
    void asSignificantElements(const MUVO_Element* wrapper, MUVO_ElementList& list) override;
    MUVO_Element* asSignificantElements(const int32_t* reference, const MUVO_Element* top,
                                        MUVO_ElementList& list) override;
    MUVO_Element* asSignificantElements(const int32_t* reference, const DB_Noun* stop, MUVO_ElementList& list) override;
    MUVO_Element* asMUVOElement(const int32_t* reference) override;
    MUVO_Element* asMUVOElement(const DB_Element& element) override;
    bool isSignificantElement(const DB_Element& element) override;
    bool isSignificantElement(const int32_t* reference) override;
    MUVO_Element* findTopSignificantElement(MUVO_Element* wrapper) override;

private:
    MUVO_ElementFactory* target_ = nullptr;
};
