#pragma once
// MUVO_SectionElement: the elements that define section planes for the 3D
// views, drawn, picked, moved and turned with handles: SPLA (an extrusion
// direction DIR and a row of member vertices), its vertices WPOS (each a
// POS), FPLA (a POS and a normal NORM) and PPLA (a POS with a fixed normal).
// Other elements give neutral values. Positions and normals are as stored.
// Implemented in muvo_section_element.cpp.
#include <vector>

#include "model/elements/wrappers/muvo_element.h"

class MUVO_SectionElement : public MUVO_Element {
public:
    explicit MUVO_SectionElement(const DB_Element& element);
    MUVO_SectionElement(const MUVO_SectionElement& other);
    MUVO_SectionElement& operator=(const MUVO_SectionElement& other);

    ~MUVO_SectionElement() override;
    MUVO_Element* firstMember() const override;
    MUVO_Element* lastMember() const override;
    MUVO_Element* objectCopy() const override;
    D3_Point getPosition() const override;
    // The rotation that turns the X axis onto the normal: its first row is
    // the unit normal.
    D3_Matrix getOrientation() const override;
    // The vertices of an SPLA; false for the other types.
    bool getAssociatedObjects(MUVO_ElementList& list) override;

    // Not made unit length.
    D3_Vector getNormal() const;
    D3_Vector getExtrusionDir() const;
    // POS moved by v (FPLA, PPLA, WPOS).
    bool shift(const D3_Vector& v);
    // NORM (FPLA) or DIR (SPLA) turned, POS (WPOS) turned and shifted.
    bool rotate(const D3_Transform& transform);

private:
    std::vector<DB_Element> getWposElements() const;
    D3_Vector getWposNormal() const;
    D3_Vector getSplaNormal() const;
    D3_Matrix rotateAboutAxisA(const D3_Vector& axis, double sinA, double cosA) const;
};
