#pragma once
// One edge of a facet structure followed through hidden-line removal: its
// parameter range from 0 (the edge's start) to 1 (its end) cut into
// intervals, each with a status, larger for a more strongly hidden part
// (0 visible). A line is clipped to the picture's window, then obscured
// facet by facet; each obscuring can only raise statuses.
#include <cstdint>
#include <iosfwd>
#include <vector>

class D2_Limits;
class GM_Edge;
class GM_SuperFacet;

class GM_Line {
public:
    GM_Line(const GM_Edge* edge, double resolution, double t0, double t1, int32_t status);

    const GM_Edge* edge() const { return edge_; }
    const std::vector<double>& breaks() const { return breaks_; }
    const std::vector<int32_t>& statuses() const { return statuses_; }
    double resolution() const { return resolution_; }

    // The first interval's status becomes 2.
    void markHidden();
    int32_t intervalCount() const { return static_cast<int32_t>(statuses_.size()); }
    // No interval, or one of status 2.
    bool whollySuppressed() const;
    // Every status above 0 (also when there is none).
    bool whollyHidden() const;
    // False when the line's x-y projection lies outside the window; the
    // breaks narrowed to the part inside otherwise.
    bool clip(const D2_Limits& window);
    // Raises to status the intervals the facet covers in the picture; true
    // when it hides the whole line at that status. tolerance: the distance
    // within which the line counts as lying in the facet's plane.
    bool obscure(const GM_SuperFacet& facet, int32_t status, double tolerance, bool own_picture);
    // Merges hidden intervals [h0, h1, h2, h3 ...] (starts and ends in turn)
    // with that status; true when every part ends up at least that hidden.
    bool mergeHiddenIntervals(const std::vector<double>& hidden, int32_t status);

    void printOn(std::ostream& os) const;

private:
    bool liesInFacet(const GM_SuperFacet& facet) const;

    const GM_Edge* edge_;
    std::vector<double> breaks_;
    std::vector<int32_t> statuses_;
    double resolution_;
};
