#pragma once
// GFX_QP_RouteLeg: the two ends of one straight leg of a pipe route, from
// the leave point of one element to the arrive point of the next with only
// implied tubes and attachments between them: positions, directions,
// outside diameters (with insulation) and the bounding elements, which the
// leg owns as copies. A leg is computed once and does not follow the model;
// one that cannot be found is invalid with zero values.
// Implemented in route_leg.cpp.
#include <iosfwd>
#include <memory>

#include "geometry/values/d3_point_vector.h"

class MUVO_Element;
class MUVO_PipeElement;

namespace krv {

class GFX_QP_RouteLeg {
public:
    // The leg between two elements; either may be null, not both.
    GFX_QP_RouteLeg(const MUVO_Element* previous, const MUVO_Element* next);
    // The leg that holds the element, usually an implied tube.
    explicit GFX_QP_RouteLeg(const MUVO_PipeElement* element);
    GFX_QP_RouteLeg(const GFX_QP_RouteLeg& other);
    GFX_QP_RouteLeg& operator=(const GFX_QP_RouteLeg& other);
    ~GFX_QP_RouteLeg();

    bool isValid() const { return valid; }
    // The end's values and a new copy of its element (null: none), the
    // caller's.
    MUVO_Element* getHead(D3_Point& position, D3_Vector& direction, double& diameter) const;
    MUVO_Element* getTail(D3_Point& position, D3_Vector& direction, double& diameter) const;
    // The implied tube after the previous element (the branch's head tube
    // without one), the caller's; null when neither end is known.
    MUVO_Element* getLegElement() const;
    // Whether next directly follows previous, past tubes and attachments.
    static bool isConsecutive(const MUVO_Element* previous, const MUVO_Element* next);

    // "HPOS : ", "TPOS : ", "HDIR : ", "TDIR : ", "PREV : " and "NEXT : "
    // lines, a missing element shown as NULL.
    void print(std::ostream& os) const;

private:
    bool headValues(const MUVO_Element& element, bool tails_too);
    bool tailValues(const MUVO_Element& element, bool heads_too);

    bool valid = false;
    D3_Point headPosition;
    D3_Point tailPosition;
    D3_Vector headDirection;
    D3_Vector tailDirection;
    double headDiameter = 0.0;
    double tailDiameter = 0.0;
    std::unique_ptr<MUVO_Element> previousElement;
    std::unique_ptr<MUVO_Element> nextElement;
};

std::ostream& operator<<(std::ostream& os, const GFX_QP_RouteLeg& leg);

}  // namespace krv
