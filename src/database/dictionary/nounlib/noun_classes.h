#pragma once
// Yes/no questions about element types: the class numbers that the
// dictionary keeps for each type, the point, primitive and top-of-list tests,
// and the swap of a negative primitive for its positive pair. A type the
// dictionary cannot answer for is in no class.
// Implemented in noun_classes.cpp.
#include <cstdint>
#include <optional>
#include <span>

namespace krv {

// The type's class number (above 0: in the class), 0 when the dictionary
// gives none.
int32_t IPCOMP(int32_t type);  // piping components
int32_t IHCOMP(int32_t type);  // hanger components
int32_t IECOMP(int32_t type);  // equipment components
int32_t INCOMP(int32_t type);  // negative primitives
int32_t IFCOMP(int32_t type);
int32_t IPFCOM(int32_t type);
int32_t ICCOMP(int32_t type);
int32_t IGMCOM(int32_t type);
int32_t INGCOM(int32_t type);
int32_t IPLCOM(int32_t type);
int32_t IG2COM(int32_t type);
int32_t IFICOM(int32_t type);
int32_t IJOCOM(int32_t type);
int32_t IPRCOM(int32_t type);
int32_t ICOCOM(int32_t type);
int32_t IPTCOM(int32_t type);
int32_t IPSKEY(int32_t type);

// Tests alone switch off the owners' types kept between changes of the
// databases, to run one update both ways.
void set_owner_type_memos(bool on);
// Keeps the hard type of an owner that a climb has just read, for the owner
// questions asked before the databases next change; nothing is kept while
// the owners' types are not.
void note_owner_type(std::span<const int32_t, 2> owner, int32_t hard_type);
// The hard type that going to the element would read, 0 when it cannot be
// reached, from the owners' types kept; null while they are not kept or a
// trace shows every read, for the callers to go there themselves.
std::optional<int32_t> kept_hard_type_of(std::span<const int32_t, 2> element);
// Whether the owners' types are kept now.
bool owner_types_kept();

// The type's point flag.
bool LPOINT(int32_t type);
// A primitive: the type's primitive flag; or, the world excepted, when the
// current element's owner is a template, any type but the template's data
// sets, ports and links.
bool LPRMTV(int32_t type);
// The top of a list: the type's top-level flag, except below a template;
// a drawing, plane or volume primitive under a site or zone also counts.
bool LISTOP(int32_t type);
// Whether an element of the type may hold, at some level below it, an
// element that heads its list: false only for a primitive whose member lists
// the dictionary allows (all levels down) hold no type that can head a list,
// so that a walk below an element need not go into it. Kept while the
// databases and the dictionary stand still; true when the lists cannot be
// made.
bool may_hold_list_tops(int32_t type);
// LISTOP's answer for every element of the type whose owner is of one of the
// owner types (or has none): none when it hangs on which of them owns it.
std::optional<bool> list_top_of_type(int32_t type, std::span<const int32_t> owner_types);

// A negative primitive becomes its positive counterpart; any other type is
// left as it is.
void CONHOL(int32_t& type);

// The version of this library: "zedav1a", blank-padded to the text's size;
// length 7.
void NLVERS(std::span<char> text, int32_t& length);

}  // namespace krv
