#pragma once
// The items of a spine and of its spine points: the spine keeps its start
// and end plane directions, the point its position. Neither builds geometry.
// Implemented in db_spine.cpp.
#include "geometry/values/d3_point_vector.h"
#include "model/elements/items/db_item.h"

class DB_Spine : public DB_Item {
public:
    DB_Spine(const DB_Ref& reference, DB_Item* parent, int32_t depth);

    int32_t DB_makeCSG(D3_Transform& transform) override;
    int32_t buildGeometry(D3_Transform& transform, int32_t negative) override;
    int32_t buildGeometrySet(const DB_Ref& source, int32_t negative, D3_Transform& transform) override;
    void noOperation() override;

    D3_Vector drns() const { return m_drns; }
    D3_Vector drne() const { return m_drne; }

private:
    D3_Vector m_drns;
    D3_Vector m_drne;
};

class DB_Poinsp : public DB_Item {
public:
    DB_Poinsp(const DB_Ref& reference, DB_Item* parent, int32_t depth);

    int32_t DB_makeCSG(D3_Transform& transform) override;
    int32_t buildGeometry(D3_Transform& transform, int32_t negative) override;
    int32_t buildGeometrySet(const DB_Ref& source, int32_t negative, D3_Transform& transform) override;

    D3_Point position() const { return m_position; }
    void setPosition(D3_Point position) { m_position = position; }

private:
    D3_Point m_position;
};
