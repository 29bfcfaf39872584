#pragma once
// The pipe-routing operations that the quick routing and component
// modification modes share, and that the feature manager asks about pipe
// ends: one module-wide instance. They walk a branch leg by leg, extend,
// shorten and turn legs, make the bends, elbows and placeholder blobs a
// change of direction needs, tell free pipe ends and their bores, and
// connect branch ends to them.
//
// An operation named _FromLDIR looks at an element from its leave side and
// walks towards the branch head; its _FromADIR twin is the mirror. Every
// wrapper an operation returns is new and the caller's; wrappers passed in
// stay the caller's. Fittings and blobs made here carry RLOC 2.
// Implemented in qpr_operations.cpp (settings, navigation),
// qpr_operations_legs.cpp (leg editing, fitting creation) and
// qpr_operations_connections.cpp (connections, bores, branch ends).
#include <cstdint>

#include "geometry/values/d3_point_vector.h"

class DB_Noun;
class MUVO_Element;
class MUVO_PipeElement;

namespace krv {

class MUVO_QPR_Operations {
public:
    // The fitting a change of direction receives, and the type of a blob.
    enum REQUIRED_ELEMENT_TYPE { ELBOW_ONLY = 0, BEND_ONLY = 1, ELBOW_THEN_BEND = 2, BEND_THEN_ELBOW = 3 };
    // The point of an element a position query gives; a branch end gives
    // its own position whatever is asked.
    enum POSITION_TYPE { COMPONENT_POSITION = 0, ARRIVE_POSITION = 1, LEAVE_POSITION = 2 };
    enum CONNECTION_STATUS { UNCONNECTED = 0, CONNECTED = 1, NOT_CONNECTABLE = 2 };

    // Made on first use, kept until the process ends.
    static MUVO_QPR_Operations& instance();
    static MUVO_QPR_Operations* m_operations;

    MUVO_QPR_Operations(const MUVO_QPR_Operations&) = delete;
    MUVO_QPR_Operations& operator=(const MUVO_QPR_Operations&) = delete;

    // ---- settings
    void setRequiredElementType(REQUIRED_ELEMENT_TYPE type) { required_type_ = type; }
    REQUIRED_ELEMENT_TYPE getRequiredElementType() const { return required_type_; }
    // A negative factor is refused (the old one stays): the bend radius it
    // gives would have no meaning.
    void setBendRadiusFactor(double factor);
    double getBendRadiusFactor() const { return bend_radius_factor_; }
    void setIgnoreMinimumTubeLength(bool ignore) { ignore_minimum_tube_length_ = ignore; }
    bool getIgnoreMinimumTubeLength() const { return ignore_minimum_tube_length_; }
    // The value the last bend or elbow attempt stored.
    double getMinimumTubeLength() const { return minimum_tube_length_; }

    // Exact halves go towards zero; fewer than 1 decimal gives the value.
    static double roundToClosest(double value, int decimals);

    // ---- navigation
    MUVO_Element* getSignificantLegElement_FromLDIR(const MUVO_Element* element, const D3_Vector& direction,
                                                    bool whole_leg) const;
    MUVO_Element* getSignificantLegElement_FromADIR(const MUVO_Element* element, const D3_Vector& direction,
                                                    bool whole_leg) const;
    MUVO_Element* getPreviousSignificantElement_FromLDIR(const MUVO_Element* element) const;
    MUVO_Element* getPreviousSignificantElement_FromADIR(const MUVO_Element* element) const;
    bool getSignificantLegElementPosition_FromLDIR(const MUVO_Element* element, const D3_Vector& direction,
                                                   POSITION_TYPE type, D3_Point& position, bool whole_leg) const;
    bool getSignificantLegElementPosition_FromADIR(const MUVO_Element* element, const D3_Vector& direction,
                                                   POSITION_TYPE type, D3_Point& position, bool whole_leg) const;
    bool getPreviousSignificantElementPosition_FromLDIR(const MUVO_Element* element, POSITION_TYPE type,
                                                        D3_Point& position) const;
    bool getPreviousSignificantElementPosition_FromADIR(const MUVO_Element* element, POSITION_TYPE type,
                                                        D3_Point& position) const;

    // ---- leg editing (the moved or new element, or null)
    MUVO_PipeElement* extendLeg_FromLDIR(const MUVO_PipeElement* element, const D3_Point& point);
    MUVO_PipeElement* extendLeg_FromADIR(const MUVO_PipeElement* element, const D3_Point& point);
    MUVO_PipeElement* reduceLeg_FromLDIR(const MUVO_PipeElement* element, const D3_Point& point);
    MUVO_PipeElement* reduceLeg_FromADIR(const MUVO_PipeElement* element, const D3_Point& point);
    MUVO_PipeElement* changeDirInLeg_FromLDIR(const MUVO_PipeElement* element, const D3_Point& point,
                                              const D3_Vector& direction);
    MUVO_PipeElement* changeDirInLeg_FromADIR(const MUVO_PipeElement* element, const D3_Point& point,
                                              const D3_Vector& direction);
    // Nothing stays in the model, whatever the answer.
    bool canCreate_BendElbow_FromLDIR(const MUVO_PipeElement* element, const D3_Point& point, const D3_Vector& arrive,
                                      const D3_Vector& leave);
    bool canCreate_BendElbow_FromADIR(const MUVO_PipeElement* element, const D3_Point& point, const D3_Vector& arrive,
                                      const D3_Vector& leave);
    // The required fitting before (after) the blob, or a placed blob where
    // none fits.
    MUVO_PipeElement* create_BendElbowBlob_BeforeBlob(const MUVO_PipeElement* blob, const D3_Point& point,
                                                      const D3_Vector& arrive, const D3_Vector& leave);
    MUVO_PipeElement* create_BendElbowBlob_AfterBlob(const MUVO_PipeElement* blob, const D3_Point& point,
                                                     const D3_Vector& arrive, const D3_Vector& leave);
    // Rebuilds the routing fitting behind (ahead of) the element with the
    // current settings.
    bool correctPreviousSignificantElement_FromLDIR(const MUVO_PipeElement* element);
    bool correctPreviousSignificantElement_FromADIR(const MUVO_PipeElement* element);

    // ---- connections and bores; p-points by their numbers
    CONNECTION_STATUS isElementPipeEndConnection(const MUVO_Element* element, int32_t ppoint) const;
    bool isNozzleConnected(const MUVO_Element* element) const;
    bool isPArriveConnected(const MUVO_PipeElement* component) const;
    bool isPLeaveConnected(const MUVO_PipeElement* component) const;
    bool isPPointConnected(const MUVO_PipeElement* component, int32_t ppoint) const;
    int32_t getNumberOfConnectablePPoints(const MUVO_Element* element) const;
    bool getNozzleBore(const MUVO_Element* element, double& bore) const;
    bool getPPointBore(const MUVO_Element* component, int32_t ppoint, double& bore) const;
    bool connectBranchHeadToElement(const MUVO_PipeElement* branch, const MUVO_Element* target, int32_t ppoint);
    bool connectBranchTailToElement(const MUVO_PipeElement* branch, const MUVO_Element* target, int32_t ppoint);
    // A failure after the reference was set puts the branch and the target
    // back as they were.
    bool connectBranchHeadToElement(const MUVO_PipeElement* branch, const MUVO_Element* target, int32_t ppoint,
                                    const D3_Point& position, const D3_Vector& direction, double bore);
    bool connectBranchTailToElement(const MUVO_PipeElement* branch, const MUVO_Element* target, int32_t ppoint,
                                    const D3_Point& position, const D3_Vector& direction, double bore);
    bool setBranchHeadAttributes(const MUVO_PipeElement* branch, const D3_Point& position, const D3_Vector& direction,
                                 double bore, const MUVO_Element* target);
    bool setBranchTailAttributes(const MUVO_PipeElement* branch, const D3_Point& position, const D3_Vector& direction,
                                 double bore, const MUVO_Element* target);

private:
    MUVO_QPR_Operations() = default;

    // The valid neighbour, past attachments and implied tubes.
    MUVO_Element* prevValidPipeElement(const MUVO_Element* element) const;
    MUVO_Element* nextValidPipeElement(const MUVO_Element* element) const;
    // Directions in the order arrive, leave; a branch gives its tail
    // (arrive) or head (leave).
    bool getElementArriveData(const MUVO_PipeElement* element, D3_Vector& arrive, D3_Vector& leave) const;
    bool getElementArriveData(const MUVO_PipeElement* element, D3_Point& point, D3_Vector& arrive,
                              D3_Vector& leave) const;
    bool getElementLeaveData(const MUVO_PipeElement* element, D3_Vector& arrive, D3_Vector& leave) const;
    bool getElementLeaveData(const MUVO_PipeElement* element, D3_Point& point, D3_Vector& arrive,
                             D3_Vector& leave) const;
    // The leave data (leave_side) or the arrive data of an element a leg is
    // extended or reduced from.
    bool endData(const MUVO_PipeElement* element, bool leave_side, D3_Vector& arrive, D3_Vector& leave) const;

    MUVO_Element* significantLegElement(const MUVO_Element* element, const D3_Vector& direction, bool whole_leg,
                                        bool leave_side) const;

    MUVO_PipeElement* create_Bend_BeforePipeElement(const MUVO_PipeElement* element, const D3_Point& point,
                                                    const D3_Vector& arrive, const D3_Vector& leave, bool tube_test);
    MUVO_PipeElement* create_Bend_AfterPipeElement(const MUVO_PipeElement* element, const D3_Point& point,
                                                   const D3_Vector& arrive, const D3_Vector& leave, bool tube_test);
    MUVO_PipeElement* create_Elbow_BeforePipeElement(const MUVO_PipeElement* element, const D3_Point& point,
                                                     const D3_Vector& arrive, const D3_Vector& leave, bool tube_test);
    MUVO_PipeElement* create_Elbow_AfterPipeElement(const MUVO_PipeElement* element, const D3_Point& point,
                                                    const D3_Vector& arrive, const D3_Vector& leave, bool tube_test);
    MUVO_PipeElement* create_Blob_BeforePipeElement(const MUVO_PipeElement* element);
    MUVO_PipeElement* create_Blob_AfterPipeElement(const MUVO_PipeElement* element);
    MUVO_PipeElement* create_Blob_BeforePipeElement(const MUVO_PipeElement* element, const D3_Point& point,
                                                    const D3_Vector& arrive, const D3_Vector& leave);
    MUVO_PipeElement* create_Blob_AfterPipeElement(const MUVO_PipeElement* element, const D3_Point& point,
                                                   const D3_Vector& arrive, const D3_Vector& leave);

    // The shared steps of the four fitting creations.
    MUVO_PipeElement* createFitting(const MUVO_PipeElement* element, const DB_Noun* type, bool after,
                                    const D3_Point& point, const D3_Vector& arrive, const D3_Vector& leave,
                                    bool tube_test);
    // The required fitting, by the required element type.
    MUVO_PipeElement* createRequired(const MUVO_PipeElement* element, bool after, const D3_Point& point,
                                     const D3_Vector& arrive, const D3_Vector& leave, bool tube_test);
    MUVO_PipeElement* createPlacedBlob(const MUVO_PipeElement* element, bool after, const D3_Point& point,
                                       const D3_Vector& arrive, const D3_Vector& leave);
    MUVO_PipeElement* extendLeg(const MUVO_PipeElement* element, const D3_Point& point, bool leave_side);
    MUVO_PipeElement* reduceLeg(const MUVO_PipeElement* element, const D3_Point& point, bool leave_side);
    MUVO_PipeElement* changeDirInLeg(const MUVO_PipeElement* element, const D3_Point& point, const D3_Vector& direction,
                                     bool leave_side);
    bool correctPreviousSignificantElement(const MUVO_PipeElement* element, bool leave_side);

    double bend_radius_factor_ = 3.0;
    double minimum_tube_length_ = 50.0;
    bool ignore_minimum_tube_length_ = true;
    REQUIRED_ELEMENT_TYPE required_type_ = ELBOW_ONLY;
};

}  // namespace krv
