#pragma once
// The commands over the spatial maps: MAP builds, checks or updates the
// maps of the model databases (all, or one named), MDUMP lists a map's
// entries by axis and level or dumps the change list, and QUERY MAP tells
// the state of every map. Each is an action routine of the command graphs,
// given the step the graph recorded.
// Implemented in map_commands.cpp and map_dump.cpp.
#include <cstdint>
#include <vector>

namespace krv {

// MAP: 1 build, 2 check, 3 update, 4 check the update (5 selects nothing),
// 6 one database by name, 7 every model database, 8 execute.
void MAP(int32_t& step);
// QUERY MAP.
void QMAP(int32_t& step);
// MDUMP: 1 to 4 the axis X, Y, Z or all, 5 the lowest level, 6 the highest,
// 7 and 8 write the dump; 9 dumps the change list.
void MDUMP(int32_t& step);
// Writes the entries of every model database's map on the axis (1 to 3, 0
// all) from the lowest level to the highest, to the current channel.
void MPDUMP(int32_t axis, int32_t lowest_level, int32_t highest_level);
// The same for one database's map.
void dump_database_map(int32_t dbno, int32_t axis, int32_t lowest_level, int32_t highest_level);
// Writes the change list's nodes through the debug output.
void dump_map_change_list();

// The state of the MAP command and of the dump command.
struct MapCommandRecord {
    int32_t mode = 0;
    std::vector<int32_t> databases;
};
struct MapDumpRecord {
    int32_t axis = 0;
    int32_t lowest_level = 0;
    int32_t highest_level = 5;
};
MapCommandRecord& map_command_record();
MapDumpRecord& map_dump_record();

}  // namespace krv
