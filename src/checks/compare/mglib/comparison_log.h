#pragma once
// The comparison log's header and trailer, the settings listings they use
// and the display of graphs, objects and attribute lists, all written to the
// current output channel under the settings' line tag.
// Implemented in log_header.cpp, settings_listings.cpp and graph_display.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

// The header of a run of the kind ("ALL", "PAID", "PIPE ", "PPIPE",
// "AROUND") over the scope text; status 0, 4 when a name map cannot be
// listed, or MGINFO's.
void MGLOGM(std::string_view kind, std::string_view scope, int32_t& status);
// The trailer.
void MGSELX(int32_t& status);
// The settings under the caller's tab stop; 4 for a level of no known value.
void MGQOPT(int32_t& status);
// The listing of one name-map table; 914 when it is no valid table.
void MGQMAP(int32_t table, int32_t& status);
// The excluded attributes line.
void MGLIST(int32_t& status);
// The details of a reference database; 4 when it has no printable name or
// its graph is no reference graph, 6 on a kernel error.
void MGINFO(int32_t database, int32_t& status);
// A graph's own attributes and every object of it.
void MGSHGR(int32_t graph, int32_t indent);
// One object: its title, attribute list and connected objects.
void MGSHOB(int32_t object, int32_t indent);
// One attribute list.
void MGSHAL(int32_t list, int32_t indent);
// One name set of the list under the heading (none when blank).
void MGSHNS(int32_t list, int32_t name_set, int32_t indent, std::string_view heading);

}  // namespace krv
