#pragma once
// In-core graphs: graphs held wholly in records of the comparison area,
// built object by object. Identifiers are (kind code, index), indexes
// counted per kind from 1 in order of creation; only items carry labels.
//
// Store (type 40, the graph's private word): word 1 the marker, 2 and 3 the
// item table (one item record per item) and its count, 4 and 5 the connector
// table (list, item index, far kind, far index per connector) and count, 6
// and 7 the link table (list, first and second connector) and count, 8 and
// 9 the label table (item indexes in order of labelling) and count, 10 to 12
// the mark words of items, connectors and links. Item record: its list, its
// connector count and the connector indexes in order of gluing.
// Implemented in in_core_graph.cpp, in_core_gluing.cpp and in_core_slots.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

namespace in_core_status {
inline constexpr int32_t kBadKind = 200;
inline constexpr int32_t kLabelRange = 201;
inline constexpr int32_t kNotInCore = 206;
inline constexpr int32_t kOtherGraphs = 211;
inline constexpr int32_t kGlueRefused = 212;
}  // namespace in_core_status

void GHMEMO(int32_t& graph, int32_t& status);
void GHADOB(int32_t graph, int32_t kind, int32_t& object, int32_t& status);
void GHGLUE(int32_t a, int32_t b, int32_t& status);
// A copy of the list for the object (in-core graphs) or the graph (any).
void GHSATL(int32_t handle, int32_t list, int32_t& status);
void GHSETA(int32_t handle, int32_t name, std::string_view key, std::string_view value, int32_t value_type,
            int32_t& status);
void GHCOPY(int32_t graph, int32_t& copy, int32_t& status);
void GHFINI(int32_t graph, int32_t& status);
bool GHICCK(int32_t handle);
// Makes (object 0) or fills the record of item index from its item record;
// the parameter record's first field is the graph.
void GHIN2O(std::span<const int32_t> record, int32_t item_record, int32_t index, int32_t& object, int32_t& status);

// The eight driver slots.
void GHIFRE(int32_t& zero, std::span<int32_t> record, int32_t& zero_too);
void GHIFLB(std::span<char> label, int32_t& length, std::span<int32_t> record);
void GHIINF(int32_t& zero, std::span<int32_t> record, int32_t& zero_too);
void GHINTH(std::span<char> label, int32_t& length, std::span<int32_t> record);
void GHISTM(int32_t& zero, std::span<int32_t> record, int32_t& zero_too);
void GHIGTM(int32_t& zero, std::span<int32_t> record, int32_t& zero_too);
void GHICAM(int32_t& zero, std::span<int32_t> record, int32_t& zero_too);
void GHIOBJ(int32_t& zero, std::span<int32_t> record, int32_t& zero_too);

}  // namespace krv
