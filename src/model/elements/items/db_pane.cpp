/*
 * Builds a panel's solid as one difference that grows step by step. An outline child gives the
 * plate, which goes in first as the positive; fittings, sub-fittings and negative primitives are
 * then applied to it, with its id carried along in cut. Cuts from the owning template and a fixing
 * above it come last and gather in cell, which is returned in place of cut when it is not 0. The
 * caller's transform is replaced by the panel's local frame.
 */
#include "model/elements/items/db_pane.h"

#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/access/access_transforms.h"
#include "geometry/backend/access/element_access.h"
#include "geometry/backend/elements/db_scan.h"
#include "geometry/backend/panel_justification.h"
#include "geometry/modeller/gm_cc_removal.h"
#include "model/elements/items/db_fittings.h"
#include "model/elements/items/item_codes.h"

namespace ea = krv::element_access;
namespace codes = krv::item_codes;

namespace {

// db_prim.cpp has the same type number for the loop that takes its levels and class from its
// parent; the two values must stay equal.
inline constexpr int32_t kOutline = 837961;
inline constexpr int32_t kJustification = 921016;
inline constexpr int32_t kThickness = 675926;
inline constexpr int32_t kCutOutMode = 4;

// Sub-fittings are not listed here: they are reached through the fitting that holds or refers to
// them.
bool is_fitting(int32_t type) {
    return type == codes::kPlateFitting || type == codes::kCopiedFitting || type == codes::kCompoundPlateFitting;
}

}  // namespace

double DB_Pane::justificationOffset(int32_t word, double thickness) {
    // The thickness is a panel loop's height, a float attribute.
    return krv::plate_bottom_offset(word, static_cast<float>(thickness));
}

// The panel's solid comes from DB_makeCSG, so these two entry points yield nothing.
int32_t DB_Pane::buildGeometry(D3_Transform& /*transform*/, int32_t /*negative*/) { return 0; }
int32_t DB_Pane::buildGeometrySet(const DB_Ref& /*source*/, int32_t /*negative*/, D3_Transform& /*transform*/) {
    return 0;
}
void DB_Pane::noOperation() {}

int32_t DB_Pane::DB_makeCSG(D3_Transform& transform) {
    // Without a scan the built mark stays clear, so a later call with a scan can still build.
    if (m_built != 0 || m_scan == nullptr) return 0;
    m_built = 1;
    {
        const DB_StackGuard guard;
        // An element that cannot be reached leaves the caller's transform as it was.
        if (ea::go_to(m_ref)) transform = ea::local_transform();
    }
    m_scan->setCurrentItem(this);
    D3_Transform a;
    D3_Transform b;
    int32_t plate = 0;
    for (DB_Item* child = firstChild(); child != nullptr; child = child->nextSibling()) {
        if (child->type() != kOutline) continue;
        // The scan has to be set before the model is asked for: childModel of a DB_DPrim returns 0
        // without one.
        child->setScan(m_scan);
        m_scan->setCurrentItem(child);
        // These values stand when the outline cannot be read.
        int32_t word = 0;
        double thickness = 0.0;
        {
            const DB_StackGuard guard;
            if (ea::go_to(child->reference())) {
                word = ea::integer_attribute(kJustification);
                thickness = ea::real_attribute(kThickness);
            }
        }
        const D3_Vector shift(0.0, 0.0, justificationOffset(word, thickness));
        // Two transforms take the same shift because childModel may change the one it is given, b,
        // while a is left alone.
        a.translate(shift);
        b.translate(shift);
        // An earlier outline's solid is replaced by the later one's: it is
        // no longer anybody's and goes from the library.
        if (plate != 0) gm_RemoveTree(plate);
        // For a DB_DPrim this already subtracts the negatives below the outline, so plate may
        // itself be a difference.
        plate = child->childModel(b);
    }
    m_scan->setCurrentItem(this);
    // Left before any combination is opened, so a panel without a plate leaves no empty one
    // behind.
    if (plate == 0) return 0;
    int32_t united = m_scan->addMemberWithTransform(m_scan->newCombination1(), plate, a);
    int32_t cut = m_scan->addMemberWithTransform(m_scan->newCombination3(), united, b);
    const D3_Transform identity;
    for (DB_Item* fitting = firstChild(); fitting != nullptr; fitting = fitting->nextSibling()) {
        if (!is_fitting(fitting->type())) continue;
        buildAttachedMember(*fitting, identity, kCutOutMode, cut);
        // The panel is made current again before the sub-fittings are built.
        ea::go_to(m_ref);
        if (fitting->type() == codes::kCompoundPlateFitting) {
            for (DB_Item* sub = fitting->firstChild(); sub != nullptr; sub = sub->nextSibling())
                if (sub->type() == codes::kPanelFittingMember) buildAttachedMember(*sub, identity, kCutOutMode, cut);
        }
        // A copied fitting has its sub-fittings below the item it refers to, so they are looked
        // for there; with no such item there is nothing more to cut.
        auto* copied = dynamic_cast<DB_Cofit*>(fitting);
        if (copied == nullptr || copied->referencedItem() == nullptr) continue;
        for (DB_Item* sub = copied->referencedItem()->firstChild(); sub != nullptr; sub = sub->nextSibling()) {
            if (sub->type() != codes::kPanelFittingMember) continue;
            const DB_StackGuard guard;
            // Both transforms start as the identity and keep it when their element cannot be
            // reached; if both fail, the sub-fitting is placed by the identity.
            D3_Transform level;
            if (ea::go_to(fitting->reference())) level = ea::transform_to_owner_level(2);
            DB_Ref owner;
            DB_Ref owner_of_owner;
            D3_Transform local;
            if (ea::reference_attribute_of(sub->reference(), codes::kOwner, owner) &&
                ea::reference_attribute_of(owner, codes::kOwner, owner_of_owner) && ea::go_to(owner_of_owner))
                local = ea::local_transform();
            buildAttachedMember(*sub, level.inverse() * local, kCutOutMode, cut);
        }
    }
    for (DB_Item* negative = firstChild(); negative != nullptr; negative = negative->nextSibling()) {
        if (krv::INCOMP(negative->type()) <= 0) continue;
        negative->setScan(m_scan);
        m_scan->setCurrentItem(negative);
        negative->setHostRef(*negative);
        // A fresh placement for each negative, so that none inherits the one before.
        D3_Transform placement;
        const int32_t hole = negative->primitiveModel(placement);
        m_scan->setCurrentItem(this);
        // Into the difference: without holes it keeps the plate alone.
        if (hole != 0) cut = m_scan->addMemberWithTransformUnlessFull(cut, hole, placement);
    }
    // Stays 0 unless the owner's cuts produce a solid.
    int32_t cell = 0;
    if (m_parent != nullptr && m_parent->type() == codes::kTemplate) {
        buildAttachedCut(*m_parent, transform, 7, cut, cell);
        // A fixing above the template cuts the panel as well, but is given the identity where the
        // template is given the panel's frame.
        DB_Item* grand = m_parent->parent();
        if (grand != nullptr && grand->type() == codes::kFixing) grand->buildFixingCuts(identity, 7, cut, cell);
    }
    return cell != 0 ? cell : cut;
}
