// Free pipe ends and their bores, and the connection of a branch's head or
// tail to one. A p-point is a pipe end when it is in the element's PPLS with
// a positive PPBO; connections are kept in pairs through SETREF, so that the
// target refers back to the branch.
#include <array>
#include <memory>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/stack_guard.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/pipe_editing/muvo_qpr_operations.h"
#include "model/elements/wrappers/branch_walk.h"
#include "model/elements/wrappers/element_type_tests.h"
#include "model/elements/wrappers/muvo_branch_ends.h"
#include "model/elements/wrappers/muvo_pipe_element.h"
#include "model/elements/wrappers/wrapper_errors.h"
#include "model/modelling/structures/structural_references.h"
#include "runtime/console/console.h"
#include "runtime/trace/mtr_entry.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// Above this many pipe ends a component keeps its connections in CRFA.
constexpr int32_t kSingleReferenceEnds = 3;

// Finds which p-points of a nozzle or piping component are pipe ends, whether they are free and
// what bore they have, and connects a branch's head or tail to a free one. The number of ends on
// the target decides where its reference back is kept. The full connect checks that the end is
// free, notes the old state, sets the reference pair, then writes position, direction and bore; if
// that last step fails, the old state is put back. Head and tail share one path through a table of
// attributes.
bool is_connectable(const MUVO_Element* element) {
    return element != nullptr && (is_of_type(element->element(), NOUN_NOZZ) || is_piping_element(element->element()));
}

// An unreadable list and an empty one both give false, so callers need not tell them apart.
bool ppoint_list(const DB_Element& element, std::vector<int>& ppoints) {
    return element->getAtt(*ATT_PPLS, 0, ppoints) && !ppoints.empty();
}

// The p-point number goes in as the attribute's qualifier. True means that the bore was read, not
// that it is positive; callers test that themselves.
bool ppoint_bore(const DB_Element& element, int32_t ppoint, double& bore) {
    return element->getAtt(*ATT_PPBO, ppoint, bore);
}

bool listed(const std::vector<int>& ppoints, int32_t ppoint) {
    for (const int p : ppoints) {
        if (p == ppoint) return true;
    }
    return false;
}

bool reference_of(const DB_Element& element, const DB_Attribute& attribute, DB_Element& value) {
    return element->getAtt(attribute, 0, value);
}

// A null element gives two zero words, so that a reference can be set to no target, as when
// put_back restores a branch end that had no partner.
std::array<int32_t, 2> words_of(const DB_Element& element) {
    if (element.isNull()) return {0, 0};
    const int32_t* words = element->asPointer();
    return {words[0], words[1]};
}

}  // namespace

// Counts the listed p-points whose bore can be read and is positive. With PPLS 1, 2, 3 and bores
// 100, 100 and 0 the answer is 2. A null or unsuitable element gives 0.
int32_t MUVO_QPR_Operations::getNumberOfConnectablePPoints(const MUVO_Element* element) const {
    if (!is_connectable(element)) return 0;
    std::vector<int> ppoints;
    if (!ppoint_list(element->element(), ppoints)) return 0;
    int32_t count = 0;
    for (const int p : ppoints) {
        double bore = 0.0;
        if (ppoint_bore(element->element(), p, bore) && bore > 0.0) ++count;
    }
    return count;
}

// Rules out in turn what is no pipe end: the wrong kind of element, a number not in PPLS, a bore
// that is unreadable or not positive. After that the count of ends chooses the test: one end goes
// to isNozzleConnected, more go to isPPointConnected.
MUVO_QPR_Operations::CONNECTION_STATUS MUVO_QPR_Operations::isElementPipeEndConnection(const MUVO_Element* element,
                                                                                       int32_t ppoint) const {
    const MTR_Entry trace(kGfxTraceChannel, "MUVO_QPR_Operations::isElementPipeEndConnection");
    if (!is_connectable(element)) return NOT_CONNECTABLE;
    const int32_t ends = getNumberOfConnectablePPoints(element);
    std::vector<int> ppoints;
    if (!ppoint_list(element->element(), ppoints) || !listed(ppoints, ppoint)) return NOT_CONNECTABLE;
    double bore = 0.0;
    if (!ppoint_bore(element->element(), ppoint, bore)) {
        console_output_line("ERROR PPBO : " + wrapper_error_text());
        return NOT_CONNECTABLE;
    }
    if (bore <= 0.0) return NOT_CONNECTABLE;
    // isNozzleConnected gives true for whatever is not a nozzle, so a piping component with a
    // single end is reported as CONNECTED.
    if (ends == 1) return isNozzleConnected(element) ? CONNECTED : UNCONNECTED;
    if (ends < 1) return UNCONNECTED;
    const auto* component = dynamic_cast<const MUVO_PipeElement*>(element);
    if (component == nullptr) {
        // A piping element the factory did not wrap as one.
        const MUVO_PipeElement wrapped(element->element());
        return isPPointConnected(&wrapped, ppoint) ? CONNECTED : UNCONNECTED;
    }
    return isPPointConnected(component, ppoint) ? CONNECTED : UNCONNECTED;
}

// Null gives false, but a CREF that cannot be read gives true, so that such a nozzle is not
// offered as free. Otherwise the reference must pass isOK to count as a connection.
bool MUVO_QPR_Operations::isNozzleConnected(const MUVO_Element* element) const {
    const MTR_Entry trace(kGfxTraceChannel, "MUVO_QPR_Operations::isNozzleConnected");
    if (element == nullptr) return false;
    if (!is_of_type(element->element(), NOUN_NOZZ)) return true;
    DB_Element connected;
    if (!reference_of(element->element(), *ATT_CREF, connected)) return true;
    return connected.isOK();
}

namespace {

// Whether something meets the component's arrive (leave) end: a member
// other than an attachment, or, under a factory that supplies no branch
// ends, the branch end when it is connected or set elsewhere.
bool end_connected(const MUVO_PipeElement& component, bool arrive) {
    // Limits the walk by the number of stored members, so that it ends even if the navigation
    // comes round.
    const int bound = 2 + stored_member_count(component.getBranchEle());
    std::unique_ptr<MUVO_Element> at(arrive ? component.prevElement() : component.nextElement());
    // Attachments alone are passed here. A tube stops the walk and counts as a connection, unlike
    // in the leg walks, which step over it.
    for (int step = 0; at != nullptr && is_of_type(at->element(), NOUN_ATTA) && step <= bound; ++step) {
        at.reset(arrive ? at->prevElement() : at->nextElement());
    }
    if (at != nullptr) return true;
    const DB_Element branch = component.getBranchEle();
    D3_Point end;
    // No member lies beyond, so the branch end decides: if it is connected, the component's end is
    // taken.
    if (arrive) {
        const MUVO_HposElement head(branch);
        if (head.isConnected()) return true;
        end = head.getHPOS();
    } else {
        const MUVO_TposElement tail(branch);
        if (tail.isConnected()) return true;
        end = tail.getTPOS();
    }
    // A default point is treated as an end that was not placed, so nothing meets the component.
    if (end == D3_Point()) return false;
    // An end placed away from the component means that the two are joined across the gap. With the
    // head at (0,0,500) and the arrive point at (0,0,800) the arrive end is taken; with both at
    // (0,0,800) it is free.
    return end != (arrive ? component.getAPOS() : component.getLPOS());
}

}  // namespace

// Null gives false and an element that is not a piping one gives true, as in isPLeaveConnected.
// For a component the answer comes from what lies towards the head.
bool MUVO_QPR_Operations::isPArriveConnected(const MUVO_PipeElement* component) const {
    const MTR_Entry trace(kGfxTraceChannel, "MUVO_QPR_Operations::isPArriveConnected");
    if (component == nullptr) return false;
    if (!is_piping_element(component->element())) return true;
    return end_connected(*component, true);
}

bool MUVO_QPR_Operations::isPLeaveConnected(const MUVO_PipeElement* component) const {
    const MTR_Entry trace(kGfxTraceChannel, "MUVO_QPR_Operations::isPLeaveConnected");
    if (component == nullptr) return false;
    if (!is_piping_element(component->element())) return true;
    return end_connected(*component, false);
}

// Arrive and leave are answered from the component's place in the branch, other p-points from its
// stored references. Arrive and leave must be settled first, because their neighbours are found by
// walking the branch and not through CREF or CRFA.
bool MUVO_QPR_Operations::isPPointConnected(const MUVO_PipeElement* component, int32_t ppoint) const {
    const MTR_Entry trace(kGfxTraceChannel, "MUVO_QPR_Operations::isPPointConnected");
    if (component == nullptr) return false;
    const DB_Element& element = component->element();
    if (!is_piping_element(element)) return true;
    int arrive = 0;
    int leave = 0;
    if (element->getAtt(*ATT_ARRI, 0, arrive) && ppoint == arrive) return isPArriveConnected(component);
    if (element->getAtt(*ATT_LEAV, 0, leave) && ppoint == leave) return isPLeaveConnected(component);
    const int32_t ends = getNumberOfConnectablePPoints(component);
    // A number above the count of ends is taken as connected: with 3 ends, p-point 4 stops here.
    if (ends < ppoint) return true;
    // With three ends just one is left besides arrive and leave, so a single CREF is enough for
    // it.
    if (ends == kSingleReferenceEnds) {
        DB_Element connected;
        return reference_of(element, *ATT_CREF, connected) && !connected.isNull();
    }
    std::vector<DB_Element> references;
    // A list that cannot be read is logged and the end taken as connected, so that it is not
    // offered as free.
    if (!element->getAtt(*ATT_CRFA, 0, references)) {
        console_output_line("ERROR ATT_CRFA : " + wrapper_error_text());
        return true;
    }
    // Entries past those stored are taken as connected, so that an end whose
    // connection cannot be read is never offered as free.
    if (ppoint < 1 || static_cast<std::size_t>(ppoint) > references.size()) return true;
    // P-point numbers start at 1 and the vector at 0, so p-point 4 is entry 3.
    return !references[static_cast<std::size_t>(ppoint - 1)].isNull();
}

// Reads the bore at p-point 1. bore is 0 after a null element, one that is not a nozzle or a
// failed read; true means that it is positive.
bool MUVO_QPR_Operations::getNozzleBore(const MUVO_Element* element, double& bore) const {
    const MTR_Entry trace(kGfxTraceChannel, "MUVO_QPR_Operations::getNozzleBore");
    bore = 0.0;
    if (element == nullptr || !is_of_type(element->element(), NOUN_NOZZ)) return false;
    if (!ppoint_bore(element->element(), 1, bore)) {
        bore = 0.0;
        return false;
    }
    return bore > 0.0;
}

// The p-point comes from the caller here, so it must first be found in PPLS, where getNozzleBore
// uses a fixed one. True again means a positive bore.
bool MUVO_QPR_Operations::getPPointBore(const MUVO_Element* component, int32_t ppoint, double& bore) const {
    const MTR_Entry trace(kGfxTraceChannel, "MUVO_QPR_Operations::getPPointBore");
    bore = 0.0;
    if (component == nullptr || !is_piping_element(component->element())) return false;
    std::vector<int> ppoints;
    if (!ppoint_list(component->element(), ppoints) || !listed(ppoints, ppoint)) return false;
    if (!ppoint_bore(component->element(), ppoint, bore)) {
        bore = 0.0;
        return false;
    }
    return bore > 0.0;
}

namespace {

// What differs between a head and a tail, so that connecting, reading and restoring are written
// once. The attribute pointers serve getAtt and putAtt; reference_code names the same reference
// for SETREF.
struct EndAttributes {
    const DB_Attribute* position;
    const DB_Attribute* direction;
    const DB_Attribute* bore;
    const DB_Attribute* connected;
    const DB_Attribute* reference;
    int32_t reference_code;
};

// Both tables are built on the first call and last as long as the process, so callers may hold on
// to the reference.
const EndAttributes& end_attributes(bool head) {
    static const EndAttributes head_end{ATT_HPOS, ATT_HDIR, ATT_HBOR, ATT_LHEA, ATT_HREF, name_code("HREF")};
    static const EndAttributes tail_end{ATT_TPOS, ATT_TDIR, ATT_TBOR, ATT_LTAI, ATT_TREF, name_code("TREF")};
    return head ? head_end : tail_end;
}

// Where the target keeps its reference back to a connected branch.
struct BackReference {
    const DB_Attribute* attribute;
    int32_t code;
    int32_t slot;
};

// The target's count of ends decides, not the p-point: with 3 ends, p-point 3 gives CREF and slot
// 0; with 4 ends the same p-point gives CRFA and slot 3.
BackReference back_reference(int32_t ends, int32_t ppoint) {
    if (ends > kSingleReferenceEnds) return {ATT_CRFA, name_code("CRFA"), ppoint};
    return {ATT_CREF, name_code("CREF"), 0};
}

// Makes both halves of a connection in one SETREF call, the branch's HREF or TREF and the target's
// CREF or CRFA, so that neither is set without asking for the other.
bool set_reference(const DB_Element& branch, const EndAttributes& end, const DB_Element& target,
                   const BackReference& back) {
    // Declared before DGOTO and held until the function returns, so that the guard spans the move
    // to the branch and the SETREF call.
    const DB_StackGuard kept;
    const std::array<int32_t, 2> branch_words = words_of(branch);
    DGOTO(branch_words);
    const std::array<int32_t, 2> target_words = words_of(target);
    bool ok = false;
    SETREF(branch_words, name_code("BRAN"), target_words, end.reference_code, back.code, back.slot, ok);
    return ok;
}

// What a connection changes, read before it, to put back when it fails
// half way.
struct ConnectionBefore {
    DB_Element reference;
    // Read as a list for CREF too, so that one field serves both kinds; put_back takes the single
    // reference out again.
    std::vector<DB_Element> back;
    D3_Point position;
    D3_Vector direction;
    double bore = 0.0;
    bool connected = false;
};

// Must run before the connection is made, since SETREF replaces the very references that are noted
// here.
ConnectionBefore read_before(const DB_Element& branch, const EndAttributes& end, const DB_Element& target,
                             const BackReference& back) {
    ConnectionBefore before;
    branch->getAtt(*end.reference, 0, before.reference);
    branch->getAtt(*end.position, 0, before.position);
    branch->getAtt(*end.direction, 0, before.direction);
    branch->getAtt(*end.bore, 0, before.bore);
    branch->getAtt(*end.connected, 0, before.connected);
    target->getAtt(*back.attribute, 0, before.back);
    return before;
}

// Takes back what connect_end has done by then: first the branch's own values, then its reference,
// and last the target's back reference if it still differs from what was noted.
void put_back(const DB_Element& branch, const EndAttributes& end, const DB_Element& target, const BackReference& back,
              const ConnectionBefore& before) {
    // putAtt needs a handle that is not const; the copy refers to the same element in the
    // database.
    DB_Element writable = branch;
    writable->putAtt(*end.position, before.position);
    writable->putAtt(*end.direction, before.direction);
    writable->putAtt(*end.bore, before.bore);
    writable->putAtt(*end.connected, before.connected);
    // The branch's earlier partner regains its back reference and the
    // target loses the new one.
    set_reference(branch, end, before.reference, back);
    std::vector<DB_Element> now;
    target->getAtt(*back.attribute, 0, now);
    // Sizes are compared first so that the index is valid in both lists. When the entries match
    // too, the target is already as it was and is not written.
    if (now.size() == before.back.size()) {
        bool same = true;
        for (std::size_t i = 0; i < now.size(); ++i) same = same && now[i] == before.back[i];
        if (same) return;
    }
    DB_Element target_writable = target;
    // CREF takes one element and not a list: the first noted entry, or a null reference if there
    // was none.
    if (back.attribute == ATT_CREF) {
        target_writable->putAtt(*back.attribute, before.back.empty() ? DB_Element() : before.back.front());
    } else {
        // CRFA is written as a whole list, so the entries of the target's other p-points are
        // written back with the values noted before.
        target_writable->putAtt(*back.attribute, before.back);
    }
}

}  // namespace

// Sets the reference pair alone. It writes no position, direction or bore and does not test
// whether the p-point is free; the overload that takes a position does both.
bool MUVO_QPR_Operations::connectBranchHeadToElement(const MUVO_PipeElement* branch, const MUVO_Element* target,
                                                     int32_t ppoint) {
    const MTR_Entry trace(kGfxTraceChannel, "MUVO_QPR_Operations::connectBranchHeadToElement");
    if (branch == nullptr || !is_branch_element(branch->element()) || !is_connectable(target)) return false;
    return set_reference(branch->element(), end_attributes(true), target->element(),
                         back_reference(getNumberOfConnectablePPoints(target), ppoint));
}

bool MUVO_QPR_Operations::connectBranchTailToElement(const MUVO_PipeElement* branch, const MUVO_Element* target,
                                                     int32_t ppoint) {
    const MTR_Entry trace(kGfxTraceChannel, "MUVO_QPR_Operations::connectBranchTailToElement");
    if (branch == nullptr || !is_branch_element(branch->element()) || !is_connectable(target)) return false;
    return set_reference(branch->element(), end_attributes(false), target->element(),
                         back_reference(getNumberOfConnectablePPoints(target), ppoint));
}

namespace {

using ShortConnect = bool (MUVO_QPR_Operations::*)(const MUVO_PipeElement*, const MUVO_Element*, int32_t);
using EndSetter = bool (MUVO_QPR_Operations::*)(const MUVO_PipeElement*, const D3_Point&, const D3_Vector&, double,
                                                const MUVO_Element*);

// The order keeps branch and target in step: test that the end is free, note the old state, set
// the pair, then write the end's values. True means that all of it succeeded.
bool connect_end(MUVO_QPR_Operations& operations, bool head, const MUVO_PipeElement* branch, const MUVO_Element* target,
                 int32_t ppoint, const D3_Point& position, const D3_Vector& direction, double bore) {
    if (branch == nullptr || target == nullptr) return false;
    // CONNECTED and NOT_CONNECTABLE are both refused, so that a connection which the target
    // already has is not replaced.
    if (operations.isElementPipeEndConnection(target, ppoint) != MUVO_QPR_Operations::UNCONNECTED) return false;
    // The connect methods are overloaded, and the cast picks the one with three arguments. The one
    // with six leads back to this function.
    const ShortConnect connect = head ? static_cast<ShortConnect>(&MUVO_QPR_Operations::connectBranchHeadToElement)
                                      : static_cast<ShortConnect>(&MUVO_QPR_Operations::connectBranchTailToElement);
    const EndSetter set =
        head ? &MUVO_QPR_Operations::setBranchHeadAttributes : &MUVO_QPR_Operations::setBranchTailAttributes;
    const EndAttributes& end = end_attributes(head);
    // Worked out in the same way as in the short connect, so that the state noted below covers the
    // attribute which that call changes.
    const BackReference back = back_reference(operations.getNumberOfConnectablePPoints(target), ppoint);
    const ConnectionBefore before = read_before(branch->element(), end, target->element(), back);
    if (!(operations.*connect)(branch, target, ppoint)) return false;
    if ((operations.*set)(branch, position, direction, bore, target)) return true;
    // A half-set end would name a target that its position, direction and
    // bore do not meet: the branch and the target go back as they were.
    put_back(branch->element(), end, target->element(), back, before);
    return false;
}

}  // namespace

// Connects the head and places it in one call. On false the head is not left half set: put_back
// has run if the pair was made but the values could not be written.
bool MUVO_QPR_Operations::connectBranchHeadToElement(const MUVO_PipeElement* branch, const MUVO_Element* target,
                                                     int32_t ppoint, const D3_Point& position,
                                                     const D3_Vector& direction, double bore) {
    const MTR_Entry trace(kGfxTraceChannel, "MUVO_QPR_Operations::connectBranchHeadToElement");
    return connect_end(*this, true, branch, target, ppoint, position, direction, bore);
}

bool MUVO_QPR_Operations::connectBranchTailToElement(const MUVO_PipeElement* branch, const MUVO_Element* target,
                                                     int32_t ppoint, const D3_Point& position,
                                                     const D3_Vector& direction, double bore) {
    const MTR_Entry trace(kGfxTraceChannel, "MUVO_QPR_Operations::connectBranchTailToElement");
    return connect_end(*this, false, branch, target, ppoint, position, direction, bore);
}

namespace {

// The writes stop at the first that fails, and those before it stay: if the direction fails, the
// new position is already stored. connect_end puts the old values back; a direct caller of the
// setters has to do that itself.
bool set_end(bool head, const MUVO_PipeElement* branch, const D3_Point& position, const D3_Vector& direction,
             double bore, const MUVO_Element* target) {
    if (branch == nullptr || !is_branch_element(branch->element()) || !is_connectable(target)) return false;
    const EndAttributes& end = end_attributes(head);
    DB_Element writable = branch->element();
    // Nothing is written to the target here. Its reference back comes from SETREF, which is why
    // connect_end makes the pair before it calls a setter.
    return writable->putAtt(*end.position, position) && writable->putAtt(*end.direction, direction) &&
           writable->putAtt(*end.bore, bore) && writable->putAtt(*end.connected, true) &&
           writable->putAtt(*end.reference, target->element());
}

}  // namespace

bool MUVO_QPR_Operations::setBranchHeadAttributes(const MUVO_PipeElement* branch, const D3_Point& position,
                                                  const D3_Vector& direction, double bore, const MUVO_Element* target) {
    const MTR_Entry trace(kGfxTraceChannel, "MUVO_QPR_Operations::setBranchHeadAttributes");
    return set_end(true, branch, position, direction, bore, target);
}

// Writes TPOS, TDIR, TBOR, LTAI and TREF, in that order. A null target or one that is_connectable
// rejects gives false before the first write.
bool MUVO_QPR_Operations::setBranchTailAttributes(const MUVO_PipeElement* branch, const D3_Point& position,
                                                  const D3_Vector& direction, double bore, const MUVO_Element* target) {
    const MTR_Entry trace(kGfxTraceChannel, "MUVO_QPR_Operations::setBranchTailAttributes");
    return set_end(false, branch, position, direction, bore, target);
}

}  // namespace krv
