#pragma once
// MUVO_AttrElement: a point of an element held in a position attribute (the
// head or tail of a branch or hanger) picked and moved as an item of its
// own. It wraps the host element with the attribute, reports the point's
// position instead of the host's, and never compares equal to a wrapper of
// its host; it sorts before one, and a tail before the head of its host.
// MUVO_HposElement and MUVO_TposElement (muvo_branch_ends.h) are its kinds.
// Implemented in muvo_attr_element.cpp.
#include "model/elements/wrappers/muvo_element.h"

class DB_Attribute;

class MUVO_AttrElement : public MUVO_Element {
public:
    MUVO_AttrElement(const DB_Element& host, const DB_Attribute* attribute);
    MUVO_AttrElement(const MUVO_AttrElement& other);
    MUVO_AttrElement& operator=(const MUVO_AttrElement& other);

    ~MUVO_AttrElement() override;
    // The automatic factory's end wrapper of the host; null under any other
    // factory or none.
    MUVO_Element* objectCopy() const override;
    bool operator==(const MUVO_Element& other) const override;
    bool operator<(const MUVO_Element& other) const override;
    // The attribute's value in world co-ordinates, or as stored.
    D3_Point getPosition() const override;
    D3_Point getLocalPosition() const override;
    bool getIsMovable() override;

    const DB_Attribute* attribute() const { return attribute_; }
    // The host's own frame: its orientation and its plain world position.
    D3_Transform getHostTransform() const;
    // The other is a point wrapper of the same host and attribute.
    bool isEquivalentObjectTo(const MUVO_Element* other) const;

private:
    const DB_Attribute* attribute_;
};
