#pragma once
// The claim questions of the routine layer: in a database that several users
// or extracts write (multiwrite or controlled), a primary element and the
// members that share its claim may be changed only by the holder of its
// claim. Elements are two reference words; lists are memory-area reference
// lists of three words an entry; texts are byte fields. Kernel errors met
// while reading claim tables or names are cleared and count as a missing
// entry. None of the routines moves the current element.
// Implemented in claim/.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// Statuses of the claim routines.
inline constexpr int32_t kClaimNotWritable = 20;    // the database is not open for writing
inline constexpr int32_t kClaimNotPrimary = 223;    // the element's type is not primary
inline constexpr int32_t kClaimLinkFailed = 607;    // the link command failed
inline constexpr int32_t kClaimsNotUsed = 608;      // the database takes no claims
inline constexpr int32_t kClaimLinkMissing = 609;   // the link program cannot be found
inline constexpr int32_t kClaimKernelRefused = 621; // the kernel refused a claim (integer insert 1)

// The current element, through its primary owner, is claimed by this user or
// extract. In a controlled database (access 0) an unnamed primary element
// answers default_answer.
bool CLMTES(bool default_answer);
// CLMTES for the element and every primary element of its hierarchy.
bool CLMTSH(std::span<const int32_t, 2> element);
// The element may be claimed here: no other holder up the chain of parent
// extracts.
bool CLMPOS(std::span<const int32_t, 2> element);
// CLMPOS for the element and every primary element of its hierarchy not
// claimed here.
bool CLMPSH(std::span<const int32_t, 2> element);
// The claim of the element's primary element may be released: it is claimed
// here and nothing of it changed since its claimed session.
bool UNCLPS(std::span<const int32_t, 2> element);
// UNCLPS for the element and every claimed primary element of its hierarchy.
bool UNCLPH(std::span<const int32_t, 2> element);
// The primary element at or above the current element; status 1 when there
// is none.
void PRMOWN(std::span<int32_t, 2> element, int32_t& status);
// Who holds the element's claim: the user slot and the extract number (0
// for both when nobody).
void CLUSER(std::span<const int32_t, 2> element, int32_t& slot, int32_t& extract);
// The claimer text of a holder of database dbno (a user's name, "Extract "
// and an extract's name, or "This Extract"), at most 50 characters, into the
// field; length is its number of characters.
void CLQUSR(int32_t dbno, int32_t holder, std::span<char> text, int32_t& length);
// Writes the elements of the list whose types are listed with claims (every
// element while trace flag 8 is set), each on a line of the query buffer,
// with a blank and its claimer when show is true; "none" for an empty list.
void CLQOUT(int32_t list, int32_t count, bool show);
// The element is claimed to the current extract (flag false), or claimed
// there at all (flag true).
bool EXCLTF(std::span<const int32_t, 2> element, bool flag);
// The element changed in the current extract since its base: its claimable
// attributes (flag true) or anything of it; EXPMOD also for its members that
// are not primary.
bool EXMOD(bool flag, std::span<const int32_t, 2> element, int32_t& status);
bool EXPMOD(bool flag, std::span<const int32_t, 2> element, int32_t& status);
// The extract claim of a primary element may be dropped (nothing claimable
// changed) or released (nothing changed); status 223 when it is not primary.
bool OKDROP(std::span<const int32_t, 2> element, int32_t& status);
bool OKRLEX(std::span<const int32_t, 2> element, int32_t& status);
// The elements of the hierarchy whose extract claim may be dropped or
// released, appended to the reference list (made when list is 0).
void OKDRPH(std::span<const int32_t, 2> element, int32_t& list, int32_t& count, int32_t& status);
void OKRLEH(std::span<const int32_t, 2> element, int32_t& list, int32_t& count, int32_t& status);
// The primary elements of the current element's hierarchy by claim state:
// state 1 claimed only, 2 unclaimed only, any other both; by the extract's
// claim table (CLMQEX) or the session's (CLMQUS).
void CLMQEX(int32_t state, int32_t& list, int32_t& count, int32_t& status);
void CLMQUS(int32_t state, int32_t& list, int32_t& count, int32_t& status);
// The claim tied to naming the current element in a controlled database
// (the new name, its length), and its release when the name goes.
void CLMNAM(std::string_view name, int32_t length, int32_t& status);
void UNCNAM(int32_t& status);
// Reserves and releases the element under its name in the document-management
// tool by running its link command.
void CLMEDM(std::span<const int32_t, 2> element, std::string_view name, int32_t length, int32_t& status);
void UNCLED(std::span<const int32_t, 2> element, std::string_view name, int32_t length, int32_t& status);
// Writes a claim line to the log file: the category (length characters),
// the element's name or reference, its database and, when non-zero, the
// extra value.
void CLMLOG(std::span<const int32_t, 2> element, std::string_view category, int32_t length, int32_t extra);
// Releases the reservations of the listed elements that were claimed by name.
void UNCLEA(int32_t list, int32_t count);
// The common start of the link command: the program found on the search
// path, the application, the user and the database, each a single argument;
// position is the next free column. Status 609 (position 0) when the program
// cannot be found.
void EDMLNK(std::span<char> text, int32_t& position, int32_t& status);

// The claim log lines, written when the log category "CLAIM" is on: the
// title with the element (or with the database and a count) and the outcome
// of the kernel operation whose error code is given. The kernel's pending
// error is kept through them.
void CLMLGE(std::string_view title, std::span<const int32_t, 2> element, int32_t dbno, int32_t kernel_error);
void CLMLGS(std::string_view title, int32_t dbno, int32_t count, int32_t kernel_error);

}  // namespace krv
