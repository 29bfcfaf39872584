#pragma once
// What the routines of the branch walk share: the dictionary names they read
// by role, the debug lines of the walk, the current element's p-points in the
// isometric frame, reads that clear a failed read to 0 or null, the member
// steps of the walk and the pipe failure with its message.
// Implemented in walk_support.cpp.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "drawings/isometric/extraction/walk_routines.h"
#include "system/text/name_codes.h"

namespace krv::walk_names {

inline constexpr int32_t kType = name_code("TYPE");
inline constexpr int32_t kOwn = name_code("REF");
inline constexpr int32_t kHeadPosition = name_code("HPOS");
inline constexpr int32_t kTailPosition = name_code("TPOS");
inline constexpr int32_t kHeadDirection = name_code("HDIR");
inline constexpr int32_t kTailDirection = name_code("TDIR");
inline constexpr int32_t kHeadConnection = name_code("HCON");
inline constexpr int32_t kTailConnection = name_code("TCON");
inline constexpr int32_t kHeadReference = name_code("HREF");
inline constexpr int32_t kTailReference = name_code("TREF");
inline constexpr int32_t kArrive = name_code("ARRI");
inline constexpr int32_t kLeave = name_code("LEAV");
inline constexpr int32_t kHeadBore = name_code("HBOR");
inline constexpr int32_t kTailBore = name_code("TBOR");
inline constexpr int32_t kHeadTube = name_code("HSTU");
inline constexpr int32_t kLeaveTube = name_code("LSTU");
inline constexpr int32_t kHeadTubeMto = name_code("MTOH");
inline constexpr int32_t kLeaveTubeMto = name_code("MTOT");
inline constexpr int32_t kHeadTubePart = name_code("PTNH");
inline constexpr int32_t kTubePart = name_code("PTNT");
inline constexpr int32_t kConnection = name_code("CREF");
inline constexpr int32_t kConnectionArray = name_code("CRFA");
inline constexpr int32_t kSpecReference = name_code("SPRE");
inline constexpr int32_t kPipeSpec = name_code("PSPE");
inline constexpr int32_t kSecondSpec = name_code("ISPE");
inline constexpr int32_t kThirdSpec = name_code("TSPE");
inline constexpr int32_t kSpecText = name_code("SPRT");
inline constexpr int32_t kFlow = name_code("FLOW");
inline constexpr int32_t kFlowBack = name_code("BACK");
inline constexpr int32_t kBranchWord = name_code("EREC");
inline constexpr int32_t kPpointConnection = name_code("PCON");
inline constexpr int32_t kAttachmentType = name_code("ATTY");
inline constexpr int32_t kAngle = name_code("ANGL");
inline constexpr int32_t kPartNumber = name_code("PTNO");
inline constexpr int32_t kName = name_code("NAME");
inline constexpr int32_t kCatalogue = name_code("CATR");
inline constexpr int32_t kSymbolKey = name_code("SKEY");
inline constexpr int32_t kGeometrySet = name_code("PTRE");

inline constexpr int32_t kBranch = name_code("BRAN");
inline constexpr int32_t kNozzle = name_code("NOZZ");
inline constexpr int32_t kPipe = name_code("PIPE");
inline constexpr int32_t kAttachment = name_code("ATTA");
inline constexpr int32_t kWeld = name_code("WELD");
inline constexpr int32_t kHanger = name_code("HANG");
inline constexpr int32_t kGasket = name_code("GASK");
inline constexpr int32_t kTee = name_code("TEE");
inline constexpr int32_t kOlet = name_code("OLET");
inline constexpr int32_t kTube = name_code("TUBE");
inline constexpr int32_t kUniversal = name_code("UNIV");
// The attachment types set on the tube and those that force a tube to them.
inline constexpr int32_t kForcedTubeA = name_code("CCCC");
inline constexpr int32_t kForcedTubeB = name_code("CCNN");
// End connection types of open ends.
inline constexpr int32_t kOpenEnd = name_code("OPEN");
inline constexpr int32_t kClosedEnd = name_code("CLOS");
inline constexpr int32_t kVentEnd = name_code("VENT");
inline constexpr int32_t kDrainEnd = name_code("DRAN");

// The end selectors of the reference dimensions at branch ends.
inline constexpr int32_t kHeadEnd = name_code("HEAD");
inline constexpr int32_t kTailEnd = name_code("TAIL");

inline constexpr int32_t kFirstMember = name_code("FIRST");
inline constexpr int32_t kLastMember = name_code("LAST");
inline constexpr int32_t kNextMember = name_code("NEXT");
inline constexpr int32_t kPreviousMember = name_code("PREV");

}  // namespace krv::walk_names

namespace krv {

// Walk messages of module 33.
inline constexpr int32_t kWalkLevelsFull = 399;
inline constexpr int32_t kWalkInterrupted = 472;
// An element the walk is to follow cannot be reached.
inline constexpr int32_t kWalkUnreachable = 781;

// A debug line of the walk, while the isometric debug level is at least 1.
void walk_debug(std::string_view line);
bool walk_debugging();

// Whether the walk runs backward (head to tail is forward).
bool walking_backward();

// The point in the isometric frame of a point and a direction in the frame
// of the transform (rotation by columns, then shift).
IsoVector transformed_point(const std::array<float, 12>& transform, const IsoVector& local);
IsoVector transformed_direction(const std::array<float, 12>& transform, const IsoVector& local);

// A p-point of the current element in the isometric frame: with the
// element's transform taken afresh. false when the p-point cannot be read
// (the kernel error cleared).
struct IsoWalkPpoint {
    IsoVector position{};
    IsoVector direction{};
    float bore = 0.0F;
    int32_t connection = 0;
};
bool walk_ppoint(int32_t number, IsoWalkPpoint& point);
// The same through the transform already taken into the walk state.
bool walk_ppoint_in(const std::array<float, 12>& transform, int32_t number, IsoWalkPpoint& point);

// Reads of the current element; a failed read gives 0 or null and leaves no
// kernel error.
int32_t walk_integer(int32_t attribute);
float walk_real(int32_t attribute, bool* found = nullptr);
IsoReference walk_reference(int32_t attribute);
IsoVector walk_position(int32_t attribute);
IsoVector walk_direction(int32_t attribute);
IsoReference walk_own_reference();
int32_t walk_element_type();
// Whether the element can be made current (it is left current when it can).
bool walk_go_to(const IsoReference& element);

// Steps from the current element by a member-move code: the first or last
// member of a branch, the next or previous member of the current member's
// owner. false with nothing moved when there is no such member.
bool walk_step(int32_t move_code);
// The members of the branch, read once for the walk of one pipe.
const std::vector<IsoReference>& walk_members(const IsoReference& branch);

// In a system, an element of another pipe (or the first after the system
// steps asked for one) starts that pipe's header; the current element is
// left as it was. false when the header left the pipe out.
bool walk_pipe_header_of_current();

// Fails the pipe with the message raised as an error.
void walk_fail(int32_t number);

}  // namespace krv
