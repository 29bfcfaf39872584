#pragma once
// The fixed words that mark the comparison's records in memory areas, and
// the element types they carry. A handle is valid for a kind only when both
// its first word and its element type match.
#include <cstdint>

namespace krv {

// Attribute lists of graph objects, and the packed form the schematic
// database stores a whole list in (the writer of that database uses it).
inline constexpr int32_t kAttributeListMarker = -4405129;
inline constexpr int32_t kAttributeListType = 29;
inline constexpr int32_t kPackedAttributeListMarker = -4405130;

// The graph store: the driver record of a kind of graph, graph records and
// the object records handed out to callers.
inline constexpr int32_t kGraphDriverMarker = -4405131;
inline constexpr int32_t kGraphDriverType = 32;
inline constexpr int32_t kGraphMarker = -4405132;
inline constexpr int32_t kGraphType = 30;
inline constexpr int32_t kGraphObjectMarker = -4405133;
inline constexpr int32_t kGraphObjectType = 31;

// The store of an in-core graph.
inline constexpr int32_t kInCoreStoreMarker = -4405134;
inline constexpr int32_t kInCoreStoreType = 40;

// The reference graph driver's state record (a reference graph's private
// word).
inline constexpr int32_t kReferenceStateMarker = -4405136;
inline constexpr int32_t kReferenceStateType = 41;

// The model graph driver's state record (a model graph's private word).
inline constexpr int32_t kModelStateMarker = -4405137;
inline constexpr int32_t kModelStateType = 42;

// Chunking: the chunker context, and the list of the chunk graphs built
// around a label (its words are the graph handles; it has no marker).
inline constexpr int32_t kChunkerContextMarker = -4405135;
inline constexpr int32_t kChunkerContextType = 53;
inline constexpr int32_t kChunkListType = 52;

// Object caches.
inline constexpr int32_t kObjectCacheMarker = -938843;
inline constexpr int32_t kObjectCacheType = 17;

// Lists: the end of a chain (or no list), tagged or equal, not tagged or not
// equal.
inline constexpr int32_t kChainEnd = -938475;
inline constexpr int32_t kTaggedWord = -938476;
inline constexpr int32_t kUntaggedWord = -938477;

// The graph-object and topology routines work only once their start has set
// this word.
inline constexpr int32_t kTopologyReady = -7040170;

}  // namespace krv
