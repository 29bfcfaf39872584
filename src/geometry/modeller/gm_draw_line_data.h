#pragma once
// The pieces of hidden-line output gathered before they are handed over, so
// that pieces of one edge label, type and status that meet end to end arrive
// one after another, each starting where the one before it ended. A plotter
// then draws each chain without lifting its pen.
#include <cstdint>
#include <vector>

#include "geometry/modeller/gm_picture_output.h"
#include "geometry/values/d3_point_vector.h"

class DrawLineData {
public:
    void add(const D3_Point& start, const D3_Point& end, int32_t label, int32_t type, int32_t status);
    // Hands every piece over, chain by chain, and forgets them all. Without a
    // callback each piece is reported as an internal fault instead.
    void flush(const GM_LineCallback& callback);

    bool empty() const { return groups_.empty(); }

private:
    struct Group {
        int32_t label = 0;
        int32_t type = 0;
        int32_t status = 0;
        // Piece k ends at points 2k and 2k + 1.
        std::vector<D3_Point> points;
        // The point of another piece that each point was joined to, or -1.
        std::vector<int32_t> links;
        // Points joined to nothing yet.
        std::vector<int32_t> openEnds;

        void addPoint(const D3_Point& p);
    };

    Group& groupFor(int32_t label, int32_t type, int32_t status);
    static void walkChain(const Group& group, int32_t from, std::vector<bool>& used,
                          const GM_LineCallback& callback);

    std::vector<Group> groups_;
};
