#pragma once
// The item of one segment of a spine, between two spine points: a straight
// or an arc, read from its element or made up by the generic section, which
// also keeps its mitre values and segment frame here. It draws itself as
// modelling-library curves.
// Implemented in db_curve.cpp.
#include <array>
#include <cstdint>

#include "geometry/values/d3_point_vector.h"
#include "geometry/values/d3_transform.h"
#include "model/elements/items/db_item.h"

class DB_Poinsp;

class DB_Curve : public DB_Item {
public:
    // A straight segment; an arc with its implied straights to the spine
    // points; any other subtype is an arc alone.
    static constexpr int32_t kStraight = 640317;
    static constexpr int32_t kArcWithStraights = 935445;

    DB_Curve(const DB_Ref& reference, DB_Item* parent, int32_t depth);

    int32_t DB_makeCSG(D3_Transform& transform) override;
    int32_t buildGeometry(D3_Transform& transform, int32_t negative) override;
    int32_t buildGeometrySet(const DB_Ref& source, int32_t negative, D3_Transform& transform) override;

    // 0 on success, 1 when the segment's directions cannot be read.
    int32_t download(DB_Poinsp* start, DB_Poinsp* end);
    // A straight between the two spine points: 0, or 1 as download.
    int32_t synthesize(DB_Poinsp* start, DB_Poinsp* end);
    // The segment given in full (sweep in radians): always 0.
    int32_t synthesize(DB_Poinsp* start, DB_Poinsp* end, int32_t subtype, const D3_Point& centre,
                       const D3_Point& start_point, const D3_Point& through, const D3_Point& end_point, double sweep);
    // The segment's curves into the owner; 1 when it has no data yet. The
    // transform is only traced.
    int32_t draw_me(int32_t owner, const D3_Transform& transform);

    // Each reader warns on the standard output while the segment has no
    // data, and answers what it holds anyway.
    int32_t subtype() const;
    bool isSynthetic() const;
    double radius() const;
    D3_Point centre() const;
    D3_Point startPoint() const;
    D3_Point endPoint() const;
    D3_Point throughPoint() const;
    double sweepAngle() const;
    D3_Vector startTangent() const;
    D3_Vector endTangent() const;
    D3_Vector startYdir() const;
    D3_Vector endYdir() const;
    DB_Poinsp* startPoinsp() const;
    DB_Poinsp* endPoinsp() const;

    void setSegStartDir(const D3_Vector& direction) { m_segStartDir = direction; }
    void setSegEndDir(const D3_Vector& direction) { m_segEndDir = direction; }
    void setMitreValue1(double value) { m_mitreValues[0] = value; }
    void setMitreValue2(double value) { m_mitreValues[1] = value; }
    void setMitreValue3(double value) { m_mitreValues[2] = value; }
    void setMitreValue4(double value) { m_mitreValues[3] = value; }
    void setImpliedBang(double value) { m_impliedBang = value; }
    void setSegmentTransform(const D3_Transform& transform) { m_segmentTransform = transform; }
    bool isDownloaded() const { return m_downloaded != 0; }
    D3_Vector segStartDir() const { return m_segStartDir; }
    D3_Vector segEndDir() const { return m_segEndDir; }
    // 1 the start mitre width, 2 the end one, 3 and 4 the start and end
    // extensions.
    double mitreValue(int which) const { return m_mitreValues.at(static_cast<std::size_t>(which - 1)); }
    double impliedBang() const { return m_impliedBang; }
    const D3_Transform& segmentTransform() const { return m_segmentTransform; }

private:
    void warnUnlessDownloaded() const;
    template <typename Value>
    Value reported(Value value) const {
        warnUnlessDownloaded();
        return value;
    }
    // The Y directions (and, when asked, the tangents) of the segment that
    // starts at the spine point, traced, or reported when they cannot be
    // read; its error word.
    int32_t readSegmentDirections(const DB_Ref& point, bool tangents);
    void tracePoints() const;

    // The trace level of every curve item: trace flag 31 as the last one
    // made found it.
    static inline int s_traceLevel = 0;

    int32_t m_subtype = 0;
    DB_Poinsp* m_startPoinsp = nullptr;
    DB_Poinsp* m_endPoinsp = nullptr;
    double m_impliedBang = 0.0;
    D3_Transform m_segmentTransform;
    uint8_t m_downloaded = 0;
    uint8_t m_synthetic = 0;
    double m_bulge = 0.0;
    double m_radius = 0.0;
    D3_Point m_posCentre;
    D3_Point m_posStart;
    D3_Point m_posThru;
    D3_Point m_posEnd;
    D3_Vector m_startTangent;
    D3_Vector m_endTangent;
    D3_Vector m_startYdir;
    D3_Vector m_endYdir;
    D3_Vector m_segStartDir;
    D3_Vector m_segEndDir;
    std::array<double, 4> m_mitreValues{};
};
