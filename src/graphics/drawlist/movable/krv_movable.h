#pragma once
// The adapters through which an element dragged or turned in a view reaches
// the database: the world transform of the move is re-expressed in the
// owner's frame and handed to the positioning routine, or to a section's own
// shift and rotate. Head and tail positions move one end of their element;
// an implied tube cannot move.
// Implemented in krv_movable.cpp.
#include <cstdint>
#include <memory>

#include "geometry/values/d3_transform.h"

class MUVO_Element;

namespace krv {

class KRV_Movable {
public:
    virtual ~KRV_Movable() = default;
    // True when the element now stands where the world transform puts it.
    virtual bool move(const D3_Transform& transform) = 0;
};

class KRV_MovableElement : public KRV_Movable {
public:
    // An adapter of the wrapper's kind (a copy of it kept), null when the
    // element no longer exists; the caller owns it.
    static KRV_MovableElement* create(const MUVO_Element* element);

    explicit KRV_MovableElement(const MUVO_Element& element);
    ~KRV_MovableElement() override;
    KRV_MovableElement(const KRV_MovableElement&) = delete;
    KRV_MovableElement& operator=(const KRV_MovableElement&) = delete;
    bool move(const D3_Transform& transform) override;

protected:
    // The end that the positioning routine moves: 0 the element with its
    // own orientation, 1 the head, 2 the tail (positions without one).
    bool moveEnd(const D3_Transform& transform, int32_t mode);
    MUVO_Element& element() { return *element_; }

private:
    std::unique_ptr<MUVO_Element> element_;
};

class KRV_MovableHposElement : public KRV_MovableElement {
public:
    using KRV_MovableElement::KRV_MovableElement;
    bool move(const D3_Transform& transform) override;
};

class KRV_MovableTposElement : public KRV_MovableElement {
public:
    using KRV_MovableElement::KRV_MovableElement;
    bool move(const D3_Transform& transform) override;
};

class KRV_MovableTubiElement : public KRV_MovableElement {
public:
    using KRV_MovableElement::KRV_MovableElement;
    bool move(const D3_Transform& /*transform*/) override { return true; }
};

class KRV_MovableSPElement : public KRV_MovableElement {
public:
    using KRV_MovableElement::KRV_MovableElement;
    bool move(const D3_Transform& transform) override;
};

}  // namespace krv
