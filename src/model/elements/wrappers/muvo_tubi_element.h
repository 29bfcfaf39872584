#pragma once
// MUVO_TubiElement: a piece of implied tube between two components of a
// branch, or between a branch end and its nearest component, wrapped so that
// a picked piece can be shown, placed, tested for alignment and used to
// collect the straight leg around it. Its element is the pseudo element of
// type TUBI carried by the component (or branch) before it.
// Implemented in muvo_tubi_element.cpp.
#include "model/elements/wrappers/muvo_pipe_element.h"

class MUVO_TubiElement : public MUVO_PipeElement {
public:
    explicit MUVO_TubiElement(const DB_Element& tube);
    MUVO_TubiElement(const MUVO_TubiElement& other);
    MUVO_TubiElement& operator=(const MUVO_TubiElement& other);

    ~MUVO_TubiElement() override;
    MUVO_Element* objectCopy() const override;
    // The associated element's, or the branch head's where there is none.
    D3_Point getPosition() const override;
    // The identity where there is no associated element.
    D3_Matrix getOrientation() const override;
    // Both neighbours (the branch for a missing one) may be moved.
    bool getIsMovable() override;
    // The branch's head and tail where the tube meets them; always true.
    bool getAssociatedObjects(MUVO_ElementList& list) override;

    // The element that stands for the piece: for the first piece the
    // branch's first member's next (or that member), else the tube itself.
    MUVO_Element getAssociatedElement() const;
    // The piece lines up with its two ends.
    bool isOrthogonal() const;
    // The current factory's wrapper of the owning branch.
    MUVO_Element* asSignificantElement() const;
};
