#pragma once
// What the pipe-routing operations do on the sample project, written as
// lines a child prints: wrappers, points and directions in short texts.
#include <memory>
#include <string>
#include <string_view>

#include "database/objects/db_element.h"
#include "geometry/values/d3_point_vector.h"

class MUVO_Element;
class MUVO_PipeElement;

namespace krv::testing {

// Registers the getter families, installs the automatic factory of the
// pipe-editing modes and puts the routing settings at their start values.
void prepare_routing_checks();
DB_Element routing_named(std::string_view name);
std::unique_ptr<MUVO_PipeElement> routing_pipe(std::string_view name);
// "Pipe /P2-E1", "Hpos HPOS of Branch /P2/B1", or "null".
std::string routing_kind(const MUVO_Element* wrapper);
std::string routing_text(const D3_Point& point);
std::string routing_text(const D3_Vector& vector);
std::string routing_text(double value);

}  // namespace krv::testing
