// Piping components: arrive and leave data in world co-ordinates, bores
// borrowed along the branch, and the checks of angles and radii.
#include <cmath>
#include <memory>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/interface/error_state.h"
#include "model/elements/wrappers/branch_walk.h"
#include "model/elements/wrappers/element_type_tests.h"
#include "model/elements/wrappers/muvo_branch_ends.h"
#include "model/elements/wrappers/muvo_pipe_element.h"
#include "model/elements/wrappers/wrapper_kept_reads.h"
#include "model/elements/wrappers/wrapper_trace.h"

namespace {

// Straight within this (radians) for isParallel; a turn beyond it makes an
// elbow of a component.
constexpr double kParallelTolerance = 1.0e-6;
// In radians, about 28.6 degrees. behavesAsElbow() measures it from both the parallel and the
// reversed direction.
constexpr double kElbowDeflection = 0.5;
// An elbow with no permitted ranges turns by exactly this.
constexpr double kStandardElbowAngle = 90.0;

// Within a DB_KeptReads scope a walk over the branch's members reads the
// branch's transform through its owners once, not at each member's point
// and direction. What was read while the scopes forgot (the generation
// moved) is not kept.
D3_Transform branch_transform(const MUVO_PipeElement& pipe) {
    MUVO_Element branch(pipe.getBranchEle());
    // A null or pseudo reference gets no key, so its transform is read afresh on each call.
    const bool keeps = !branch.element().isNull() && !branch.element()->ref().isPseudo();
    const uint64_t key = keeps ? krv::wrapper_kept_key(branch.element()->ref()) : 0;
    const krv::WrapperKeptReads* before = keeps ? krv::wrapper_kept_reads() : nullptr;
    // The generation is noted before the transform is read, to be compared with the one found
    // afterwards.
    const uint64_t generation = before != nullptr ? before->generation : 0;
    if (before != nullptr) {
        const auto found = before->branch_frames.find(key);
        if (found != before->branch_frames.end()) return found->second;
    }
    const D3_Transform frame = branch.getTransform();
    // The kept reads are fetched again because reading the transform may have made the scopes
    // forget. If the generation was 7 before and is 8 now, the frame is still returned but not
    // stored.
    krv::WrapperKeptReads* after = before != nullptr ? krv::wrapper_kept_reads() : nullptr;
    if (after != nullptr && after->generation == generation) after->branch_frames.emplace(key, frame);
    return frame;
}

// The stored point is relative to the branch, so the branch's transform carries it to world. An
// unread attribute is replaced by a default point first, so no partly read value is used.
D3_Point world_point(const MUVO_PipeElement& pipe, const DB_Attribute& attribute) {
    D3_Point point;
    if (!pipe.element()->getAtt(attribute, 0, point)) point = D3_Point();
    return branch_transform(pipe).apply(point);
}

// Directions go through applyToVector, which leaves out the shift of the frame, and are brought to
// unit length after the transform.
D3_Vector world_direction(const MUVO_PipeElement& pipe, const DB_Attribute& attribute) {
    D3_Vector direction;
    if (!pipe.element()->getAtt(attribute, 0, direction)) direction = D3_Vector();
    return branch_transform(pipe).applyToVector(direction).unit();
}

double real_or(const DB_Element& element, const DB_Attribute& attribute, double neutral) {
    double value = 0.0;
    return element->getAtt(attribute, 0, value) ? value : neutral;
}

// The pairs (minimum, maximum) of a range list hold the value; the half of
// an odd last pair is ignored and a pair with NaN holds nothing.
bool within_pairs(const std::vector<double>& ranges, double value) {
    // Both limits count as inside. With {30, 45, 80, 90}, 45 and 85 are held and 60 is not. An
    // empty list holds nothing, so callers handle it before asking.
    for (std::size_t i = 0; i + 1 < ranges.size(); i += 2) {
        if (ranges[i] <= value && value <= ranges[i + 1]) return true;
    }
    return false;
}

// False means the attribute could not be read, which callers keep apart from a list that was read
// and is empty. Clearing on failure keeps partly read values from reaching them.
bool read_ranges(const DB_Element& element, const DB_Attribute& attribute, int qualifier, std::vector<double>& values) {
    values.clear();
    if (element->getAtt(attribute, qualifier, values)) return true;
    values.clear();
    return false;
}

// RANRAD is read with the bend noun's hash as qualifier whatever the element's own type, so elbows
// use the same radius ranges as bends.
int bend_qualifier() { return NOUN_BEND->hashValue(); }

bool is_elbow_or_bend(const DB_Element& element) {
    return krv::is_of_type(element, NOUN_ELBO) || krv::is_of_type(element, NOUN_BEND);
}

// An element the bore walk passes over: a placeholder, an attachment or a
// tube piece.
bool passed_over(const MUVO_Element& item) {
    // The placeholder test exists just on pipe wrappers, hence the cast; the type tests below work
    // on the element of any wrapper.
    const auto* pipe = dynamic_cast<const MUVO_PipeElement*>(&item);
    if (pipe != nullptr && pipe->isBLOB()) return true;
    return krv::is_of_type(item.element(), NOUN_ATTA) || krv::is_of_type(item.element(), NOUN_TUBI);
}

// Finds a bore by walking from the component towards one end of its branch. End is the wrapper
// class of that end: the tail with TBOR going forward, the head with HBOR going backward. For
// example, an attachment without a bore, followed by a valve with arrive bore 100, gives 100.
template <typename End>
double walked_bore(const MUVO_PipeElement& start, bool forward, const DB_Attribute& own,
                   const DB_Attribute& branch_bore) {
    const DB_Element branch = start.getBranchEle();
    krv::BranchWalkBound bound(branch, true);
    // The walk starts on a copy, so the pointer can own and free each wrapper in turn without
    // touching the component it was asked for.
    std::unique_ptr<MUVO_Element> at(start.objectCopy());
    for (int step = 0; at != nullptr && bound.allows(step); ++step) {
        if (!passed_over(*at)) {
            // Reaching the end of the branch gives the branch's own bore there, read from the end
            // wrapper's element.
            if (const auto* end = dynamic_cast<const End*>(at.get())) {
                return real_or(end->element(), branch_bore, 0.0);
            }
            if (dynamic_cast<const MUVO_PipeElement*>(at.get()) != nullptr) return real_or(at->element(), own, 0.0);
            return 0.0;
        }
        // An item that is normally passed over still ends the walk when it has a non-zero bore of
        // its own; an unread or zero bore moves on.
        double bore = 0.0;
        if (at->element()->getAtt(own, 0, bore) && bore != 0.0) return bore;
        // The neighbour is asked for before reset() frees the current wrapper, so the call is made
        // on a live object.
        at.reset(forward ? at->nextElement() : at->prevElement());
    }
    // Reached when the neighbours run out or the step bound is met; the bore then comes straight
    // from the branch.
    return real_or(branch, branch_bore, 0.0);
}

}  // namespace

// Gives the plain owner without testing its type. On a branch wrapper that is the branch's owner,
// so methods that also serve branches test for that first.
DB_Element MUVO_PipeElement::getBranchEle() const {
    const WrapperTrace trace("MUVO_PipeElement::getBranchEle");
    return element()->owner();
}

D3_Point MUVO_PipeElement::getAPOS() const {
    const WrapperTrace trace("MUVO_PipeElement::getAPOS");
    return world_point(*this, *ATT_APOS);
}

D3_Point MUVO_PipeElement::getLPOS() const {
    const WrapperTrace trace("MUVO_PipeElement::getLPOS");
    return world_point(*this, *ATT_LPOS);
}

D3_Point MUVO_PipeElement::getPPOS() const {
    const WrapperTrace trace("MUVO_PipeElement::getPPOS");
    return world_point(*this, *ATT_PPOS);
}

D3_Vector MUVO_PipeElement::getADIR() const {
    const WrapperTrace trace("MUVO_PipeElement::getADIR");
    return world_direction(*this, *ATT_ADIR);
}

D3_Vector MUVO_PipeElement::getLDIR() const {
    const WrapperTrace trace("MUVO_PipeElement::getLDIR");
    return world_direction(*this, *ATT_LDIR);
}

D3_Vector MUVO_PipeElement::getPDIR() const {
    const WrapperTrace trace("MUVO_PipeElement::getPDIR");
    return world_direction(*this, *ATT_PDIR);
}

double MUVO_PipeElement::getArriveAngle() const {
    const WrapperTrace trace("MUVO_PipeElement::getAngle");
    return real_or(element(), *ATT_AQANG, 0.0);
}

double MUVO_PipeElement::getLeaveAngle() const {
    const WrapperTrace trace("MUVO_PipeElement::getAngle");
    return real_or(element(), *ATT_LQANG, 0.0);
}

double MUVO_PipeElement::getArriveOffset() const {
    const WrapperTrace trace("MUVO_PipeElement::getOffset");
    return real_or(element(), *ATT_AQOFF, 0.0);
}

double MUVO_PipeElement::getLeaveOffset() const {
    const WrapperTrace trace("MUVO_PipeElement::getOffset");
    return real_or(element(), *ATT_LQOFF, 0.0);
}

double MUVO_PipeElement::getAOD() const {
    const WrapperTrace trace("MUVO_PipeElement::getAOD");
    if (krv::is_pipe_element(element())) return 0.0;
    return real_or(element(), krv::is_branch_element(element()) ? *ATT_PTOD : *ATT_AOD, 0.0);
}

double MUVO_PipeElement::getLOD() const {
    const WrapperTrace trace("MUVO_PipeElement::getLOD");
    if (krv::is_pipe_element(element())) return 0.0;
    return real_or(element(), krv::is_branch_element(element()) ? *ATT_PHOD : *ATT_LOD, 0.0);
}

// The arrive bore is borrowed forward, towards the tail; getLBOR() mirrors this backward, towards
// the head.
double MUVO_PipeElement::getABOR() const {
    const WrapperTrace trace("MUVO_PipeElement::getABOR");
    if (krv::is_pipe_element(element())) return 0.0;
    if (krv::is_branch_element(element())) return real_or(element(), *ATT_TBOR, 0.0);
    return walked_bore<MUVO_TposElement>(*this, true, *ATT_ABOR, *ATT_TBOR);
}

double MUVO_PipeElement::getLBOR() const {
    const WrapperTrace trace("MUVO_PipeElement::getLBOR");
    if (krv::is_pipe_element(element())) return 0.0;
    if (krv::is_branch_element(element())) return real_or(element(), *ATT_HBOR, 0.0);
    return walked_bore<MUVO_HposElement>(*this, false, *ATT_LBOR, *ATT_HBOR);
}

double MUVO_PipeElement::getRadius() const {
    const WrapperTrace trace("MUVO_PipeElement::getRadius");
    return real_or(element(), *ATT_RADI, 0.0);
}

double MUVO_PipeElement::getInsulationThickness() const {
    const WrapperTrace trace("MUVO_PipeElement::getInsulationThickness");
    return real_or(element(), *ATT_INTHK, 0.0);
}

int MUVO_PipeElement::getRLOCK() const {
    const WrapperTrace trace("MUVO_PipeElement::getRLOCK");
    int lock = -1;
    return element()->getAtt(*ATT_RLOC, 0, lock) ? lock : -1;
}

// The sense of v matters. With v = (1, 0, 0), arrive (1, 0, 0) and leave (-1, 0, 0) pass, and the
// same component fails for -v.
bool MUVO_PipeElement::isParallel(const D3_Vector& v) const {
    return getADIR().isParallel(v, kParallelTolerance) && getLDIR().isAntiParallel(v, kParallelTolerance);
}

// Straight-through components have opposed arrive and leave directions, so both the parallel and
// the reversed case must be ruled out. A 90 degree turn passes; one 20 degrees (0.35 radians) off
// straight does not.
bool MUVO_PipeElement::behavesAsElbow() const {
    const D3_Vector arrive = getADIR();
    const D3_Vector leave = getLDIR();
    return !arrive.isParallel(leave, kElbowDeflection) && !arrive.isAntiParallel(leave, kElbowDeflection);
}

// A reference that reads but names no valid item counts as unselected. The error is cleared then,
// because this is an ordinary answer and not a failure to report.
bool MUVO_PipeElement::isSelected() const {
    const WrapperTrace trace("MUVO_PipeElement::isSelected");
    DB_Element item;
    if (!element()->getAtt(*ATT_SPRE, 0, item)) return false;
    if (item->isValid()) return true;
    krv::db_clear_error();
    return false;
}

// Both flags must be readable and true; an unread flag counts as false. The type and selection are
// tested first, so other components do not reach the flags.
bool MUVO_PipeElement::isBLOB() const {
    if (!is_elbow_or_bend(element()) || isSelected()) return false;
    bool oriented = false;
    bool positioned = false;
    return element()->getAtt(*ATT_ORIL, 0, oriented) && oriented && element()->getAtt(*ATT_POSI, 0, positioned) &&
           positioned;
}

// The result is true even when the ranges cannot be read; the caller then gets an empty list.
bool MUVO_PipeElement::getPermissibleAngles(std::vector<double>& angles) const {
    const WrapperTrace trace("MUVO_PipeElement::getPermissibleAngles");
    read_ranges(element(), *ATT_RANANG, 0, angles);
    return true;
}

bool MUVO_PipeElement::getPermissibleRadiuses(std::vector<double>& radii) const {
    const WrapperTrace trace("MUVO_PipeElement::getPermissibleRadiuses");
    read_ranges(element(), *ATT_RANRAD, bend_qualifier(), radii);
    return true;
}

// Unreadable ranges refuse every angle, but a list that is read and empty does not. In that case a
// bend takes any angle, while an elbow takes 90 and refuses 89.9.
bool MUVO_PipeElement::isValidAngle(double angle) const {
    const WrapperTrace trace("MUVO_PipeElement::isValidAngle");
    if (!is_elbow_or_bend(element())) return false;
    std::vector<double> ranges;
    if (!read_ranges(element(), *ATT_RANANG, 0, ranges)) return false;
    if (!ranges.empty()) return within_pairs(ranges, angle);
    return krv::is_of_type(element(), NOUN_BEND) || angle == kStandardElbowAngle;
}

// An empty list permits any radius, while an unreadable one permits none. Unlike isValidAngle(),
// this does not test the element's type.
bool MUVO_PipeElement::isValidRadius(double radius) const {
    const WrapperTrace trace("MUVO_PipeElement::isValidRadius");
    std::vector<double> ranges;
    if (!read_ranges(element(), *ATT_RANRAD, bend_qualifier(), ranges)) return false;
    return ranges.empty() || within_pairs(ranges, radius);
}

// Goes through the limits as one flat list, not as pairs. With {0, 150, 100, 300} the first value
// 0 is taken, replaced by 150 because it is zero, then by 100, and 300 changes nothing, so the
// result is 100. On false the caller's radius is left untouched.
bool MUVO_PipeElement::getValidRadius(double& radius) const {
    const WrapperTrace trace("MUVO_PipeElement::getValidRadius");
    std::vector<double> ranges;
    if (!read_ranges(element(), *ATT_RANRAD, bend_qualifier(), ranges)) return false;
    bool started = false;
    double current = 0.0;
    for (const double value : ranges) {
        // NaN must be skipped before the first value is taken, since later comparisons with it
        // would all be false and it would never be replaced.
        if (std::isnan(value)) continue;
        if (!started || current == 0.0) {
            current = value;
            started = true;
        } else if (value > 0.0 && value < current) {
            current = value;
        }
    }
    if (!started) return false;
    radius = current;
    return true;
}

// The owner's validity is tested before its type, and an owner that is not a branch gives null. A
// branch wrapper is copied, so the caller owns the result in each case.
MUVO_PipeElement* MUVO_PipeElement::getParentBranch() const {
    const WrapperTrace trace("MUVO_PipeElement::getParentBranch");
    if (krv::is_pipe_element(element())) return nullptr;
    if (krv::is_branch_element(element())) return std::make_unique<MUVO_PipeElement>(*this).release();
    const DB_Element owner = getBranchEle();
    if (!owner->isValid() || !krv::is_branch_element(owner)) return nullptr;
    return std::make_unique<MUVO_PipeElement>(owner).release();
}

// Reads the attribute from the owning element, not from the component. A null attribute or a
// failed read gives a null element.
DB_Element MUVO_PipeElement::getBranchRef(const DB_Attribute* attribute) const {
    const WrapperTrace trace("MUVO_PipeElement::getBranchRef");
    DB_Element referenced;
    if (attribute == nullptr || !getBranchEle()->getAtt(*attribute, 0, referenced)) return DB_Element();
    return referenced;
}
