#pragma once
// The walk that writes the export list through the driver, and what the
// draw code's element counter asks of it.
// Implemented in export_walk.cpp and export_driver_calls.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace krv {

// Begins (1) or ends (2) a group of the current element.
void EXPCNT(int32_t what);
// One count through a slot of the driver; false when the driver fails it.
bool export_driver_count(int32_t slot, int32_t count);
// The element's world transform as the export sees it; the current element kept.
void EXTRAM(std::span<const int32_t, 2> element, std::span<float, 12> transform);
// Writes one listed element (node of the export list) with the colour handed down.
void EXLOOP(int32_t node, int32_t inherited_colour);
// Writes the element's subtree as far as it is not excluded.
void EXSCAN(std::span<const int32_t, 2> element, int32_t inherited_colour);
// The whole export list, top element by top element of the MDB.
void EXPRCS();
// The element's name, or "=" ref "/" ref when it has none.
std::string export_element_name(std::span<const int32_t, 2> element);
// A failed driver operation: asks the driver's last error and reports a
// status it does not pass over as error (75, status). Answers the status.
int32_t report_driver_failure();
// Whether the element is in "Export Exclude"; the exclusion is used up.
bool take_exclusion(std::span<const int32_t, 2> element);

}  // namespace krv
