#pragma once
// The structural item: one database element wrapped for the geometry back
// end, in a short-lived tree that mirrors the element's members. The tree is
// walked by a scan (DB_Scan), to which every item reports its groups, members
// and primitives; the ids that come back are modelling-library objects, 0
// meaning nothing built. Items are made only by makeItem, which picks the
// class by the element type's item kind.
// Implemented in db_item.cpp (tree, factory, print), item_models.cpp (the
// model of an item and its members), item_geometry.cpp (geometry sources,
// sets, primitives, member lines) and item_attachments.cpp (attached cuts).
#include <cstdint>
#include <memory>

#include "database/objects/db_ref.h"
#include "geometry/backend/access/callback_arguments.h"
#include "geometry/values/d3_transform.h"

class DB_Scan;

class DB_Item {
public:
    // The item for the element, of the class its kind asks for; null for an
    // element that cannot be read and for the kinds that build no item.
    static std::unique_ptr<DB_Item> makeItem(DB_Ref reference, DB_Item* parent, int32_t depth);
    // The last item in pre-order of the tree under root that stands for the
    // element; null when none does.
    static DB_Item* findItemForRef(DB_Item* root, const DB_Ref& reference);

    DB_Item(const DB_Ref& reference, DB_Item* parent, int32_t depth);
    DB_Item(const DB_Item&) = delete;
    DB_Item& operator=(const DB_Item&) = delete;

    // ---- The virtual operations, in their slot order ----------------------
    virtual ~DB_Item();
    // The model of the item and its members; 0 when already built once.
    virtual int32_t DB_makeCSG(D3_Transform& transform);
    // The geometry of the element itself: negative 0 positive, 1 or 2
    // negative (2 for attached items built in mode 0).
    virtual int32_t buildGeometry(D3_Transform& transform, int32_t negative);
    virtual int32_t childModel(D3_Transform& transform);
    virtual int32_t primitiveModel(D3_Transform& transform);
    // The primitives of a geometry-set element.
    virtual int32_t buildGeometrySet(const DB_Ref& source, int32_t negative, D3_Transform& transform);
    virtual bool hasMemberLines() const;
    // Straights of the member lines of the catalogue component.
    virtual int32_t buildMemberLines(const DB_Ref& source);
    // With true, the member lines are walked for a scan that wants none of
    // them too, as before (for tests comparing the two).
    static void walkUnwantedMemberLines(bool walk);
    // One primitive element; context is handed to the scan and may come back
    // as the primitive's placement.
    virtual int32_t buildPrimitive(const DB_Ref& primitive, int32_t negative, const D3_Transform& transform,
                                   D3_Transform& context);
    // The current element's local transform.
    virtual void DB_setCatData(D3_Transform& transform, int32_t negative);
    // What the scan's type filter compares member-line types with.
    virtual int32_t auxiliaryId();
    // The geometry callback's arguments for the current element.
    virtual void representationFlags(krv::OVX_PieceArguments& arguments);
    // The item line, without its end, to the standard output.
    virtual void print() const;
    virtual void noOperation();

    // ---- Plain operations ------------------------------------------------
    DB_Ref reference() const { return m_ref; }
    int32_t type() const { return m_type; }
    int32_t ovxKind() const { return m_ovxKind; }
    int32_t depth() const { return m_depth; }
    DB_Item* parent() const { return m_parent; }
    DB_Item* firstChild() const { return m_firstChild.get(); }
    DB_Item* nextSibling() const { return m_nextSibling.get(); }
    DB_Scan* scan() const { return m_scan; }
    void setScan(DB_Scan* scan) { m_scan = scan; }
    int32_t mode() const { return m_mode; }
    void setMode(int32_t mode) { m_mode = mode; }
    bool built() const { return m_built != 0; }
    void setAttached(int32_t attached) { m_attached = attached; }
    void setHostRef(const DB_Item& host) { m_hostRef = host.m_ref; }
    void setTransform(const D3_Transform& transform) { m_transform = transform; }

    // The first child standing for the element, else null.
    DB_Item* findChild(const DB_Ref& reference) const;
    // The attached item's negative geometry into the cut group of target
    // (made on first use in cut_group).
    void buildAttachedCut(DB_Item& attached, const D3_Transform& transform, int32_t mode, int32_t target,
                          int32_t& cut_group) const;
    // The attached item's geometry into a difference group (made on first
    // use in group) under the transform.
    void buildAttachedMember(DB_Item& attached, const D3_Transform& transform, int32_t mode, int32_t& group) const;
    // buildAttachedCut for every fixing of this item's subtree.
    void buildFixingCuts(const D3_Transform& transform, int32_t mode, int32_t target, int32_t& cut_group);
    // buildAttachedCut for the attachments among this section item's
    // children.
    void buildSectionAttachments(const D3_Transform& transform, int32_t mode, int32_t target, int32_t& cut_group);
    // The primitive, as a difference with its sub-primitives when it has any.
    int32_t buildPrimitiveTree(const DB_Ref& primitive, const D3_Transform& transform, int32_t negative,
                               D3_Transform& context);
    // Makes the geometry set of the source current; false when it has none.
    bool enterGeometrySet(const DB_Ref& source, int32_t negative);

protected:
    DB_Item* m_parent = nullptr;
    std::unique_ptr<DB_Item> m_firstChild;
    std::unique_ptr<DB_Item> m_nextSibling;
    int32_t m_depth = 0;
    int32_t m_type = 0;
    DB_Ref m_ref;
    int32_t m_ovxKind = 0;
    DB_Ref m_hostRef;
    int32_t m_built = 0;
    int32_t m_mode = 7;
    int32_t m_attached = 0;
    D3_Transform m_transform;
    DB_Scan* m_scan = nullptr;

private:
    void appendChild(std::unique_ptr<DB_Item> child);
    void unlinkFromParent();
    void findTemplateParent();
    // The attached item prepared for this host and built negative.
    int32_t buildAttached(DB_Item& attached, int32_t mode) const;

    // The tree of the owner's owner that a template member built to find its
    // parent in; nobody else holds it.
    std::unique_ptr<DB_Item> m_ownerTree;
};
