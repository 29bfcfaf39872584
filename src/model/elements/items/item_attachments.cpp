// Attached negative geometry: the items a host (a section, a panel, a
// primitive ...) lets cut it, built in the host's frame into the host's cut
// or difference group.
#include "geometry/backend/elements/db_scan.h"
#include "model/elements/items/db_item.h"
#include "model/elements/items/item_codes.h"
#include "model/elements/items/item_walk.h"

namespace codes = krv::item_codes;

namespace {

// Mode 0 asks for the attached item's geometry in its own element's frame.
int32_t negative_flag(int32_t mode) { return mode != 0 ? 1 : 2; }

}  // namespace

// Lends the attached item the host's scan, reference and mode, then has it build itself with a
// transform of its own; the result is 0 when there is no geometry. m_scan is used without a test,
// so callers check it first, as both builders below do.
int32_t DB_Item::buildAttached(DB_Item& attached, int32_t mode) const {
    attached.m_scan = m_scan;
    m_scan->setCurrentItem(&attached);
    attached.m_hostRef = m_ref;
    attached.m_mode = mode;
    attached.m_attached = 1;
    D3_Transform fresh;
    return attached.buildGeometry(fresh, negative_flag(mode));
}

// cut_group is carried from call to call and stays 0 until something really cuts. If the first of
// three attachments builds nothing, the second wraps the target and the third joins the same
// group.
void DB_Item::buildAttachedCut(DB_Item& attached, const D3_Transform& transform, int32_t mode, int32_t target,
                               int32_t& cut_group) const {
    if (m_scan == nullptr) return;
    // Has to be set before the build, because buildAttached passes on only a fresh transform.
    attached.m_transform = transform;
    const int32_t negative = buildAttached(attached, mode);
    if (negative == 0) return;
    if (cut_group == 0) cut_group = m_scan->wrapItem(target);
    cut_group = m_scan->addNegative(cut_group, negative);
}

// Here the transform goes on the finished member, not into the attached item as for a cut.
void DB_Item::buildAttachedMember(DB_Item& attached, const D3_Transform& transform, int32_t mode,
                                  int32_t& group) const {
    if (m_scan == nullptr) return;
    const int32_t result = buildAttached(attached, mode);
    if (result == 0) return;
    if (group == 0) group = m_scan->newCombination3();
    // The returned id replaces group, so callers must go on with the updated value.
    group = m_scan->addMemberWithTransformUnlessFull(group, result, transform);
}

void DB_Item::buildFixingCuts(const D3_Transform& transform, int32_t mode, int32_t target, int32_t& cut_group) {
    for_each_item_below(*this, [&](DB_Item& item) {
        if (item.m_type == codes::kFixing) buildAttachedCut(item, transform, mode, target, cut_group);
    });
}

// Every cut found lands in the one cut_group. Attachments and panel fittings are built with the
// caller's mode, whereas fitting members and joints have fixed modes of their own.
void DB_Item::buildSectionAttachments(const D3_Transform& transform, int32_t mode, int32_t target,
                                      int32_t& cut_group) {
    for (DB_Item* child = firstChild(); child != nullptr; child = child->nextSibling()) {
        switch (child->m_type) {
            case codes::kAttachment:
                buildAttachedCut(*child, transform, mode, target, cut_group);
                break;
            case codes::kPanelFitting:
                buildAttachedCut(*child, transform, mode, target, cut_group);
                // The fitting has been cut by now; its members follow as further negatives in the
                // same group.
                for (DB_Item* part = child->firstChild(); part != nullptr; part = part->nextSibling())
                    if (part->m_type == codes::kPanelFittingMember)
                        buildAttachedCut(*part, transform, 6, target, cut_group);
                break;
            case codes::kJointGroup:
                // The joint group builds nothing itself and only leads to its joints.
                for (DB_Item* joint = child->firstChild(); joint != nullptr; joint = joint->nextSibling()) {
                    if (joint->m_type == codes::kSecondaryJoint) {
                        buildAttachedCut(*joint, transform, 1, target, cut_group);
                    } else if (joint->m_type == codes::kSecondaryComplexJoint) {
                        buildAttachedCut(*joint, transform, 2, target, cut_group);
                        // A complex joint cuts with mode 2 and its sub-joints then cut separately
                        // with mode 1.
                        for (DB_Item* sub = joint->firstChild(); sub != nullptr; sub = sub->nextSibling())
                            if (sub->m_type == codes::kSubJoint) buildAttachedCut(*sub, transform, 1, target, cut_group);
                    }
                }
                break;
            default:
                break;
        }
    }
}
