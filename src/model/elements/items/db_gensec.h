#pragma once
// The item of a generic section: a catalogue profile swept along the
// section's spine, segment by segment. The spine's points and curves become
// an ordered list of segment curves; each segment gets a local frame, mitre
// planes where it meets its neighbours, extension pieces out to its spine
// points and mitre planes, and a solid (extrusion, ruled solid or
// revolution). Without a solid the section is drawn by its centre lines.
// Implemented in db_gensec.cpp (construction and the model),
// gensec_profile.cpp (the placed profile), gensec_frames.cpp (segment frames
// and mitre directions), gensec_solids.cpp (solids and mitres) and
// gensec_lines.cpp (centre lines and p-lines).
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "geometry/values/d2_point_vector.h"
#include "geometry/values/d2_profile.h"
#include "geometry/values/d3_point_vector.h"
#include "geometry/values/d3_transform.h"
#include "model/elements/items/db_item.h"

class DB_Curve;

class DB_Gensec : public DB_Item {
public:
    DB_Gensec(const DB_Ref& reference, DB_Item* parent, int32_t depth);
    ~DB_Gensec() override;

    int32_t DB_makeCSG(D3_Transform& transform) override;
    int32_t buildGeometrySet(const DB_Ref& source, int32_t negative, D3_Transform& transform) override;
    bool hasMemberLines() const override;
    int32_t buildMemberLines(const DB_Ref& source) override;
    void DB_setCatData(D3_Transform& transform, int32_t negative) override;
    int32_t auxiliaryId() override;
    void representationFlags(krv::OVX_PieceArguments& arguments) override;
    void print() const override;

    // ---- The profile ------------------------------------------------------
    // The profile of the current catalogue element placed on the section's
    // origin, mirrored and turned by the bangle, and its library objects: 0,
    // or 1 with no profile object left behind.
    int32_t getCatalogueInfo(const DB_Ref& section, D2_Profile& profile, int32_t& profile_id, D2_Profile& top,
                             int32_t& top_id);

    // ---- Segment frames and mitre directions: 0, or 1 on failure ----------
    int32_t setMitrePlanes();
    int32_t setSpineSegmentTransforms();
    void setImpliedBangs();
    // The angle (radians, in (-pi, pi]) from current to next about the
    // pseudo Z direction (current x next when zero, +Z when that is too);
    // xy_tran maps that direction onto +Z.
    static double mySweepAngle(D3_Vector pseudo_z, D3_Vector current, D3_Vector next, D3_Transform& xy_tran);
    static bool pointsCoincide(const D3_Point& a, const D3_Point& b);
    static bool vectorsEqual(const D3_Vector& a, const D3_Vector& b);

    // ---- Solids -----------------------------------------------------------
    // The section's solid, built while the catalogue element is current; the
    // transform is only traced.
    int32_t do_solid_segments(const DB_Ref& section, const D3_Transform& transform);
    int32_t makeSegmentSolid(DB_Curve& curve, const D2_Profile& profile, int32_t profile_id, const D2_Profile& top,
                             int32_t top_id);
    void mitreSegment(DB_Curve& curve, int32_t& solid);
    int32_t makeMitreBlock(const D3_Point& point, const D3_Vector& direction, const D3_Vector& ydir, double width,
                           double length, int32_t solid, bool make_section);
    // Whether a vertex lies beyond the spin axis at height r (message 39);
    // a vertex on it only gives message 40.
    bool crossesSpinAxis(const D2_Profile& profile, double r) const;
    // How far the profile reaches along d to the plane of normal n through
    // the origin, with the width of a mitre block covering it; 0 with the
    // width unchanged when the plane holds the profile's normal.
    static double extendProfileToPlane(const D2_Profile& profile, const D3_Vector& n, const D3_Vector& d,
                                       double& width);
    static double extendPointToPlane(const D2_Point& p, const D3_Vector& n, const D3_Vector& d);

    // ---- Lines --------------------------------------------------------------
    int32_t do_line_segments(const D3_Transform& transform);
    int32_t makeMemberLine(const DB_Ref& pline);
    int32_t addPlineMembers(const DB_Ref& source, DB_Curve& curve, int32_t& lines);
    // Tests only: with false, each segment's p-lines are read from their
    // set again rather than kept from the first segment's reading.
    static void keepPlineSets(bool keep);
    int32_t makeSegmentPline(const DB_Ref& pline, DB_Curve& curve, int32_t& lines);

    // ---- Accessors ----------------------------------------------------------
    DB_Item* startItem() const { return m_startItem.get(); }
    DB_Item* endItem() const { return m_endItem.get(); }
    DB_Item* memberLineItem() const { return m_memberLineItem.get(); }
    DB_Item* spine() const { return m_spine; }
    const DB_Ref& catRef() const { return m_cat_ref; }
    int32_t segmentCount() const { return m_segmentCount; }
    DB_Curve* segment(int32_t i) const;
    D2_Point profileOrigin() const { return m_profileOrigin; }
    double bangle() const { return m_bangle; }
    bool mirror() const { return m_mirror; }
    // The level shared by every generic section: trace flag 31 as the last
    // one made found it.
    static int traceLevel() { return s_traceLevel; }

private:
    // The p-line set that buildMemberLines found from its source for the
    // first segment, and its members with their keys; every segment of one
    // build asks for the same set.
    struct KeptPlines {
        DB_Ref source;
        DB_Ref set;
        std::vector<std::pair<DB_Ref, int32_t>> plines;
    };
    std::optional<KeptPlines> m_keptPlines;

    void collectSegments();
    // The message of module 73 about this section, at trace level 0 only.
    void report(int32_t number) const;
    // Shift by the origin, mirror, then turn by the bangle.
    void placeProfile(D2_Profile& profile, const D2_Point& origin) const;

    static inline int s_traceLevel = 0;

    // The owners made as parents of fixing end items: nobody else holds
    // them, and they go after the end items.
    std::unique_ptr<DB_Item> m_startOwner;
    std::unique_ptr<DB_Item> m_endOwner;
    std::unique_ptr<DB_Item> m_startItem;
    std::unique_ptr<DB_Item> m_endItem;
    std::unique_ptr<DB_Item> m_memberLineItem;
    DB_Item* m_spine = nullptr;
    DB_Ref m_cat_ref;
    std::vector<DB_Curve*> m_segments;
    std::vector<std::unique_ptr<DB_Curve>> m_synthetic;
    int32_t m_segmentCount = 0;
    D2_Point m_profileOrigin;
    double m_bangle = 0.0;
    bool m_mirror = false;
};
