#pragma once
// The small kinds of wrapper that give structural elements, equipment,
// hangers and section-plane vertices a class of their own, so that callers
// tell them apart by their run-time type, and so that structures and hangers
// answer the connection and association questions in their own way.
// Implemented in muvo_plant_elements.cpp.
#include "model/elements/wrappers/muvo_element.h"

class MUVO_StruElement : public MUVO_Element {
public:
    explicit MUVO_StruElement(const DB_Element& element);
    MUVO_StruElement(const MUVO_StruElement& other);
    MUVO_StruElement& operator=(const MUVO_StruElement& other);

    ~MUVO_StruElement() override;
    MUVO_Element* objectCopy() const override;
    // The elements HIER names, in order; deleted ones are left out.
    void getConnected(MUVO_ElementList& list) override;
};

class MUVO_EquiElement : public MUVO_Element {
public:
    explicit MUVO_EquiElement(const DB_Element& element);
    MUVO_EquiElement(const MUVO_EquiElement& other);
    MUVO_EquiElement& operator=(const MUVO_EquiElement& other);

    ~MUVO_EquiElement() override;
    MUVO_Element* objectCopy() const override;
};

class MUVO_HangElement : public MUVO_Element {
public:
    explicit MUVO_HangElement(const DB_Element& element);
    MUVO_HangElement(const MUVO_HangElement& other);
    MUVO_HangElement& operator=(const MUVO_HangElement& other);

    ~MUVO_HangElement() override;
    // The neighbour in the owner's member list; null past either end.
    MUVO_Element* nextElement() const override;
    MUVO_Element* prevElement() const override;
    MUVO_Element* objectCopy() const override;
    // Every member of the owning hanger, then its head and tail; true.
    bool getAssociatedObjects(MUVO_ElementList& list) override;

private:
    void getHanger(MUVO_ElementList& list);
};

class MUVO_WposElement : public MUVO_Element {
public:
    explicit MUVO_WposElement(const DB_Element& element);
    MUVO_WposElement(const MUVO_WposElement& other);
    MUVO_WposElement& operator=(const MUVO_WposElement& other);

    ~MUVO_WposElement() override;
    MUVO_Element* objectCopy() const override;
};
