#pragma once
// What the bolting routines share: the dictionary names they read by, the
// reads of the current element that leave no kernel error behind, and the
// messages and statuses of their failures.
// Implemented in bolt_reads.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database/kernel/control/change_counter.h"
#include "database/kernel/pages/page_layout.h"
#include "model/catalogue/bolting.h"
#include "system/text/name_codes.h"

namespace krv {

namespace bolt_names {
// Catalogue: bolt sets and their bolt points, bolt catalogue elements and
// length tables, and the references that lead to them.
inline constexpr int32_t kBoltPoint = name_code("BLTP");
inline constexpr int32_t kOwnCount = name_code("NOFF");
inline constexpr int32_t kDiameter = name_code("BDIA");
inline constexpr int32_t kThickness = name_code("BTHK");
inline constexpr int32_t kBoltType = name_code("BTYP");
inline constexpr int32_t kNumber = name_code("NUMB");
inline constexpr int32_t kItems = name_code("BITM");
inline constexpr int32_t kItemLengths = name_code("BILN");
inline constexpr int32_t kExtraLength = name_code("BXLN");
inline constexpr int32_t kLengthTable = name_code("BLRT");
inline constexpr int32_t kFixedLength = name_code("BFLN");
inline constexpr int32_t kLengths = name_code("BLNS");
inline constexpr int32_t kBoltSets = name_code("BLRF");
inline constexpr int32_t kBoltCatalogue = name_code("BLCR");
inline constexpr int32_t kStyle = name_code("BSTY");
inline constexpr int32_t kSelectionRoot = name_code("BSRF");
inline constexpr int32_t kSelectionText = name_code("BSEL");
inline constexpr int32_t kTemperature = name_code("TEMP");
inline constexpr int32_t kPressure = name_code("PRES");
inline constexpr int32_t kElementType = name_code("TYPE");
// Bolt types.
inline constexpr int32_t kJacking = name_code("JACK");
inline constexpr int32_t kNoType = name_code("NONE");
inline constexpr int32_t kDeferring = name_code("DEFR");
inline constexpr int32_t kThrough = name_code("THRU");
inline constexpr int32_t kTapped = name_code("TAPT");
inline constexpr int32_t kBoltWord = name_code("BOLT");
// Model: types, references and p-point numbers.
inline constexpr int32_t kTerminal = name_code("NOZZ");
inline constexpr int32_t kGasket = name_code("GASK");
inline constexpr int32_t kBranch = name_code("BRAN");
inline constexpr int32_t kSpecification = name_code("SPEC");
inline constexpr int32_t kSpecComponent = name_code("SPCO");
inline constexpr int32_t kSpecReference = name_code("SPRE");
inline constexpr int32_t kCatalogueReference = name_code("CATR");
inline constexpr int32_t kConnection = name_code("CREF");
inline constexpr int32_t kConnections = name_code("CRFA");
inline constexpr int32_t kArrive = name_code("ARRI");
inline constexpr int32_t kLeave = name_code("LEAV");
inline constexpr int32_t kHeadReference = name_code("HREF");
inline constexpr int32_t kTailReference = name_code("TREF");
inline constexpr int32_t kHeadPosition = name_code("HPOS");
inline constexpr int32_t kTailPosition = name_code("TPOS");
inline constexpr int32_t kHeadWord = name_code("HEAD");
inline constexpr int32_t kTailWord = name_code("TAIL");
inline constexpr int32_t kConnectionType = name_code("PPCO");
inline constexpr int32_t kOwnReference = name_code("REF");
}  // namespace bolt_names

// Statuses and messages.
inline constexpr int32_t kBoltModule = 61;
inline constexpr int32_t kWalkModule = 33;
inline constexpr int32_t kSearchModule = 42;
constexpr int32_t bolt_status(int32_t number) { return kBoltModule * 10000 + number; }
inline constexpr int32_t kNoBoltSet = 220;
inline constexpr int32_t kStyleNotNew = 246;
inline constexpr int32_t kNoBoltingSpec = 247;
inline constexpr int32_t kMostReferences = 10;
inline constexpr int32_t kMostLengths = 200;

// Reads of the current element; false (kernel error cleared) when the
// attribute cannot be read.
bool held_integer(int32_t attribute, int32_t& value);
bool read_real(int32_t attribute, float& value);
bool read_reference(int32_t attribute, BoltReference& value);
bool read_position(int32_t attribute, std::array<float, 3>& value);
// At most kMostReferences references; count those read.
bool read_references(int32_t attribute, std::array<BoltReference, kMostReferences>& values, int32_t& count);
// At most the room of values; count those read.
bool read_reals(int32_t attribute, std::span<float> values, int32_t& count);
bool read_integers(int32_t attribute, std::span<int32_t> values, int32_t& count);
// A text of at most kSelectionTextLength characters, cut there.
bool read_text(int32_t attribute, std::string& text);
BoltReference here_reference();
int32_t here_type();
bool null_reference(std::span<const int32_t, 2> reference);
bool same_reference(std::span<const int32_t, 2> a, std::span<const int32_t, 2> b);
bool go_to(std::span<const int32_t, 2> reference);
// The run that keeps the bolting's searches and lookups (BoltSearchesKept):
// its number moves whenever what was kept under it must go (a new run, a
// database opened or closed, every database raised, the dictionary
// changed); 0 while nothing may be kept (no run holds them, a trace is on,
// keeping is off, a kernel error stands).
uint64_t bolt_keeping_run();

// Reads of one catalogue element that the bolting makes joint after joint,
// kept for the run that keeps the bolting's searches while the element's
// database is unchanged. A read kept must make no message, insert or trace
// of its own: a kept one gives what it gave and nothing else.
template <typename Data>
struct KeptRead {
    BoltReference element{};
    int32_t database = 0;
    uint64_t changes = 0;
    Data data;
};

template <typename Data>
struct ReadMemo {
    uint64_t run = 0;
    std::vector<KeptRead<Data>> kept;
};

// Past this many elements a memo starts again, so that it stays small.
inline constexpr std::size_t kMostKeptReads = 32;

// The data of the element as read, or as kept from the run's first read.
template <typename Data, typename Read>
Data kept_read(ReadMemo<Data>& memo, std::span<const int32_t, 2> element, Read read) {
    const uint64_t run = bolt_keeping_run();
    if (run == 0) return read();
    if (memo.run != run) {
        memo.kept.clear();
        memo.run = run;
    }
    const int32_t database = db_ref_database(element[0]);
    for (const KeptRead<Data>& kept : memo.kept) {
        if (kept.element[0] == element[0] && kept.element[1] == element[1] && kept.database == database &&
            kept.changes == db_change_count(database)) {
            return kept.data;
        }
    }
    const uint64_t changes = db_change_count(database);
    const Data data = read();
    if (bolt_keeping_run() != run || db_change_count(database) != changes) return data;
    if (memo.kept.size() >= kMostKeptReads) memo.kept.clear();
    memo.kept.push_back({{element[0], element[1]}, database, changes, data});
    return data;
}

// Up to the owner of the type (the list position on the element left).
bool climb_to(int32_t type);
// One member on from the current element in its branch (the kernel's next or
// previous keyword).
bool move_in_branch(int32_t direction);
// The first letter of the connection type word; blank when it cannot be had.
char connection_letter(int32_t connection);
// The connection type of the element at the p-point; false on a failed read
// (status kept).
bool connection_at(std::span<const int32_t, 2> element, int32_t type, int32_t ppoint, int32_t& connection,
                   int32_t& status);
bool is_piping_component(int32_t type);
float point_distance(std::span<const float, 3> a, std::span<const float, 3> b);
// Catalogue values evaluated for the component (a joint's flanged end).
void evaluate_for(std::span<const int32_t, 2> component);
// The element's world position of its p-point; false when PPOINT fails.
bool world_ppoint(int32_t ppoint, std::array<float, 3>& position);
// A position of the element's owner frame in world coordinates.
void branch_to_world(std::array<float, 3>& position);

// Debug lines, written only while the trace flag of the libraries is set.
bool bolt_debug();
void debug_integer(std::string_view label, int32_t value);
void debug_real(std::string_view label, float value);
void debug_name(std::string_view label, int32_t code);
void debug_reference(std::string_view label, std::span<const int32_t, 2> reference);

// Issues the message at once with the inserts set before.
void bolt_message(int32_t module, int32_t number);

// The run counter that the checks read (bolting_runs).
void count_bolting_run();

}  // namespace krv
