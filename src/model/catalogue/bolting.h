#pragma once
// The bolting of flanged joints: the one shared record of the joint being
// bolted (BLTCOM) with its bolt list and bolt-path list in the "Bolting
// items" memory area, the walk from one flanged end of a joint to the other,
// the selection of the bolts and the fitting of their lengths. Part
// numbering, isometric extraction and the data checks walk themselves and
// drive the record through the setters and the smaller routines here.
// Statuses: 0, 1 (a failure whose message was given), module x 10000 +
// number, or a number of the catalogue's default module.
// Implemented in boltlib/.
#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace krv {

using BoltReference = std::array<int32_t, 2>;

inline constexpr int32_t kMostGaskets = 10;
inline constexpr int32_t kSelectionTextLength = 256;

// The joint being bolted.
struct BoltingRecord {
    std::array<char, 3> method{' ', ' ', ' '};  // "NEW", "OLD" or blanks
    BoltReference start_set{};
    BoltReference end_set{};
    BoltReference start_component{};
    BoltReference end_component{};
    BoltReference selected{};  // the last bolt selection's component
    int32_t current_entry = 0;
    int32_t start_type = 0;
    int32_t end_type = 0;
    float gasket_total = 0.0F;
    float wafer_total = 0.0F;
    float diameter = 0.0F;
    float length = 0.0F;
    float start_thickness = 0.0F;
    float end_thickness = 0.0F;
    int32_t cached_ppoint = 0;
    BoltReference cached_element{};
    float second_gasket_total = 0.0F;
    float second_wafer_total = 0.0F;
    BoltReference start_spec{};
    BoltReference end_spec{};
    int32_t gasket_count = 0;
    std::array<BoltReference, kMostGaskets> gasket_specs{};
    BoltReference wafer_spec{};
    bool side_flag = false;  // true: the joint was entered at its start side
    int32_t selection_length = 0;
    std::array<int32_t, kSelectionTextLength> selection{};  // one character a word
    bool fail = false;
    bool fatal = false;
    BoltReference search_root{};
    float design1 = -999.0F;
    float design2 = 0.0F;
    float wafer_thickness = 0.0F;
    int32_t area = 0;
    int32_t entry_count = 0;
    int32_t bolt_list = 0;  // memory-area element: the entries' handles in order
    int32_t path_count = 0;
    int32_t path_list = 0;
};
BoltingRecord& BLTCOM();

// The six description texts of a bolting specification component, in the
// order they are read: RTEX, STEX, TTEX, XTEX, YTEX, ZTEX.
using BoltTexts = std::array<std::string, 6>;

// ---- Setters and getters ----------------------------------------------------

void USTMET(std::span<const char, 3> method);
void UQTMET(std::span<char, 3> method);
// The method UQTMET gives, as a value.
std::array<char, 3> bolting_method();
// The current element's bolt selection as a counted text: its length, then
// its characters one a word, trailing blanks left out.
std::array<int32_t, kSelectionTextLength + 1> bolt_selection_text();
void USTNUM(int32_t entry);
int32_t UQTNUM();
void USTTOT(int32_t total);
int32_t UQTTOT();
void USTLST(int32_t element);
int32_t UQTLST();
void USPTOT(int32_t total);
void USPLST(int32_t element);
void USLTSP(int32_t area);
int32_t UQLTSP();
void USFAIL(bool fail);
bool UQFAIL();
void USFATL(bool fatal);
bool UQFATL();
void USCAND(bool start_side);
void USPNSV(int32_t ppoint);
// Counted texts: word 0 the count, then one character a word; at most 256
// characters are taken or given.
void USSELB(std::span<const int32_t> counted);
void UQSELB(std::span<int32_t> counted);
void UQBLSP(std::span<int32_t, 2> component);
void BQSE1(std::span<int32_t, 2> boltset);
bool BQRF1();
float UQTWLN();

// The bolt diameter, both bolt types and an empty selection text, for a data
// check that selects one bolt.
void USSELL(float diameter, int32_t type);
void BLTST1(std::span<const int32_t, 2> component, std::span<const int32_t, 2> boltset,
            std::span<const int32_t, 2> spec);
void BLTST2(std::span<const int32_t, 2> component, std::span<const int32_t, 2> boltset,
            std::span<const int32_t, 2> spec);
// The distance of the two points added to the wafer total, or to the second.
void ULTWLN(std::span<const float, 3> a, std::span<const float, 3> b);
void ULWLN2(std::span<const float, 3> a, std::span<const float, 3> b);

// ---- The record and its lists ---------------------------------------------------

// Reset for a new joint; bit 0 of clear also forgets the cached element.
void BPPINI(int32_t clear);
void BLTINI();
void BLTDSE();
void BLPDSE();
// One bolt of the kind: kind 0 a bolt of the record's diameter and length,
// kind 1 an extra item of the length given.
void BLTCSE(std::span<const int32_t, 2> component, const BoltTexts& texts, float length, int32_t kind);
void BLPCSE(int32_t number, int32_t type, float thickness, int32_t pathkind, int32_t side);
void BLPGET(int32_t number, int32_t& type, float& thickness, int32_t& pathkind, int32_t& side);
int32_t BLPATH(int32_t number);
void BLPUPD(int32_t number, int32_t type, float thickness, int32_t pathkind, int32_t side);

// The bolt-list entry (from 1) as stored; false when there is none.
struct BoltEntry {
    BoltReference component{};
    float diameter = 0.0F;
    float length = 0.0F;
    int32_t number_off = 0;
    int32_t kind = 0;
    std::array<std::string, 6> strings;  // texts 1, 4, 2, 3, 5, 6
};
bool bolt_entry(int32_t index, BoltEntry& entry);

// ---- Bolts of a joint ---------------------------------------------------------

void BPPBLT(int32_t& status);
void BPPMEM(std::span<const int32_t, 2> startset, std::span<const int32_t, 2> startcomp,
            std::span<const int32_t, 2> endset, std::span<const int32_t, 2> endcomp, int32_t& count,
            int32_t& status);
void BPPDIA(std::span<const int32_t, 2> startset, std::span<const int32_t, 2> startcomp,
            std::span<const int32_t, 2> endset, std::span<const int32_t, 2> endcomp, int32_t number,
            int32_t& status);
// Quiet 0 raises a failed search as error (42, search status).
void BPPSEL(std::span<const int32_t, 2> spec, int32_t quiet, int32_t& status);
void BGKSEL(bool forward, int32_t& status);
void BPPSLX(int32_t item, int32_t quiet, std::span<int32_t, 2> component, int32_t& status);
void BPPATT(std::span<const int32_t, 2> component, BoltTexts& texts, std::span<int32_t, 2> catref);
// Whether BPPATT answers a component's texts again from what it read before
// while their databases are unchanged (on by default; off reads them each time).
void keep_bolt_component_texts(bool keep);
// Held by a run while the bolting's specification searches may be kept: a
// search made again from the same root with the same answers gives what the
// first gave while the specification's database is unchanged. Only searches
// that found a component are kept; while any trace is on none is. The kept
// searches go when the outermost holder does.
class BoltSearchesKept {
public:
    BoltSearchesKept();
    ~BoltSearchesKept();
    BoltSearchesKept(const BoltSearchesKept&) = delete;
    BoltSearchesKept& operator=(const BoltSearchesKept&) = delete;
};
// Off in tests only: every search is made afresh.
bool& bolt_searches_keepable();
void BPPXTR(std::span<const int32_t, 2> catref, int32_t& status);
void BPJACK(std::span<const int32_t, 2> component, std::span<const int32_t, 2> boltset, int32_t& status);
void BPPWAF(std::span<const int32_t, 2> wafer, std::span<const int32_t, 2> boltset, bool first, int32_t& status);
void BPPMES(int32_t module, int32_t number);

// ---- The joint ------------------------------------------------------------------

void BLTSET(std::span<const int32_t, 2> element, int32_t type, int32_t ppoint, int32_t index, int32_t& status);
// On the current element: side 1 the arrive end (or the tail element of the
// connected branch), 2 the leave end (or its head element), 0 neither.
void BPPEND(int32_t ppoint, int32_t& side, std::span<int32_t, 2> connection);
void BPPBSF(std::span<const int32_t, 2> element, int32_t ppoint, std::span<int32_t, 2> boltset, int32_t& status);
void BPPSPE(std::span<const int32_t, 2> element, std::span<int32_t, 2> spec, bool report, int32_t& status);
void BPPTEM(std::span<const int32_t, 2> element, int32_t& status);
// direction: the kernel's next- or previous-member keyword.
void BPPFST(std::span<const int32_t, 2> connection, int32_t direction, std::span<int32_t, 2> terminal,
            int32_t& terminalppoint, int32_t& status);
void PRTGPP(std::span<const int32_t, 2> branch, std::span<const float, 3> point, std::span<const int32_t, 2> element,
            int32_t& ppoint, int32_t spare, bool& fail);
// move: the member to go to (first or last), direction the walk's, facing and
// other the p-point attributes (arrive or leave).
void PRTGBE(std::span<const int32_t, 2> branch, std::span<const float, 3> point, std::span<const int32_t, 2> element,
            int32_t& move, int32_t& direction, int32_t& facing, int32_t& other, bool& fail);
void BPWPPO(std::span<const int32_t, 2> wafer, int32_t ppoint, bool first, bool& found, int32_t& status);
// facing: the p-point attribute (arrive or leave) of the current element.
void BLTNEW(int32_t facing, std::span<const float, 3> point, bool second);
bool SAMPOS(std::span<const float, 3> a, std::span<const float, 3> b);

// How often BPPBLT has run, for the checks that a joint asked twice is bolted once.
int32_t bolting_runs();

}  // namespace krv
