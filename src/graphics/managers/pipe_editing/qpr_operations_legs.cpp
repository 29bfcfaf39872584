// Leg editing: the open end of a route is a blob, moved or added as the leg
// grows, shrinks or turns; a change of direction puts the required bend or
// elbow at the corner, or a further blob where none fits. Everything is made
// through the wrappers' creations with RLOC 2 and deleted without update on
// failure, so that the caller updates the display once.
#include <cmath>
#include <memory>
#include <numbers>

#include "database/dictionary/element_types.h"
#include "database/objects/db_kept_reads.h"
#include "geometry/values/router_angles.h"
#include "graphics/drawlist/error_alerts.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/pipe_editing/muvo_qpr_operations.h"
#include "graphics/managers/pipe_editing/qpr_support.h"
#include "model/elements/wrappers/element_type_tests.h"
#include "model/elements/wrappers/muvo_pipe_element.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {
namespace {

// Lock value handed to the creations here, and the mark by which correctPreviousSignificantElement
// and reduceLeg recognise a corner they may delete and remake. A component with another lock value
// is never replaced by them, at most turned where it stands.
constexpr int kRoutingLock = 2;
// Both alerts are raised by reduceLeg alone, which reports the failed move and carries on instead
// of undoing the leg.
constexpr std::string_view kEndBlobNotMoved = "ERROR: Impossible to reposition the end BLOB.";
constexpr std::string_view kPreviousNotMoved = "ERROR: Impossible to reposition the previous component.";

// Blobs are created with these same two types, so a blob passes this test as well. Callers that
// need a real corner also ask is_straight or isBLOB.
bool is_fitting(const MUVO_PipeElement& element) {
    return is_of_type(element.element(), NOUN_ELBO) || is_of_type(element.element(), NOUN_BEND);
}

// Takes over the wrapper: the database element goes first, then the wrapper itself. Callers
// holding a unique_ptr must release() it into this call, or the wrapper would be deleted twice.
// Null is accepted and ignored.
void discard(MUVO_PipeElement* made) {
    if (made == nullptr) return;
    made->deleteElement_NoUpdate();
    delete made;
}

// Placing and the leave tube's choice, the two steps every move makes.
bool place(MUVO_PipeElement& element, const D3_Point& point, const D3_Vector& arrive, const D3_Vector& leave,
           double bore) {
    // The tube is chosen only once the move has succeeded. False can therefore also mean that the
    // element already stands at the point but has no leave tube chosen, which is why callers
    // delete a newly made element on failure.
    return element.reposition(point, arrive, leave, true) && element.selectLSTU(bore);
}

}  // namespace

// Makes one bend or elbow next to element and keeps it only if bore, angle, placing and, on
// request, tube lengths all agree. With after set, the fitting sits on the leave side of element,
// otherwise on its arrive side. The caller owns the returned wrapper; nullptr means that no
// fitting is left behind. Element must not be null, as it is dereferenced without a test.
MUVO_PipeElement* MUVO_QPR_Operations::createFitting(const MUVO_PipeElement* element, const DB_Noun* type, bool after,
                                                     const D3_Point& point, const D3_Vector& arrive,
                                                     const D3_Vector& leave, bool tube_test) {
    D3_Point fitting;
    // The search runs away from the side on which the fitting goes in and asks for the neighbour's
    // end facing it: the arrive end of a component further down the route, the leave end of one
    // further up. Without such a neighbour there is no length to measure, and nothing is created.
    const bool found = after ? getPreviousSignificantElementPosition_FromADIR(element, ARRIVE_POSITION, fitting)
                             : getPreviousSignificantElementPosition_FromLDIR(element, LEAVE_POSITION, fitting);
    if (!found) return nullptr;
    // Both lengths run from the future corner point to the facing end of a component: back to the
    // neighbour, ahead to element. They still include the fitting's own halves, which are known
    // only after placing.
    const double back = point.distance(fitting);
    const double ahead = point.distance(after ? element->getLPOS() : element->getAPOS());
    const double outside = element->getLOD() + element->getInsulationThickness();
    // Arrive points out of the component, against the run, so it is negated to give the turn in
    // degrees. Arrive (-1,0,0) with leave (0,1,0) compares (1,0,0) with (0,1,0) and gives 90; a
    // straight run gives 0.
    const double angle = roundToClosest((-arrive).angle(leave) * 180.0 / std::numbers::pi, 3);
    const double bore = after ? element->getLBOR() : element->getABOR();
    // This is a member, so the value outlives the call and each attempt that finds a neighbour
    // overwrites it.
    minimum_tube_length_ = ignore_minimum_tube_length_ ? 0.0 : router_minimum_tube_length(bore);

    MUVO_PipeElement self(*element);
    // From here on the element exists in the database, and the unique_ptr would delete only its
    // wrapper. Failures are therefore collected in ok and leave through the single exit below,
    // which deletes both.
    std::unique_ptr<MUVO_PipeElement> made(after ? self.createBendOrElbowAfter(type, kRoutingLock)
                                                 : self.createBendOrElbowBefore(type, kRoutingLock));
    if (made == nullptr) return nullptr;
    bool ok = true;
    // Only a bend whose radius is still 0 gets one here. A valid radius offered by the component
    // wins; otherwise it is derived from the outside size: a leave diameter of 100 with insulation
    // 20 and a factor of 1.5 gives 120 * 1.5 = 180.
    if (type == NOUN_BEND && made->getRadius() == 0.0) {
        double radius = 0.0;
        if (!made->getValidRadius(radius) || radius <= 0.0) radius = outside * bend_radius_factor_;
        // Without an outside diameter or with a factor of 0 no true bend
        // can be placed: the caller falls back to a blob.
        ok = radius > 0.0 && made->setRadius(radius);
    }
    // The chain stops at the first failure, so a fitting that does not exist in this bore or
    // cannot take the angle is never moved to the corner.
    ok = ok && made->select(bore) && made->isValidAngle(angle) && place(*made, point, arrive, leave, bore);
    // The halves can be measured only now, since they depend on the chosen component and its
    // placed ends. Each side must hold its half plus the minimum tube, with room to spare: a half
    // of 150 and a minimum of 100 pass in a length of 251 but not in exactly 250.
    if (ok && tube_test) {
        const double arrive_half = made->getPosition().distance(made->getAPOS());
        const double leave_half = made->getPosition().distance(made->getLPOS());
        // Behind is the half facing the neighbour and before the half facing element. For a
        // fitting placed after element the neighbour lies on its leave side, so the two change
        // places.
        const double behind = after ? leave_half : arrive_half;
        const double before = after ? arrive_half : leave_half;
        ok = behind + minimum_tube_length_ < back && before + minimum_tube_length_ < ahead;
    }
    if (!ok) {
        discard(made.release());
        return nullptr;
    }
    return made.release();
}

// The bend and elbow creations differ only in type and side. The null test has to stay in front of
// createFitting, which reads element straight away.
MUVO_PipeElement* MUVO_QPR_Operations::create_Bend_BeforePipeElement(const MUVO_PipeElement* element,
                                                                     const D3_Point& point, const D3_Vector& arrive,
                                                                     const D3_Vector& leave, bool tube_test) {
    const MTR_Entry trace(kGfxTraceChannel, "MUVO_QPR_Operations::create_Bend_BeforePipeElement");
    if (element == nullptr) return nullptr;
    return createFitting(element, NOUN_BEND, false, point, arrive, leave, tube_test);
}

MUVO_PipeElement* MUVO_QPR_Operations::create_Bend_AfterPipeElement(const MUVO_PipeElement* element,
                                                                    const D3_Point& point, const D3_Vector& arrive,
                                                                    const D3_Vector& leave, bool tube_test) {
    const MTR_Entry trace(kGfxTraceChannel, "MUVO_QPR_Operations::create_Bend_AfterPipeElement");
    if (element == nullptr) return nullptr;
    return createFitting(element, NOUN_BEND, true, point, arrive, leave, tube_test);
}

MUVO_PipeElement* MUVO_QPR_Operations::create_Elbow_BeforePipeElement(const MUVO_PipeElement* element,
                                                                      const D3_Point& point, const D3_Vector& arrive,
                                                                      const D3_Vector& leave, bool tube_test) {
    const MTR_Entry trace(kGfxTraceChannel, "MUVO_QPR_Operations::create_Elbow_BeforePipeElement");
    if (element == nullptr) return nullptr;
    return createFitting(element, NOUN_ELBO, false, point, arrive, leave, tube_test);
}

MUVO_PipeElement* MUVO_QPR_Operations::create_Elbow_AfterPipeElement(const MUVO_PipeElement* element,
                                                                     const D3_Point& point, const D3_Vector& arrive,
                                                                     const D3_Vector& leave, bool tube_test) {
    const MTR_Entry trace(kGfxTraceChannel, "MUVO_QPR_Operations::create_Elbow_AfterPipeElement");
    if (element == nullptr) return nullptr;
    return createFitting(element, NOUN_ELBO, true, point, arrive, leave, tube_test);
}

// Returns a blob that is neither placed nor given a tube; the caller must place it or delete it
// from the database. Only BEND_ONLY makes it a bend: BEND_THEN_ELBOW, like the elbow settings,
// yields an elbow.
MUVO_PipeElement* MUVO_QPR_Operations::create_Blob_BeforePipeElement(const MUVO_PipeElement* element) {
    if (element == nullptr) return nullptr;
    MUVO_PipeElement self(*element);
    return self.createBendOrElbowBefore(required_type_ == BEND_ONLY ? NOUN_BEND : NOUN_ELBO, kRoutingLock);
}

MUVO_PipeElement* MUVO_QPR_Operations::create_Blob_AfterPipeElement(const MUVO_PipeElement* element) {
    if (element == nullptr) return nullptr;
    MUVO_PipeElement self(*element);
    return self.createBendOrElbowAfter(required_type_ == BEND_ONLY ? NOUN_BEND : NOUN_ELBO, kRoutingLock);
}

// Creates and places a blob as one step, leaving nothing behind on failure. Neither angle nor tube
// length is tested, so a blob can still stand where createFitting has refused a bend or an elbow.
MUVO_PipeElement* MUVO_QPR_Operations::createPlacedBlob(const MUVO_PipeElement* element, bool after,
                                                        const D3_Point& point, const D3_Vector& arrive,
                                                        const D3_Vector& leave) {
    if (element == nullptr) return nullptr;
    std::unique_ptr<MUVO_PipeElement> blob(after ? create_Blob_AfterPipeElement(element)
                                                 : create_Blob_BeforePipeElement(element));
    if (blob == nullptr) return nullptr;
    // The bore comes from the end of element that the blob joins: leave bore after it, arrive bore
    // before it.
    if (!place(*blob, point, arrive, leave, after ? element->getLBOR() : element->getABOR())) {
        discard(blob.release());
        return nullptr;
    }
    return blob.release();
}

MUVO_PipeElement* MUVO_QPR_Operations::create_Blob_BeforePipeElement(const MUVO_PipeElement* element,
                                                                     const D3_Point& point, const D3_Vector& arrive,
                                                                     const D3_Vector& leave) {
    const MTR_Entry trace(kGfxTraceChannel, "MUVO_QPR_Operations::create_Blob_BeforePipeElement");
    return createPlacedBlob(element, false, point, arrive, leave);
}

MUVO_PipeElement* MUVO_QPR_Operations::create_Blob_AfterPipeElement(const MUVO_PipeElement* element,
                                                                    const D3_Point& point, const D3_Vector& arrive,
                                                                    const D3_Vector& leave) {
    const MTR_Entry trace(kGfxTraceChannel, "MUVO_QPR_Operations::create_Blob_AfterPipeElement");
    return createPlacedBlob(element, true, point, arrive, leave);
}

// Tries the fittings allowed by required_type_ in their order of preference. A refused fitting has
// already been deleted by createFitting when the next is tried, so at most one exists at the
// corner. It never makes a blob itself; that fallback belongs to the callers.
MUVO_PipeElement* MUVO_QPR_Operations::createRequired(const MUVO_PipeElement* element, bool after,
                                                      const D3_Point& point, const D3_Vector& arrive,
                                                      const D3_Vector& leave, bool tube_test) {
    const auto bend = [&] {
        return after ? create_Bend_AfterPipeElement(element, point, arrive, leave, tube_test)
                     : create_Bend_BeforePipeElement(element, point, arrive, leave, tube_test);
    };
    const auto elbow = [&] {
        return after ? create_Elbow_AfterPipeElement(element, point, arrive, leave, tube_test)
                     : create_Elbow_BeforePipeElement(element, point, arrive, leave, tube_test);
    };
    // A setting that matches no case ends at the nullptr below, which callers treat like a fitting
    // that did not fit.
    switch (required_type_) {
        case ELBOW_ONLY:
            return elbow();
        case BEND_ONLY:
            return bend();
        case ELBOW_THEN_BEND: {
            MUVO_PipeElement* made = elbow();
            return made != nullptr ? made : bend();
        }
        case BEND_THEN_ELBOW: {
            MUVO_PipeElement* made = bend();
            return made != nullptr ? made : elbow();
        }
    }
    return nullptr;
}

// Fills a corner on the arrive side of the end blob. The fitting is tried with the tube length
// test, and when it is refused a blob takes the same point and directions. The result is nullptr
// only if blob is null or the fallback blob cannot be made and placed either.
MUVO_PipeElement* MUVO_QPR_Operations::create_BendElbowBlob_BeforeBlob(const MUVO_PipeElement* blob,
                                                                       const D3_Point& point, const D3_Vector& arrive,
                                                                       const D3_Vector& leave) {
    const MTR_Entry trace(kGfxTraceChannel, "MUVO_QPR_Operations::create_BendElbowBlob_BeforeBlob");
    if (blob == nullptr) return nullptr;
    MUVO_PipeElement* made = createRequired(blob, false, point, arrive, leave, true);
    return made != nullptr ? made : create_Blob_BeforePipeElement(blob, point, arrive, leave);
}

MUVO_PipeElement* MUVO_QPR_Operations::create_BendElbowBlob_AfterBlob(const MUVO_PipeElement* blob,
                                                                      const D3_Point& point, const D3_Vector& arrive,
                                                                      const D3_Vector& leave) {
    const MTR_Entry trace(kGfxTraceChannel, "MUVO_QPR_Operations::create_BendElbowBlob_AfterBlob");
    if (blob == nullptr) return nullptr;
    MUVO_PipeElement* made = createRequired(blob, true, point, arrive, leave, true);
    return made != nullptr ? made : create_Blob_AfterPipeElement(blob, point, arrive, leave);
}

// Answers by really making the fitting and deleting it again, so it works on the database and also
// overwrites minimum_tube_length_. The tube test is off: true means that bore, angle and placing
// agree, while the leg may still be too short, in which case create_BendElbowBlob_BeforeBlob puts
// a blob there. A significant neighbour is still needed, otherwise the answer is false.
bool MUVO_QPR_Operations::canCreate_BendElbow_FromLDIR(const MUVO_PipeElement* element, const D3_Point& point,
                                                       const D3_Vector& arrive, const D3_Vector& leave) {
    const MTR_Entry trace(kGfxTraceChannel, "MUVO_QPR_Operations::canCreate_BendElbow_FromLDIR");
    if (element == nullptr) return false;
    MUVO_PipeElement* made = createRequired(element, false, point, arrive, leave, false);
    if (made == nullptr) return false;
    discard(made);
    return true;
}

// Counterpart for a route worked from its arrive end, with the trial fitting made after element.
bool MUVO_QPR_Operations::canCreate_BendElbow_FromADIR(const MUVO_PipeElement* element, const D3_Point& point,
                                                       const D3_Vector& arrive, const D3_Vector& leave) {
    const MTR_Entry trace(kGfxTraceChannel, "MUVO_QPR_Operations::canCreate_BendElbow_FromADIR");
    if (element == nullptr) return false;
    MUVO_PipeElement* made = createRequired(element, true, point, arrive, leave, false);
    if (made == nullptr) return false;
    discard(made);
    return true;
}

// Remakes the corner behind a moved end, because the new leg length may now admit a real fitting
// or no longer hold the present one. True also covers the cases with nothing to correct. False
// means that the old corner was removed and neither a fitting nor a blob could take its place.
bool MUVO_QPR_Operations::correctPreviousSignificantElement(const MUVO_PipeElement* element, bool leave_side) {
    std::unique_ptr<MUVO_Element> found(leave_side ? getPreviousSignificantElement_FromLDIR(element)
                                                   : getPreviousSignificantElement_FromADIR(element));
    // The cast gives null both when no neighbour was found and when it is not a pipe component;
    // either way there is no corner to correct.
    auto* fitting = dynamic_cast<MUVO_PipeElement*>(found.get());
    if (fitting == nullptr || fitting->getRLOCK() != kRoutingLock || !is_fitting(*fitting)) return true;
    // A straight blob is a placeholder in the run, not a corner.
    if (fitting->isBLOB() && is_straight(*fitting)) return true;
    // The corner's geometry is copied out first, as it cannot be read from the element once that
    // is deleted.
    const D3_Vector arrive = fitting->getADIR();
    const D3_Vector leave = fitting->getLDIR();
    const D3_Point at = fitting->getPosition();
    // The old corner must go before the new one is made. Otherwise the neighbour search in
    // createFitting would stop at the old corner itself and measure the leg behind from there,
    // instead of from the component beyond it.
    fitting->deleteElement_NoUpdate();
    std::unique_ptr<MUVO_PipeElement> made(leave_side ? create_BendElbowBlob_BeforeBlob(element, at, arrive, leave)
                                                      : create_BendElbowBlob_AfterBlob(element, at, arrive, leave));
    return made != nullptr;
}

bool MUVO_QPR_Operations::correctPreviousSignificantElement_FromLDIR(const MUVO_PipeElement* element) {
    return correctPreviousSignificantElement(element, true);
}

bool MUVO_QPR_Operations::correctPreviousSignificantElement_FromADIR(const MUVO_PipeElement* element) {
    return correctPreviousSignificantElement(element, false);
}

// On false the callers return before creating or moving anything, so the route stays unchanged.
bool MUVO_QPR_Operations::endData(const MUVO_PipeElement* element, bool leave_side, D3_Vector& arrive,
                                  D3_Vector& leave) const {
    // The element's point and directions are each read through its branch's
    // world transform: it is read once for the three.
    const DB_KeptReads reads;
    return leave_side ? getElementLeaveData(element, arrive, leave) : getElementArriveData(element, arrive, leave);
}

// Moves the open end out along its present direction. The sides are mirrored: from the leave end a
// new blob goes after element and the corner to correct lies before the blob; from the arrive end
// it is the other way round. The caller owns the returned wrapper, also when the blob itself was
// reused.
MUVO_PipeElement* MUVO_QPR_Operations::extendLeg(const MUVO_PipeElement* element, const D3_Point& point,
                                                 bool leave_side) {
    if (element == nullptr) return nullptr;
    D3_Vector a;
    D3_Vector l;
    if (!endData(element, leave_side, a, l)) return nullptr;
    const bool straight = is_opposed(a, l);
    const double bore = leave_side ? element->getLBOR() : element->getABOR();
    // Only a straight blob can simply slide along the leg. A blob that turns the route marks a
    // corner and must stay, so a further blob is added beyond it.
    const bool reused = straight && element->isBLOB();
    std::unique_ptr<MUVO_PipeElement> blob(reused       ? new MUVO_PipeElement(*element)
                                           : leave_side ? create_Blob_AfterPipeElement(element)
                                                        : create_Blob_BeforePipeElement(element));
    if (blob == nullptr) return nullptr;
    // The blob is always placed straight along the leg. With a leave direction of (1,0,0) it
    // arrives at (-1,0,0) and leaves at (1,0,0); on the arrive side the arrive direction is kept
    // and its opposite becomes the leave.
    const bool placed = leave_side ? place(*blob, point, -l, l, bore) : place(*blob, point, a, -a, bore);
    if (!placed) {
        // A reused blob is the user's end of the route: it stays.
        if (!reused) blob->deleteElement_NoUpdate();
        return nullptr;
    }
    // The result is not used: the end has been moved, and the blob is returned whether or not the
    // corner could be remade.
    correctPreviousSignificantElement(blob.get(), leave_side);
    return blob.release();
}

// Here the open end is the leave end, and the route grows onward from it.
MUVO_PipeElement* MUVO_QPR_Operations::extendLeg_FromLDIR(const MUVO_PipeElement* element, const D3_Point& point) {
    const MTR_Entry trace(kGfxTraceChannel, "MUVO_QPR_Operations::extendLeg_FromLDIR");
    return extendLeg(element, point, true);
}

MUVO_PipeElement* MUVO_QPR_Operations::extendLeg_FromADIR(const MUVO_PipeElement* element, const D3_Point& point) {
    const MTR_Entry trace(kGfxTraceChannel, "MUVO_QPR_Operations::extendLeg_FromADIR");
    return extendLeg(element, point, false);
}

// Pulls the open end back along the leg, possibly past the component behind it. In that case the
// leg runs the other way, so both the blob and the corner it passed have to be turned. Placing the
// blob decides between a result and nullptr; later failures only raise an alert or leave the
// corner as it is.
MUVO_PipeElement* MUVO_QPR_Operations::reduceLeg(const MUVO_PipeElement* element, const D3_Point& point,
                                                 bool leave_side) {
    if (element == nullptr) return nullptr;
    D3_Vector a;
    D3_Vector l;
    if (!endData(element, leave_side, a, l)) return nullptr;
    const bool straight = is_opposed(a, l);
    const double bore = leave_side ? element->getLBOR() : element->getABOR();
    const bool reused = straight && element->isBLOB();
    std::unique_ptr<MUVO_PipeElement> blob(reused       ? new MUVO_PipeElement(*element)
                                           : leave_side ? create_Blob_AfterPipeElement(element)
                                                        : create_Blob_BeforePipeElement(element));
    if (blob == nullptr) return nullptr;
    // The blob's ends along the leg, and reversed once it passes the
    // fitting behind it.
    const D3_Vector forward_arrive = leave_side ? -l : a;
    const D3_Vector forward_leave = leave_side ? l : -a;
    // This first placing assumes that the leg keeps its direction. Whether the point has passed
    // the neighbour is worked out below, and the blob is turned round there if needed.
    if (!place(*blob, point, forward_arrive, forward_leave, bore)) {
        // Only the user's own end stays; a blob made here and left unplaced
        // would be a stray member.
        if (!(reused && blob->isBLOB())) blob->deleteElement_NoUpdate();
        return nullptr;
    }
    std::unique_ptr<MUVO_Element> neighbour(leave_side ? prevValidPipeElement(blob.get())
                                                       : nextValidPipeElement(blob.get()));
    auto* s = dynamic_cast<MUVO_PipeElement*>(neighbour.get());
    // With no pipe component behind the blob there is nothing to pass and no corner to refit, so
    // the first placing stands.
    if (s == nullptr) return blob.release();
    const D3_Vector s_leave = s->getLDIR();
    const D3_Vector s_arrive = s->getADIR();
    const D3_Point s_at = s->getPosition();
    // The direction from the neighbour to the point is compared with the neighbour's end facing
    // the blob. With the neighbour at the origin and leaving along (1,0,0), a point at (500,0,0)
    // is still in front and one at (-200,0,0) has been passed. A point off that line matches
    // neither case and keeps the first placing.
    const D3_Vector u = (point - s_at).unit();
    const D3_Vector along = leave_side ? s_leave : s_arrive;
    // Still in front: the shorter leg may no longer hold the fitting at the corner, so the corner
    // is remade and can fall back to a blob.
    if (is_parallel(along, u)) {
        if (place(*blob, point, forward_arrive, forward_leave, bore)) {
            correctPreviousSignificantElement(blob.get(), leave_side);
        } else {
            krv_error_alert_text(kEndBlobNotMoved);
        }
    } else if (is_opposed(along, u)) {
        // Passed: arrive and leave change places. For a leg along (1,0,0) worked from its leave
        // end, the blob now arrives at (1,0,0) and leaves along (-1,0,0).
        if (!place(*blob, point, forward_leave, forward_arrive, bore)) krv_error_alert_text(kEndBlobNotMoved);
        // Only a component that turns the route has a side to swing round; a straight one is left
        // alone.
        if (is_fitting(*s) && !is_straight(*s)) {
            // Reversing one side changes the turn to 180 degrees minus the old one: a 45 degree
            // corner becomes 135, while 90 stays 90. A corner made by routing is therefore chosen
            // anew at the same point. Its geometry was copied into the s_ values above, so
            // deleting it first is possible, and the neighbour search then reaches past it.
            if (s->getRLOCK() == kRoutingLock) {
                s->deleteElement_NoUpdate();
                std::unique_ptr<MUVO_PipeElement> made(
                    leave_side ? create_BendElbowBlob_BeforeBlob(blob.get(), s_at, s_arrive, -s_leave)
                               : create_BendElbowBlob_AfterBlob(blob.get(), s_at, -s_arrive, s_leave));
            } else {
                // A fitting with another lock value is kept and only turned in place, with the
                // side facing the blob reversed. If it cannot take the new angle, the alert is
                // raised and the blob stays where it is.
                const bool moved = leave_side ? s->reposition(s_at, s_arrive, -s_leave, true)
                                              : s->reposition(s_at, -s_arrive, s_leave, true);
                if (!moved) krv_error_alert_text(kPreviousNotMoved);
            }
        }
    }
    // A result here says that the end blob exists, not that the corner behind it could be
    // refitted.
    return blob.release();
}

MUVO_PipeElement* MUVO_QPR_Operations::reduceLeg_FromLDIR(const MUVO_PipeElement* element, const D3_Point& point) {
    const MTR_Entry trace(kGfxTraceChannel, "MUVO_QPR_Operations::reduceLeg_FromLDIR");
    return reduceLeg(element, point, true);
}

MUVO_PipeElement* MUVO_QPR_Operations::reduceLeg_FromADIR(const MUVO_PipeElement* element, const D3_Point& point) {
    const MTR_Entry trace(kGfxTraceChannel, "MUVO_QPR_Operations::reduceLeg_FromADIR");
    return reduceLeg(element, point, false);
}

// Turns the route at its present end: the blob goes to the new point along direction, and the old
// end point becomes a corner. From a leave direction of (1,0,0) with direction (0,1,0), the corner
// arrives at (-1,0,0) and leaves along (0,1,0), a turn of 90 degrees.
MUVO_PipeElement* MUVO_QPR_Operations::changeDirInLeg(const MUVO_PipeElement* element, const D3_Point& point,
                                                      const D3_Vector& direction, bool leave_side) {
    if (element == nullptr) return nullptr;
    D3_Point corner;
    D3_Vector a;
    D3_Vector l;
    // The corner point must be read before the blob is placed. A reused blob is the very element
    // that stands there, and its old position is lost once it moves.
    if (!(leave_side ? getElementLeaveData(element, corner, a, l) : getElementArriveData(element, corner, a, l))) {
        return nullptr;
    }
    const double bore = leave_side ? element->getLBOR() : element->getABOR();
    // Unlike in extendLeg and reduceLeg, a blob is reused even if it is not straight: the corner
    // it marked is filled again below by a separate component.
    const bool reused = element->isBLOB();
    std::unique_ptr<MUVO_PipeElement> blob(reused       ? new MUVO_PipeElement(*element)
                                           : leave_side ? create_Blob_AfterPipeElement(element)
                                                        : create_Blob_BeforePipeElement(element));
    if (blob == nullptr) return nullptr;
    const bool placed = leave_side ? place(*blob, point, -direction, direction, bore)
                                   : place(*blob, point, direction, -direction, bore);
    if (!placed) {
        if (!(reused && blob->isBLOB())) blob->deleteElement_NoUpdate();
        return nullptr;
    }
    // Where no fitting nor fallback blob fits, the placed blob stays: it is
    // the user's end of the route, which the mode keeps.
    std::unique_ptr<MUVO_PipeElement> made(leave_side
                                               ? create_BendElbowBlob_BeforeBlob(blob.get(), corner, -l, direction)
                                               : create_BendElbowBlob_AfterBlob(blob.get(), corner, direction, -a));
    // This nullptr does not mean an unchanged route: the end blob has been placed at the new
    // point, and only its wrapper is dropped here.
    if (made == nullptr) return nullptr;
    return blob.release();
}

MUVO_PipeElement* MUVO_QPR_Operations::changeDirInLeg_FromLDIR(const MUVO_PipeElement* element, const D3_Point& point,
                                                               const D3_Vector& direction) {
    const MTR_Entry trace(kGfxTraceChannel, "MUVO_QPR_Operations::changeDirInLeg_FromLDIR");
    return changeDirInLeg(element, point, direction, true);
}

// On this side direction points out of the open arrive end, so the run through the new leg goes
// against it.
MUVO_PipeElement* MUVO_QPR_Operations::changeDirInLeg_FromADIR(const MUVO_PipeElement* element, const D3_Point& point,
                                                               const D3_Vector& direction) {
    const MTR_Entry trace(kGfxTraceChannel, "MUVO_QPR_Operations::changeDirInLeg_FromADIR");
    return changeDirInLeg(element, point, direction, false);
}

}  // namespace krv
