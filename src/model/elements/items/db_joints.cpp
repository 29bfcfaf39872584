/*
 * Places joints and builds their models. A compound joint takes the ordinary item model and cuts
 * it by its sub-joints, while a line joint gathers one point and one value from each child and
 * hands them to the scan as a bent line. The vertex readers accept one vertex type each and differ
 * in how they find the position.
 */
#include "model/elements/items/db_joints.h"

#include <vector>

#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/access/access_transforms.h"
#include "geometry/backend/access/catalogue_section_access.h"
#include "geometry/backend/access/element_access.h"
#include "geometry/backend/elements/db_scan.h"
#include "model/elements/items/item_codes.h"

namespace ea = krv::element_access;
namespace codes = krv::item_codes;

namespace {

inline constexpr int32_t kPanelVertex = 645937;
inline constexpr int32_t kSectionVertex = 646048;
inline constexpr int32_t kVertexValue = 611394;
inline constexpr int32_t kOwnerFrameMode = 8;
inline constexpr int32_t kSubJointCutMode = 7;

}  // namespace

// In mode 8 the joint's frame is re-expressed in its owner's. With unrotated frames, an owner at x
// = 100 and a joint at x = 130 give a shift of 30. Without an owner the standard transform stands.
void DB_Joint::DB_setCatData(D3_Transform& transform, int32_t /*negative*/) {
    if (!ea::go_to(m_ref)) return;
    ea::standard_transform(m_ref, transform);
    if (m_mode != kOwnerFrameMode) return;
    DB_Ref owner;
    if (!ea::reference_attribute(codes::kOwner, owner) || owner.isNull()) return;
    D3_Transform owner_frame;
    ea::standard_transform(owner, owner_frame);
    transform = owner_frame.inverse() * transform;
    // Reading the owner's transform must not leave the owner current for the caller.
    ea::go_to(m_ref);
}

bool DB_Pjoi::hasMemberLines() const { return true; }
void DB_Pjoi::noOperation() {}
bool DB_Sjoi::hasMemberLines() const { return true; }
void DB_Sjoi::noOperation() {}
void DB_Subj::noOperation() {}
void DB_Pcoj::noOperation() {}
void DB_Scoj::noOperation() {}
void DB_Palj::noOperation() {}
void DB_Selj::noOperation() {}

int32_t DB_Co_Joint::DB_makeCSG(D3_Transform& transform) {
    // The built flag is tested but not set here: the base call below sets it, and would return 0
    // if it were already set.
    if (m_built != 0 || m_scan == nullptr) return 0;
    const int32_t result = DB_Item::DB_makeCSG(transform);
    int32_t cell = 0;
    if (result != 0) {
        for (DB_Item* child = firstChild(); child != nullptr; child = child->nextSibling())
            if (child->type() == codes::kSubJoint)
                buildAttachedCut(*child, transform, kSubJointCutMode, result, cell);
    }
    m_scan->setCurrentItem(this);
    // The cut group already contains the base model as its target, so only one of the two is
    // added.
    return m_scan->addMember(m_scan->newCombination5(), cell != 0 ? cell : result);
}

int32_t DB_Lnr_Joint::DB_makeCSG(D3_Transform& transform) {
    if (m_built != 0 || m_scan == nullptr) return 0;
    m_built = 1;
    m_scan->setCurrentItem(this);
    DB_setCatData(transform, 0);
    // The points stay in the joint's own frame; the transform filled above places the result.
    return makeJointSolid(D3_Transform());
}

void DB_Lnr_Joint::representationFlags(krv::OVX_PieceArguments& arguments) {
    // Fixed values, without the base version that asks for the current element's arguments.
    arguments.levels = {0, 10};
    arguments.clash_class = 0;
    arguments.flags = {false, true, true, true, true};
}

bool DB_Lnr_Joint::DB_getJointVertex(const DB_Ref& /*vertex*/, int32_t /*type*/, D3_Point& /*point*/,
                                     double& /*value*/) {
    return false;
}

int32_t DB_Lnr_Joint::makeJointSolid(const D3_Transform& /*transform*/) {
    std::vector<DB_Item*> children;
    for (DB_Item* child = firstChild(); child != nullptr; child = child->nextSibling()) children.push_back(child);
    // A line needs at least two points, so fewer children build nothing.
    if (children.size() < 2 || m_scan == nullptr) return 0;
    std::vector<D3_Point> points(children.size());
    std::vector<double> values(children.size(), 0.0);
    for (std::size_t i = 0; i < children.size(); ++i)
        DB_getJointVertex(children[i]->reference(), children[i]->type(), points[i], values[i]);
    return m_scan->bentLine(points, values);
}

// Leaves the transform as the caller passed it.
void DB_Palj::DB_setCatData(D3_Transform& /*transform*/, int32_t /*negative*/) {
    const DB_StackGuard guard;
    if (ea::go_to(m_ref)) ea::joint_fitting_data();
}

bool DB_Palj::DB_getJointVertex(const DB_Ref& vertex, int32_t type, D3_Point& point, double& value) {
    if (type != kPanelVertex) return false;
    const DB_StackGuard guard;
    if (!ea::go_to(vertex)) return false;
    // Only the shift of the vertex's local transform is used; its rotation plays no part.
    point = D3_Point() + ea::local_transform().shift();
    value = ea::real_attribute(kVertexValue);
    return true;
}

// Unlike DB_Joint's version, this one ignores the mode.
void DB_Selj::DB_setCatData(D3_Transform& transform, int32_t /*negative*/) {
    if (ea::go_to(m_ref)) ea::standard_transform(m_ref, transform);
}

bool DB_Selj::DB_getJointVertex(const DB_Ref& vertex, int32_t type, D3_Point& point, double& value) {
    if (type != kSectionVertex) return false;
    const DB_StackGuard guard;
    if (!ea::go_to(vertex)) return false;
    ea::section_position(vertex, type, point);
    value = ea::real_attribute(kVertexValue);
    return true;
}
