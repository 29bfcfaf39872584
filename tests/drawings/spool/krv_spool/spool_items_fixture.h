#pragma once
// What the checks of spool items, pieces and handles share, run in a child
// on the sample project: the catalogue plugged as at the module's start, the
// sample's elements as objects and items, and their names in check lines.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "drawings/spool/engine/optional_number.h"
#include "drawings/spool/engine/spool_item.h"

class DB_Object;

namespace krv::testing {

// The catalogue's families plugged, so that p-points are read from the
// components' catalogue entries.
void plug_spool_catalogue();
DB_Object* sample_object(std::string_view name);
SpoolItem sample_item(std::string_view name, bool tube = false);
// The implied tube at the head of /P2/B2, met at the tee's third point.
SpoolItem tee_branch_head_tube();

// The element's name ("-" for none); an implied tube as "tube of" it.
std::string object_name(const DB_Object* object);
std::string item_name(const SpoolItem& item);
std::string optional_text(const OptionalNumber& number);
std::string point_list(const std::vector<int32_t>& points);
std::string name_text(int32_t code);

// The child's check lines, without the lines of the messages it wrote.
std::string check_lines(const std::string& out);

}  // namespace krv::testing
