// The kernel's operations by class and function: the ints and reals each
// request carries and its title.
#include <algorithm>
#include <array>
#include <iterator>

#include "graphics/kernel/store/store_dumps.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

// Answers what a kernel request of a given class and function carries, and under which title, from
// one constant table. A request is first held against its class's window of operation numbers and
// then searched for in the table, which separates three outcomes: outside the window, inside it
// without a row, and listed. The title routine and the count routine both take these steps, so
// their answers agree. The last routine wraps the count routine for callers that want no error
// title. Nothing here changes state, so calls may come in any order.
struct Operation {
    int32_t klass;
    int32_t operation;
    // The counts of integers and reals are handed out as they stand in the row, also for rows
    // titled as unused.
    int32_t ints;
    int32_t reals;
    std::string_view title;
};

// Serves both as the title of placeholder rows and as the answer for a number inside a class's
// window that has no row, so the two cases read alike.
constexpr std::string_view kUnused = "*** unused entry ***";

// A row is found by its class and operation together, not by its place, so order is free and gaps
// are allowed; if a pair were entered twice, the first row would win. A new row must also lie
// inside its class's window, or within_class turns the request away before the table is searched.
// Unused rows may carry counts, as {1, 29} does with 3 integers, so zero counts are no test for an
// unused entry.
constexpr Operation kOperations[] = {
    {1, 1, 0, 0, "Open BALDUN"},
    {1, 2, 1, 4, "Define picture"},
    {1, 3, 11, 3, "Add text font"},
    {1, 4, 1, 4, "Define Picture Bounds              ???"},
    {1, 5, 0, 0, kUnused},
    {1, 6, 4, 0, "Save pictures"},
    {1, 7, 6, 0, "Retrieve picture-file header"},
    {1, 8, 6, 0, "Retrieve picture-file contents list"},
    {1, 9, 4, 4, "Retrieve picture"},
    {1, 10, 6, 0, "Retrieve picture-file fonts-list"},
    {1, 11, 3, 0, "Retrieve Picture-File Version"},
    {1, 12, 4, 0, "Set segment user-data"},
    {1, 13, 3, 0, "Make outline from primitive-group"},
    {1, 14, 0, 0, kUnused},
    {1, 15, 16, 12, "Match structural entity"},
    {1, 16, 1, 0, "Delete picture (cps)"},
    {1, 17, 0, 0, kUnused},
    {1, 18, 4, 0, "Query current position"},
    {1, 19, 4, 0, "Query relative"},
    {1, 20, 4, 0, "Query segment attributes"},
    {1, 21, 3, 6, "Query segment transform"},
    {1, 22, 5, 0, "Query segment user-data"},
    {1, 23, 8, 0, "Query primitive attributes"},
    {1, 24, 7, 0, "Query primitive-data"},
    {1, 25, 5, 0, "Query segment master"},
    {1, 26, 1, 4, "Query picture bounds"},
    {1, 27, 1, 20, "Query text extent"},
    {1, 28, 6, 1, "Query Text Font"},
    {1, 29, 3, 0, kUnused},
    {2, 1, 1, 0, "Set picture"},
    {2, 2, 0, 0, "Release current picture"},
    {2, 3, 0, 0, kUnused},
    {2, 4, 0, 0, kUnused},
    {2, 5, 2, 0, "Define segment"},
    {2, 6, 1, 0, "Define primitive-group"},
    {2, 7, 0, 0, kUnused},
    {2, 8, 3, 0, "Define segment master"},
    {2, 9, 5, 0, "Change segment master"},
    {2, 10, 2, 6, "Output segment instance"},
    {2, 11, 0, 0, kUnused},
    {2, 12, 0, 0, kUnused},
    {2, 13, 3, 0, "Set current position absolute"},
    {2, 14, 3, 0, "Set current position relative"},
    {2, 15, 4, 1, "Highlight item in viewport"},
    {2, 16, 2, 0, "Copy segment hierarchy"},
    {2, 17, 5, 0, "Query Item in View"},
    {2, 23, 1, 0, "Regenerate picture in psm"},
    {2, 24, 1, 0, "Refresh view in psm"},
    {2, 25, 1, 0, "Delete picture in psm"},
    {3, 23, 1, 0, "Regenerate picture"},
    {3, 24, 1, 0, "Refresh viewport"},
    {3, 25, 1, 0, "Delete picture"},
    {4, 41, 0, 0, kUnused},
    {4, 42, 3, 0, "Delete structural entity"},
    {4, 43, 2, 0, "Set segment owner"},
    {4, 44, 1, 0, "Clear segment"},
    {4, 45, 2, 0, "Clear primitive-group"},
    {4, 46, 3, 0, "Set segment attribute"},
    {4, 47, 2, 6, "Set segment transform"},
    {4, 48, 4, 0, "Set segment PRNs"},
    {4, 49, 0, 0, kUnused},
    {4, 50, 0, 0, kUnused},
    {4, 51, 2, 6, "Copy primitive-group"},
    {4, 52, 3, 0, "Make simple area from primitive-group"},
    {4, 53, 4, 0, "Make area from segment"},
    {5, 61, 4, 6, "Output text"},
    {5, 62, 4, 0, "Output polymarker"},
    {5, 63, 4, 0, "Output polyline"},
    {5, 64, 4, 0, "Output polyconic"},
    {5, 65, 4, 0, "Output filled polyline"},
    {5, 66, 4, 0, "Output filled polyconic"},
    {5, 67, 4, 0, "Output blanking polyline"},
    {5, 68, 4, 0, "Output blanking polyconic"},
    {5, 70, 3, 6, "Segment instance"},
    {5, 73, 2, 0, "Begin segment"},
    {5, 74, 0, 0, "End segment"},
    {5, 75, 3, 0, "Segment attribute"},
    {5, 76, 0, 6, "Segment transform"},
    {5, 79, 0, 0, "Begin primitive group"},
    {5, 80, 0, 0, "End primitive group"},
    {5, 81, 0, 0, "Output collected blanks"},
    {9, 10, 2, 0, "List workstations"},
    {9, 16, 4, 0, "Query hatch"},
    {9, 22, 0, 0, kUnused},
    {9, 23, 2, 1, "Define line picture"},
    {9, 24, 2, 1, "Define line pattern"},
    {9, 25, 0, 0, kUnused},
    {9, 26, 2, 1, "Define hatch"},
    {9, 27, 0, 0, kUnused},
    {9, 28, 0, 0, kUnused},
    {9, 29, 2, 1, "Define glyph"},
    {9, 30, 2, 1, "Define boxing"},
    {10, 1, 5, 1, "Start device"},
    {10, 2, 2, 1, "Finish device"},
    {10, 3, 2, 4, "Start View"},
    {10, 4, 1, 1, "Finish view"},
    {10, 5, 2, 4, "Change view"},
    {10, 6, 2, 0, "Update view"},
    {10, 7, 1, 1, "Resize view"},
    {10, 8, 6, 0, "Repair view"},
    {10, 9, 4, 2, "Untransform point/vector"},
    {10, 10, 1, 0, "Begin/end transient mode"},
    {10, 11, 3, 0, "Change view attribute"},
    {10, 12, 2, 0, "Regenerate view"},
    {10, 13, 1, 0, "Change colour"},
    {10, 14, 2, 4, "Query window, requested or actual"},
    {10, 15, 2, 0, "Set segment highlight attributes"},
    {10, 16, 0, 0, "Start drawing"},
    {10, 17, 0, 0, "Finish drawing"},
    {10, 18, 0, 0, "Create view"},
    {10, 19, 1, 1, "Delete picture"},
    {10, 20, 2, 1, "Change software -> hardware attribute"},
    {10, 21, 1, 0, "Define primitive attributes"},
    {10, 22, 3, 1, "Redefine PRNs"},
    {10, 23, 4, 0, "Query device PRN"},
    {10, 24, 1, 1, "DSM escape"},
    {10, 25, 0, 0, "Query MDA"},
    {10, 26, 0, 0, "Query RDA"},
    {10, 27, 1, 1, "Set AutoBlanking"},
};

// The first operation number of each class less one; -1: none.
constexpr std::array<int32_t, 11> kClassBases{-1, 0, 0, 20, 40, 60, -1, -1, -1, 0, 0};
// The width of the window is the same for every class, whatever its number of rows. Class 4 with
// base 40 takes operations 41 to 70, though its rows end at 53. A class needing higher numbers
// would need this raised, which widens the other classes as well.
constexpr int32_t kClassOperations = 30;

// Answers nullptr when no row matches, which callers must test. The pointer otherwise leads into
// the constant table and stays valid.
const Operation* find_operation(int32_t klass, int32_t operation) {
    const auto* found = std::find_if(std::begin(kOperations), std::end(kOperations), [&](const Operation& o) {
        return o.klass == klass && o.operation == operation;
    });
    return found == std::end(kOperations) ? nullptr : found;
}

bool within_class(int32_t klass, int32_t operation) {
    // The class is tested before it is used as an index into the eleven bases.
    if (klass < 0 || klass > 10) return false;
    const int32_t base = kClassBases[static_cast<std::size_t>(klass)];
    // A base of -1 marks a class without operations. The base itself is excluded: for class 3 with
    // base 20, operation 20 is refused, while 21 and 50 are accepted.
    return base >= 0 && operation > base && operation <= base + kClassOperations;
}

}  // namespace

std::string operation_title(int32_t klass, int32_t operation) {
    // The class is judged first, so that an unknown class is not reported as an unknown function.
    // Class 6 gives the class text for any operation, while class 5 with operation 60 gives the
    // function text.
    if (klass < 0 || klass > 10 || kClassBases[static_cast<std::size_t>(klass)] < 0) return "*** invalid class ***";
    if (!within_class(klass, operation)) return "*** invalid function ***";
    const Operation* o = find_operation(klass, operation);
    // Operation 69 of class 5 lies in the window 61 to 90 but has no row, so it is answered as
    // unused and not as invalid.
    return std::string(o != nullptr ? o->title : kUnused);
}

void GKOPCT(int32_t klass, int32_t operation, int32_t& ints, int32_t& reals, std::span<char> title) {
    put_padded(title, operation_title(klass, operation));
    // Counts of -1 tell an invalid request from a valid one that carries nothing. Class 5 with 69
    // leaves 0 and 0, with 60 it leaves -1 and -1. The title has been written by then, so an
    // invalid request still gets its error text.
    ints = -1;
    reals = -1;
    if (!within_class(klass, operation)) return;
    const Operation* o = find_operation(klass, operation);
    ints = o != nullptr ? o->ints : 0;
    reals = o != nullptr ? o->reals : 0;
}

void GKDRNM(int32_t klass, int32_t code, std::array<int32_t, 2>& values, std::span<char> name) {
    // The outputs are set before the test, so a refused request leaves defined values behind.
    // Unlike GKOPCT, it does not put an error title in the name.
    values = {-1, -1};
    put_padded(name, "");
    if (!within_class(klass, code)) return;
    GKOPCT(klass, code, values[0], values[1], name);
}

}  // namespace krv
