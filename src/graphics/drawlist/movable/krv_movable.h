#pragma once
// Movable adapters: a world transform of a dragged element turned into a
// change of its stored position and orientation.
// Implemented in graphics/drawlist/pending.cpp.
#include "geometry/values/d3_transform.h"

class MUVO_Element;

class KRV_Movable {
public:
    virtual ~KRV_Movable() = default;
    // True when the element now stands where the transform puts it.
    virtual bool move(const D3_Transform& transform) = 0;
};

class KRV_MovableElement : public KRV_Movable {
public:
    // The adapter of the wrapper's kind, the caller's; null when the element
    // does not exist.
    static KRV_Movable* create(const MUVO_Element* element);
};
