#pragma once
// The reference dimensions of a component or branch end to the elements its
// reference attributes name, and the detail-plot data points of a
// component: the plot file names collected in the run (detailPlotNames of
// the shared record, which DPLWRT writes) and the data-point records.
// Implemented in reference_dimensions.cpp, reference_targets.cpp and
// detail_plots.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "drawings/isometric/extraction/pipe_records.h"

namespace krv {

// The reference dimensions of the current element at the component position;
// the selector (an attribute name code) picks the pair of reference and type
// attributes read, the word goes to word 5 of the dimension point record.
void REFDM(int32_t selector, IsoPoint position, int32_t word);
// One reference dimension to that element with that dimension type.
void REFDAT(std::span<const int32_t, 2> element, int32_t dimension_type, IsoPoint position, int32_t word);
// The detail plot of the current component.
void DPLREC();
// The data-point records of the current component for plot file number index
// (from 1) of the detail-plot names.
void DDPREC(int32_t index, int32_t names);

// The data-point definitions of the detail plots: per plot file (its name as
// the run's list keeps it) definitions of six words: words 1 to 4 go into
// the data-point record, word 5 is the attribute read, word 6 its qualifier.
struct IsoDataPointPlot {
    std::string plotName;
    std::vector<std::array<int32_t, 6>> definitions;
};
std::vector<IsoDataPointPlot>& iso_data_point_plots();

}  // namespace krv
