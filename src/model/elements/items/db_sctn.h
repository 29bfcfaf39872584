#pragma once
// The item of a straight structural section: its catalogue profile swept
// along its length, the ends cut by the planes of its standard data, cut in
// turn by its end connections, fittings, node joints and owner, beside its
// member line.
// Implemented in db_sctn.cpp.
#include <cstdint>
#include <memory>

#include "geometry/values/d3_point_vector.h"
#include "geometry/values/d3_transform.h"
#include "model/elements/items/db_item.h"

class DB_Sctn : public DB_Item {
public:
    DB_Sctn(const DB_Ref& reference, DB_Item* parent, int32_t depth);
    ~DB_Sctn() override;

    int32_t DB_makeCSG(D3_Transform& transform) override;
    int32_t buildGeometrySet(const DB_Ref& source, int32_t negative, D3_Transform& transform) override;
    bool hasMemberLines() const override;
    void DB_setCatData(D3_Transform& transform, int32_t negative) override;
    int32_t auxiliaryId() override;
    void representationFlags(krv::OVX_PieceArguments& arguments) override;
    void print() const override;

    double length() const { return m_length; }
    // The end planes of the standard data: a point and a direction each.
    D3_Point startPoint() const { return m_startPoint; }
    D3_Vector startDirection() const { return m_startDirection; }
    D3_Point endPoint() const { return m_endPoint; }
    D3_Vector endDirection() const { return m_endDirection; }
    DB_Item* startItem() const { return m_startItem.get(); }
    DB_Item* endItem() const { return m_endItem.get(); }
    DB_Item* memberLineItem() const { return m_memberLineItem.get(); }
    // The end's cut of the seed (which == 0 the start, else the end); 0 for
    // an end square to the member.
    int32_t endPreparation(int which, int32_t seed, bool make_section);
    // The frame of the section's standard data: the one read when the item
    // was made while no database has changed and no trace is on, else read
    // again (out is left as it was where it cannot be read). The current
    // element stays.
    void standardFrame(D3_Transform& out);
    // With false, the frame is read again every time (for tests comparing
    // the two).
    static void keepStandardFrame(bool keep);

private:
    // The compound joints made as parents of sub-joint end items: nobody
    // else holds them, and they go after the end items.
    std::unique_ptr<DB_Item> m_startOwner;
    std::unique_ptr<DB_Item> m_endOwner;
    std::unique_ptr<DB_Item> m_startItem;
    std::unique_ptr<DB_Item> m_endItem;
    std::unique_ptr<DB_Item> m_memberLineItem;
    double m_length = 0.0;
    D3_Point m_startPoint;
    D3_Vector m_startDirection;
    D3_Point m_endPoint;
    D3_Vector m_endDirection;
    // The standard data's frame read when the item was made, and the change
    // total of the databases then: the build takes it while nothing changed.
    D3_Transform m_standardFrame;
    DB_Ref m_standardOf;
    bool m_standardRead = false;
    uint64_t m_standardAt = 0;
};
