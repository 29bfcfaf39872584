#pragma once
// The schematic reference database read as a comparison graph (kind 1520):
// opening it indexes the comparable items and links of its object folder
// and lists the named ones; objects are built when asked for, identified by
// their element's reference. Excluded items are transparent: a line through
// one goes on to the next comparable element, and the links on the way are
// merged into one chain, kept in the driver's chain area and the kernel's
// lookup table (the closure cache) until the next open.
// Implemented in gh_reference/.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "system/text/name_codes.h"

namespace krv {

using ReferenceId = std::array<int32_t, 2>;

// The kinds (element types) of the reference database's elements.
namespace reference_kind {
inline constexpr int32_t kObjectFolder = name_code("SCOBJF");
inline constexpr int32_t kSheetFolder = name_code("SCSHTF");
inline constexpr int32_t kDescription = name_code("SCDESC");
inline constexpr int32_t kItem = name_code("SCITEM");
inline constexpr int32_t kLink = name_code("SCLINK");
inline constexpr int32_t kConnection = name_code("SCCONN");
inline constexpr int32_t kPipeline = name_code("SCPIPE");
inline constexpr int32_t kSheet = name_code("SCSHEE");
inline constexpr int32_t kAttributeRecord = name_code("SCATTR");
}  // namespace reference_kind

namespace reference_status {
inline constexpr int32_t kEmptyDatabase = 2;
inline constexpr int32_t kDatabase = 6;
inline constexpr int32_t kNotInIndex = 1;
inline constexpr int32_t kNeitherItemNorLink = 205;
inline constexpr int32_t kUnreachable = 214;
}  // namespace reference_status

// The current element's user attributes: its attribute records' words, in
// member order, at most 20 of each, unpacked into a new list (an empty list
// when it has none). Status 2 when no scratch element can be made, 6 on a
// database error, else that of ALUNPK or ALCREA.
void GHRGAL(int32_t& list, int32_t& status);

// Opens the reference graph of the database. Status 2 for an empty database
// (or no memory), 6 on a database error, 205 for an object-folder member
// that is neither item nor link; graph 0 on any failure.
void GHPIDO(int32_t database, int32_t& graph, int32_t& status);

// The eight driver slots.
void GHRFRE(int32_t& zero, std::span<int32_t> record, int32_t& zero_too);
void GHRFLB(std::span<char> label, int32_t& length, std::span<int32_t> record);
void GHRINF(int32_t& zero, std::span<int32_t> record, int32_t& zero_too);
void GHRNTH(std::span<char> label, int32_t& length, std::span<int32_t> record);
void GHRSTM(int32_t& zero, std::span<int32_t> record, int32_t& zero_too);
void GHRGTM(int32_t& zero, std::span<int32_t> record, int32_t& zero_too);
void GHRCAM(int32_t& zero, std::span<int32_t> record, int32_t& zero_too);
void GHROBJ(int32_t& zero, std::span<int32_t> record, int32_t& zero_too);
// A valid reference-graph state record.
bool GHRFCK(int32_t handle);

// Whether the element takes part in the comparison: items unless excluded,
// links unless excluded or running into an excluded dead-end item while not
// real. Status 214 when it cannot be reached, 205 for any other kind, 6 on a
// database error. The current element is kept.
void GHRSIG(std::span<const int32_t, 2> element, bool& comparable, int32_t& status);
// Whether the element is excluded by the exclusion list of the side (true:
// the reference side, false: the model side). The current element is kept.
bool EXCLIS(bool reference_side, std::span<const int32_t, 2> element, int32_t& status);

// The links merged with the link: 1 and the link itself when it is in no
// chain. Status 4 when n is out of range or the cache holds no chain for it.
void GHRQNL(std::span<const int32_t, 2> link, int32_t& count, int32_t& status);
void GHRQLN(std::span<const int32_t, 2> link, int32_t n, std::span<int32_t, 2> merged, int32_t& status);

// The chain area and the closure cache: started anew (status 4 when either
// fails), deleted (status 4 when there is none), and the area's number.
void GHRMIN(int32_t& status);
void GHRMTE(int32_t& status);
int32_t GHRMLA();

// Builders of objects of the current element: item, link, connector.
void GHRMKI(int32_t graph, std::span<const int32_t, 2> element, int32_t& object, int32_t& status);
void GHRMKL(int32_t graph, std::span<const int32_t, 2> element, int32_t& object, int32_t& status);
void GHRMKC(int32_t graph, std::span<const int32_t, 2> element, int32_t& object, int32_t& status);

// The far side of a connection, seen past excluded items: a link, a
// connection joined directly, or null.
void GHRCCL(std::span<const int32_t, 2> connection, std::span<int32_t, 2> far, int32_t& status);
// The link's ends: its chain's start and end when it is merged, else its own.
void GHRLIO(std::span<const int32_t, 2> link, std::span<int32_t, 2> in, std::span<int32_t, 2> out,
            int32_t& status);
bool GHRLIR(std::span<const int32_t, 2> link);
// The link's "LINKISREAL", "LKLN" and "PSIZE" values, blank-padded, with
// their lengths (0 for none).
using LinkText = std::array<char, 120>;
void GHRSLA(std::span<const int32_t, 2> link, LinkText& real, int32_t& real_length, LinkText& line,
            int32_t& line_length, LinkText& size, int32_t& size_length);
// Writes the three merge-warning lines when the links differ.
void GHRCLA(std::span<const int32_t, 2> a, std::span<const int32_t, 2> b, std::span<const int32_t, 2> item,
            int32_t& status);
// Writes the element's name, or "=" its two words joined by "/".
void GHRIOF(std::span<const int32_t, 2> element);

// The attribute-list stores of the builders, each on the current element:
// a text attribute under the key (left out when empty), a referenced
// element's name (label mode: as the list's label), the element's own
// reference as MORB and CON, and the names of its sheet members.
void GHRCAT(int32_t list, int32_t name_set, std::string_view key, int32_t attribute, int32_t& status);
enum class ReferenceNameMode { kLabel, kAttribute };
void GHRNMA(std::span<const int32_t, 2> reference, int32_t list, ReferenceNameMode mode, std::string_view key,
            int32_t& status);
void GHRMRB(std::span<const int32_t, 2> element, int32_t list, int32_t& status);
void GHRSHE(int32_t list, int32_t& status);

}  // namespace krv
