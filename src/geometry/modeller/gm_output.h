#pragma once
// The journal, listing, debug, monitoring and memory functions of the
// modelling library's function interface.
#include <cstdint>
#include <string>
#include <string_view>

void gm_FileLogging(std::string_view path);
void gm_FileLoggingClose();
void gm_FileListing(std::string_view path);
void gm_FileListingClose();

void gm_OutputAllObjects();
void gm_OutputAllObjectsBrief();
void gm_OutputTree(int32_t item);
void gm_OutputTreeBrief(int32_t item);
void gm_OutputObject(int32_t object);
void gm_DebugOutputFacetData(int32_t item, bool normalise);

void gm_DebugSetLevel(int32_t level);
void gm_DebugEmulateInternalFault();

void gm_MonitoringSetLevel(int32_t level);
void gm_MonitoringInitialise();
void gm_MonitoringOutput();
void gm_MonitoringOutputToFile(std::string_view path);
void gm_MonitoringMemory();

int32_t gm_QueryMemoryUseByObject(int32_t object);
int32_t gm_QueryMemoryUseByTree(int32_t item);
int32_t gm_QueryMemoryUseFull();
std::string gm_QueryVersion();

// The block table of the timing scopes, when timing is on and a block exists.
void gm_timing_report(std::ostream& os);
void gm_timing_report_line(std::ostream& os, const struct TimingNode& node, int32_t& calls, int32_t& sub_calls,
                           double& exclusive);
