#pragma once
// The dictionary names the spooling commands and the drawing lists hold as
// name codes.
#include <array>
#include <cstdint>
#include <span>

#include "drawings/spool/engine/spool_name_codes.h"
#include "system/text/name_codes.h"

namespace krv::spool_command_names {

// The spooling module, whose current code lets the draw list build spools.
inline constexpr int32_t kSpoolingModule = 83;
// The module of the general messages (the default message module).
inline constexpr int32_t kGeneralModule = 2;
inline constexpr int32_t kModelMessages = 61;

// A tube is an implied tube, named by its component's reference.
inline constexpr int32_t kTube = spool_names::kImpliedTube;
inline constexpr int32_t kDrawing = spool_names::kSpoolDrawing;
// The elements a spool or field lists, as identified elements.
inline constexpr int32_t kListedElements = name_code("SPLIDS");
// The branches that own what a spool or field lists.
inline constexpr int32_t kListedBranches = name_code("SPLPAR");

// Messages of the spooling module the commands and lists print.
inline constexpr int32_t kNotSpoolingModule = 7;
inline constexpr int32_t kNoDrawingNamed = 18;
inline constexpr int32_t kDuplicateEntry = 16;
inline constexpr int32_t kInternalError = 499;
inline constexpr int32_t kEntryRefused = 501;
// General messages.
inline constexpr int32_t kIndexBelowOne = 3;
inline constexpr int32_t kIndexBeyondValues = 5;
inline constexpr int32_t kIndexPastHeld = 17;
inline constexpr int32_t kKernelStopped = 166;
inline constexpr int32_t kWrongElement = 563;
inline constexpr int32_t kUnreachable = 282;

inline constexpr bool is_spool_element(int32_t type) {
    return type == spool_names::kSpool || type == spool_names::kField;
}

// The segment name of a listed element: a tube's is its component's
// reference with the first word negated.
inline constexpr std::array<int32_t, 2> segment_name(std::span<const int32_t, 2> element, int32_t type) {
    return {type == kTube ? -element[0] : element[0], element[1]};
}

}  // namespace krv::spool_command_names
