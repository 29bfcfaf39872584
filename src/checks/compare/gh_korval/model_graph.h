#pragma once
// The 3D model read as a comparison graph (kind 1510). Opening it only
// indexes the comparable elements of the model databases of the MDB and
// lists the named ones; items are made when asked for, and their connections
// are worked out then by walking the model and written into the graph's
// connection table, which both ends of a connection share. Connectors and
// links have no element of their own: they are named (-k, e) by their place
// in that table.
// Implemented in gh_korval/.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "system/text/name_codes.h"

namespace krv {

using ModelId = std::array<int32_t, 2>;

namespace model_status {
inline constexpr int32_t kWarning = 1;
inline constexpr int32_t kMemory = 2;
inline constexpr int32_t kInternal = 4;
inline constexpr int32_t kDatabase = 6;
inline constexpr int32_t kNotInTable = 7;
inline constexpr int32_t kImpliedPipe = 8;
// GHDGIP past the last entry.
inline constexpr int32_t kNoSuchEntry = -1;
}  // namespace model_status

// The classes of the signature table.
namespace model_class {
inline constexpr int32_t kNone = 0;
inline constexpr int32_t kAlways = 1;
inline constexpr int32_t kConditional = 2;
}  // namespace model_class

// A connection's fields, as the connection code packs them.
struct ConnectionCode {
    int32_t p = 0;  // chain shape 1 to 3
    int32_t q = 0;  // p-point at the first element
    int32_t r = 0;  // p-point at the second element
    int32_t s = 3;  // end kind at the first element: 7 arrive, 4 leave, 3 neither
    int32_t n = 3;  // naming rule of the link, 3 none
    bool t = false; // pipe runs between the ends
};
int32_t pack_connection(const ConnectionCode& code);
ConnectionCode unpack_connection(int32_t code);

// The flow codes of connectors.
inline constexpr int32_t kFlowIn = 1;
inline constexpr int32_t kFlowOut = 2;
inline constexpr int32_t kNoFlow = 0;
// The owner type GHDOWN answers when there is none.
inline constexpr int32_t kNoOwnerType = -1;

// ---- The driver (graph driver) -------------------------------------------------

void GHDESO(int32_t database_type, int32_t& graph, int32_t& status);
int32_t GHDERR();
bool GHDSCK(int32_t state);
void GHDGET(int32_t index, std::span<const int32_t, 2> value, int32_t labelled, int32_t& count,
            int32_t& labelled_count, int32_t& status);
void GHDIOS(std::string_view text);

void GHDFRE(int32_t& zero, std::span<int32_t> record, int32_t& zero_too);
void GHDFLB(std::span<char> label, int32_t& length, std::span<int32_t> record);
void GHDINF(int32_t& zero, std::span<int32_t> record, int32_t& zero_too);
void GHDNTH(std::span<char> label, int32_t& length, std::span<int32_t> record);
void GHDSTM(int32_t& zero, std::span<int32_t> record, int32_t& zero_too);
void GHDGTM(int32_t& zero, std::span<int32_t> record, int32_t& zero_too);
void GHDCAM(int32_t& zero, std::span<int32_t> record, int32_t& zero_too);
void GHDOBJ(int32_t& zero, std::span<int32_t> record, int32_t& zero_too);

// ---- Comparable elements, the connection table, objects ---------------------------

void GHDSIG(std::span<const int32_t, 2> element, bool& comparable, int32_t& element_class, int32_t& status);
void GHDGSG(int32_t element_type, int32_t& element_class, int32_t& status);
int32_t GHDGST();
// The further connections of the current element: up to 10 (reference,
// p-point) pairs.
void GHDMUL(bool& has_cref, std::span<int32_t, 20> references, int32_t& count, std::span<int32_t, 10> ppoints,
            int32_t& status);
void GHDSIP(int32_t graph, int32_t& entry, std::span<const int32_t, 2> first, std::span<const int32_t, 2> second,
            int32_t p, int32_t q, int32_t r, int32_t s, int32_t n, bool t, int32_t& status);
void GHDGIP(int32_t graph, int32_t entry, std::span<int32_t, 2> first, std::span<int32_t, 2> second, int32_t& p,
            int32_t& q, int32_t& r, int32_t& s, int32_t& n, bool& t, int32_t& status);
void GHDIMP(int32_t graph, std::span<const int32_t, 2> first, std::span<const int32_t, 2> second,
            const ConnectionCode& code, int32_t& entry, int32_t& matching, int32_t& status);
void GHDSPT(int32_t graph, std::span<const int32_t, 2> element, int32_t entry);
void GHDQPT(int32_t graph, std::span<const int32_t, 2> element, int32_t& entry, int32_t& status);
void GHDCNL(int32_t item, std::span<const int32_t, 2> element, int32_t first_entry, int32_t& status);
namespace local_kind {
inline constexpr int32_t kNone = 0;
inline constexpr int32_t kConnector = 1;
inline constexpr int32_t kLink = 2;
}  // namespace local_kind
void GHDLOC(int32_t table, std::span<const int32_t, 2> id, int32_t& kind, std::span<int32_t, 2> first,
            std::span<int32_t, 2> second, int32_t& status);
void GHDMKI(int32_t graph, std::span<const int32_t, 2> element, int32_t& object, int32_t& status);
void GHDMKC(int32_t graph, std::span<const int32_t, 2> id, std::span<const int32_t, 2> first,
            std::span<const int32_t, 2> second, int32_t& object, int32_t& status);
void GHDMKL(int32_t graph, std::span<const int32_t, 2> id, std::span<const int32_t, 2> first,
            std::span<const int32_t, 2> second, int32_t& object, int32_t& status);
void GHDCRF(std::span<const int32_t, 2> element, int32_t ppoint, std::span<int32_t, 2> branch, int32_t& status);
void GHDOWN(int32_t& owner_type, std::span<int32_t, 2> owner, int32_t& status);

// ---- The connection search ------------------------------------------------------

void GHDLST(int32_t item, int32_t equipment_type, int32_t nozzle_type, bool& first, int32_t& status);
void GHDNOZ(int32_t item, int32_t& status);
void GHDITM(int32_t item, int32_t& status);
// What the branch end (HREF or TREF attribute) of the current branch leads to.
struct EndResult {
    ModelId far{};
    int32_t shape = 0;
    int32_t far_ppoint = 0;
    bool far_is_nozzle = false;
    bool through_joined = false;
};
void GHDEND(int32_t end, EndResult& result, bool& real, int32_t& status);
struct JoinedResult {
    ModelId far{};
    ConnectionCode code{};
};
void GHDREF(std::span<const int32_t, 2> element, JoinedResult& result, int32_t& status);
void GHDRES(bool real, std::span<const int32_t, 2> element, std::span<const int32_t, 2> branch, int32_t end,
            std::span<const int32_t, 2> far, int32_t& rule, int32_t& status);
void GHDTUB(int32_t end, std::span<const int32_t, 2> target, bool& real, bool& closed, int32_t& status);
void GHDQIT(std::span<const int32_t, 2> zone, std::span<const int32_t, 2> a, int32_t a_ppoint,
            std::span<const int32_t, 2> b, int32_t b_ppoint, bool& real, int32_t& status);
void GHDQZN(std::span<int32_t, 2> zone, int32_t& status);
bool GHDTOL(std::span<const float, 3> a, std::span<const float, 3> b);
bool GHDVAL(std::span<const int32_t, 2> reference);

// ---- Attributes -----------------------------------------------------------------

bool GHDNAM(std::span<char> name, int32_t& length);
void GHDTOP(std::span<const int32_t, 2> element, int32_t list, int32_t& status);
enum class ModelMode { kItem, kLink };
void GHDGIA(std::span<const int32_t, 2> element, ModelMode mode, int32_t list, int32_t& status);
void GHDGLA(std::span<const int32_t, 2> element, ModelMode mode, int32_t list, int32_t& status);
void GHDGCA(std::span<const int32_t, 2> owner, int32_t ppoint, int32_t flow, int32_t list, int32_t& status);
void GHDFLW(std::span<const int32_t, 2> first, std::span<const int32_t, 2> second, int32_t first_ppoint,
            int32_t second_ppoint, int32_t rule, int32_t& flow, int32_t& status);

}  // namespace krv
