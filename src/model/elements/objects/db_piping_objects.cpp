/*
 * Reads a component's flags, point and connected branches straight from its element, with nothing
 * stored in the object. Each read makes the element current through a local guard and falls back
 * to false, the zero point or an empty list when it fails.
 */
#include "model/elements/objects/db_piping_objects.h"

#include "model/elements/objects/db_branch_objects.h"
#include "model/elements/objects/db_current_element.h"
#include "system/text/name_codes.h"

namespace {

constexpr int32_t kFirstFlag = krv::name_code("SHOP");
constexpr int32_t kPointAttribute = krv::name_code("POS");
constexpr int32_t kSecondFlag = krv::name_code("LOCK");

}  // namespace

bool DB_Component::firstFlag() const {
    DB_CurrentElement current;
    return current.gotoElement(getRef()) && current.getLogicalAttribute(kFirstFlag);
}

D3_Point DB_Component::pointValue() const {
    D3_Point point;
    DB_CurrentElement current;
    // A failed read resets the point, so no partly written value gets out.
    if (current.gotoElement(getRef()) && !current.getPosition(kPointAttribute, point)) point = D3_Point();
    return point;
}

bool DB_Component::secondFlag() const {
    DB_CurrentElement current;
    return current.gotoElement(getRef()) && current.getLogicalAttribute(kSecondFlag);
}

// The references are collected first; the branch test runs after the guard has ended. A single
// reference that is no branch gives an empty list, without trying the array.
std::vector<DB_Ref> DB_PipingComponent::connectedBranches() const {
    std::vector<DB_Ref> candidates;
    {
        DB_CurrentElement current;
        if (!current.gotoElement(getRef())) return candidates;
        DB_Ref single;
        current.getRefAttribute(&single, kConnectionReference);
        if (!single.isNull()) {
            candidates.push_back(single);
        } else if (!current.getRefArrayAttribute(kConnectionReferences, candidates)) {
            return {};
        }
    }
    std::vector<DB_Ref> branches;
    for (const DB_Ref& candidate : candidates) {
        if (isBranchElement(candidate)) branches.push_back(candidate);
    }
    return branches;
}
