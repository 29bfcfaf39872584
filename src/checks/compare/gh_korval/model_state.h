#pragma once
// What the model driver's routines share: the state record's words, the
// process-wide driver record, error flag and signature table, the element
// types by role, the model's attributes, the element reads every step makes
// (each turning a kernel error into a status and clearing it) and the two
// failure messages.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "checks/compare/gh_korval/model_graph.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/current_element_calls.h"

namespace krv::model_graph {

namespace word {
inline constexpr int32_t kMarker = 1;
inline constexpr int32_t kIndex = 2;        // element reference -> mark bits, first entry
inline constexpr int32_t kComparable = 3;
inline constexpr int32_t kLabelled = 4;     // two words per labelled element
inline constexpr int32_t kLabels = 5;
inline constexpr int32_t kConnections = 6;  // five words per entry
inline constexpr int32_t kDatabases = 7;    // one database number per word
inline constexpr int32_t kWords = 7;
}  // namespace word
inline constexpr int32_t kEntryWords = 5;

// The kernel's answers for an element without a name and for no further
// member in the direction moved.
inline constexpr int32_t kNoName = 28;
inline constexpr int32_t kNoMoreMembers = 6;

// A list routine's failure as the builders pass it on: only memory stays.
constexpr int32_t list_failure(int32_t status) {
    return status == 0 || status == model_status::kMemory ? status : model_status::kInternal;
}

struct DriverState {
    int32_t driver = 0;
    int32_t error_flag = 0;
    int32_t signatures = 0;
};
DriverState& driver_state();

// Element types by role.
namespace type {
inline constexpr int32_t kWorld = name_code("WORL");
inline constexpr int32_t kSite = name_code("SITE");
inline constexpr int32_t kZone = name_code("ZONE");
inline constexpr int32_t kPipe = name_code("PIPE");
inline constexpr int32_t kBranch = name_code("BRAN");
inline constexpr int32_t kEquipment = name_code("EQUI");
inline constexpr int32_t kSubEquipment = name_code("SUBE");
inline constexpr int32_t kTemplate = name_code("TMPL");
inline constexpr int32_t kNozzle = name_code("NOZZ");
inline constexpr int32_t kSpecComponent = name_code("SPCO");
inline constexpr int32_t kSpecification = name_code("SPEC");
}  // namespace type
bool is_equipment_level(int32_t element_type);
bool is_junction(int32_t element_type);
bool is_length_bearing(int32_t element_type);
bool is_end_closing(int32_t element_type);
bool is_closed_connection(int32_t connection_type);

namespace attr {
inline constexpr int32_t kHref = name_code("HREF");
inline constexpr int32_t kTref = name_code("TREF");
inline constexpr int32_t kCref = name_code("CREF");
inline constexpr int32_t kCrfa = name_code("CRFA");
inline constexpr int32_t kHpos = name_code("HPOS");
inline constexpr int32_t kTpos = name_code("TPOS");
inline constexpr int32_t kHcon = name_code("HCON");
inline constexpr int32_t kTcon = name_code("TCON");
inline constexpr int32_t kSpref = name_code("SPRE");
inline constexpr int32_t kCatref = name_code("CATR");
inline constexpr int32_t kHeadTube = name_code("HSTU");
inline constexpr int32_t kLeaveTube = name_code("LSTU");
inline constexpr int32_t kInsulation = name_code("ISPE");
inline constexpr int32_t kTracing = name_code("TSPE");
inline constexpr int32_t kOption = name_code("CMPOPT");
inline constexpr int32_t kFlow = name_code("FLOW");
inline constexpr int32_t kBackwards = name_code("BACK");
inline constexpr int32_t kDetail = name_code("DETR");
inline constexpr int32_t kMaterial = name_code("MATR");
inline constexpr int32_t kAnswerText = name_code("TANS");
inline constexpr int32_t kAnswer = name_code("ANSW");
inline constexpr int32_t kQuestion = name_code("QUES");
inline constexpr int32_t kQualifier = name_code("QUAL");
inline constexpr int32_t kBoreQuestion = name_code("PBOR");
inline constexpr int32_t kDistanceQuestion = name_code("DIST");
inline constexpr int32_t kPpointBore = name_code("PPBO");
inline constexpr int32_t kHasPpoint = name_code("HASPP");
inline constexpr int32_t kPpointList = name_code("PPLS");
}  // namespace attr

// Keeps the kernel's current-element stack (and so the current database)
// across a step.
class KeptStack {
public:
    KeptStack();
    ~KeptStack();
    KeptStack(const KeptStack&) = delete;
    KeptStack& operator=(const KeptStack&) = delete;

private:
    int32_t number_ = 0;
    bool kept_ = false;
};

int32_t take_error();
constexpr bool is_null(std::span<const int32_t, 2> r) { return r[0] == 0 && r[1] == 0; }
bool same(std::span<const int32_t, 2> a, std::span<const int32_t, 2> b);

// Each false, its error cleared, when the kernel could not.
bool go_to(std::span<const int32_t, 2> element);
bool type_of_current(int32_t& element_type);
bool type_of(std::span<const int32_t, 2> element, int32_t& element_type);
ModelId own_reference();
// A reference attribute of the current element; null when unset or unread.
ModelId reference_attribute(int32_t attribute);
// False when the element's type has no such attribute or it cannot be read.
bool try_reference(int32_t attribute, ModelId& reference);
int32_t integer_attribute(int32_t attribute, int32_t fallback);
// The comparison option, upper case and cut at its first blank; empty when
// missing.
std::string_view option_of_current(std::array<char, 20>& field);
bool option_suppresses_attributes(std::string_view option);
bool option_suppresses_connectors(std::string_view option);

// The state record of a graph, 0 when the graph is no model graph.
int32_t state_of(int32_t graph);

// The two failure messages: status 4 and 6.
int32_t internal_error(std::string_view routine, int32_t position);
int32_t database_error(std::string_view routine, int32_t position);
// The current line prefix of diagnostic blocks.
std::string_view prefix();
// " =a/b" pieces: " =$S" then "/$S" and the tail.
void write_reference(std::string_view head, std::span<const int32_t, 2> r, std::string_view tail);
// A whole block: its first line after the prefix.
void warning_block(std::string_view first, std::string_view second, std::span<const int32_t, 2> r);
void set_error_flag();
// The bore of p-point n of the current element from its catalogue; false
// when it cannot be read.
bool ppoint_bore(int32_t n, float& bore);

}  // namespace krv::model_graph
