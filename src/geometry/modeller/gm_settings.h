#pragma once
// The settings of the modelling library (a shared record): the defaults that
// items are built and faceted with, the journal and debug switches, the
// internal-fault budget and the message callback. The timing switches are the
// timing scopes' own record.
#include <cstdint>
#include <string_view>

#include "geometry/modeller/gm_messages.h"

// The most facets one solid builds, unless the settings grant fewer. Asking
// for more is treated as the memory not being there, before anything is
// reserved: a count past this would take gigabytes and minutes to build, and
// no caller can draw or test it.
inline constexpr int64_t gm_facet_budget = 4'194'304;

struct GM_Settings {
    double default_facet_tolerance = 0.1;
    double default_normalisation_tolerance = 1e-6;
    double default_tangent_tolerance = 5.0;
    double resolution_tolerance = 0.1;
    int32_t default_label = 0;
    int32_t clash_mode = 0;
    bool journal_on = false;
    int32_t debug_level = 0;
    int32_t internal_fault_budget = 10;
    // The most facet boxes that stage 1 of the normalisation compares in one
    // structure while it looks for facets facing each other, about a
    // second's work; a structure that needs more is refused as an internal
    // fault.
    int64_t most_facet_comparisons = int64_t{1} << 26;
    // The most work that one set operation or clash test may do trying the
    // vertices and edges of each operand against the facets of the other,
    // counted as one for each vertex or edge tried and one for each side of
    // each facet it is tried against (each facet pair of the intersection
    // curve as the sides of both): at most about a second's work. An
    // operation that needs more is refused as an internal fault.
    int64_t most_facet_tests = int64_t{1} << 24;
    int64_t most_facets = gm_facet_budget;
    // Whether those tests find the facets through their boxes. Off, every
    // facet is tried: the scan whose results the index keeps, for tests to
    // compare.
    bool facet_box_index = true;
    // Whether the normalisation finds what it looks for among the sides of
    // a large facet without trying each: the sides that may meet a point or
    // a side (for its winding numbers and the cracking of its sides on one
    // another) through bands of the sides' coordinates, and the uses that
    // run back and forth through a table of their ends. Off, every side is
    // tried: the scans whose results these keep, for tests to compare.
    bool large_facet_lookups = true;
    GM_MessageCallback message_callback = gm_default_message_sink;
    // Depth of the faceting trace written while the debug level is above 1.
    int32_t trace_depth = 0;
    // 1: hidden-line output chains the pieces of one label, type and status
    // end to end before handing them over; 0 (the default) hands each over
    // as it comes.
    int32_t line_output_joining = 0;
};
GM_Settings& gm_settings();

inline constexpr std::string_view gm_version_text = "ovx6k0 (12/9/2001)";
