#pragma once
// The notifications of the change pipeline: after (or just before) a model
// change the running module is told through its plug of the notification's
// number, and the change goes into the user change list (db_user_changes.h)
// whether or not the module plugged a routine. SCDEL records before telling
// the module, which may then delete further data; the others record after.
// A module plugs a routine of the type given beside the notification; it gets
// the notification's arguments.
//
// Element references are two words, element types and attributes name codes.
// Implemented in change_notifications.cpp.
#include <cstdint>
#include <span>

namespace krv {

using ElementNoticeRoutine = void(std::span<const int32_t, 2> element, int32_t type);
using CopyNoticeRoutine = void(std::span<const int32_t, 2> element, int32_t type,
                               std::span<const int32_t, 2> source);
using GeometryNoticeRoutine = void(std::span<const int32_t, 2> element);
using AttributeNoticeRoutine = void(std::span<const int32_t, 2> element, int32_t type, int32_t attribute);
using ReferencePutNoticeRoutine = void(std::span<const int32_t, 2> element, int32_t type, int32_t attribute,
                                       std::span<const int32_t, 2> reference);
using ReferenceArrayPutNoticeRoutine = void(std::span<const int32_t, 2> element, int32_t type, int32_t attribute,
                                            std::span<const int32_t> references, int32_t count);
using IncludeNoticeRoutine = void(std::span<const int32_t, 2> element, int32_t type,
                                  std::span<const int32_t, 2> new_owner);
using IncludedNoticeRoutine = void(std::span<const int32_t, 2> element, int32_t type,
                                   std::span<const int32_t, 2> old_owner, int32_t old_position,
                                   int32_t old_owner_type);
// The module may change the text and its length; a length of 0 or less
// drops the line.
using ListingNoticeRoutine = void(int32_t attribute, std::span<char> text, int32_t& length);

// The plug numbers of the notifications.
inline constexpr int32_t kGeometryNoticePlug = 22;
inline constexpr int32_t kHierarchyCopiedPlug = 27;
inline constexpr int32_t kCreatedPlug = 29;
inline constexpr int32_t kListingLinePlug = 30;
inline constexpr int32_t kDeletedPlug = 31;
inline constexpr int32_t kHierarchyCopyPlug = 38;
inline constexpr int32_t kIncludePlug = 40;
inline constexpr int32_t kIncludedPlug = 41;
inline constexpr int32_t kMemberCopiedPlug = 44;
inline constexpr int32_t kMemberCreatedPlug = 45;
inline constexpr int32_t kCurrentElementPlug = 46;
inline constexpr int32_t kReferenceArrayPutPlug = 48;
inline constexpr int32_t kNamePutPlug = 49;
inline constexpr int32_t kPutPlug = 50;
inline constexpr int32_t kReferencePutPlug = 51;
inline constexpr int32_t kReorderPlug = 52;
inline constexpr int32_t kReorderedPlug = 53;

// The element's geometry changed.
void MPRCSS(std::span<const int32_t, 2> element);
// A whole hierarchy is about to be copied to the target (SCICOP), was copied
// from the source (SCACOP).
void SCICOP(std::span<const int32_t, 2> target, int32_t target_type);
void SCACOP(std::span<const int32_t, 2> target, int32_t target_type, std::span<const int32_t, 2> source);
// The element was created; recorded.
void SCCREA(std::span<const int32_t, 2> element, int32_t type);
// A line of a data listing is about to be written.
void SCDATL(int32_t attribute, std::span<char> text, int32_t& length);
// The element is being deleted; recorded first.
void SCDEL(std::span<const int32_t, 2> element, int32_t type);
// The element is about to leave its owner for the new one (SCINC1); it left
// the old owner, where it stood at old_position (SCINCR; recorded).
void SCINC1(std::span<const int32_t, 2> element, int32_t type, std::span<const int32_t, 2> new_owner);
void SCINCR(std::span<const int32_t, 2> element, int32_t type, std::span<const int32_t, 2> old_owner,
            int32_t old_position, int32_t old_owner_type);
// A member copy made from the source is complete (SCMCOP); a member copy was
// created (SCMCRE; recorded).
void SCMCOP(std::span<const int32_t, 2> member, int32_t type, std::span<const int32_t, 2> source);
void SCMCRE(std::span<const int32_t, 2> member, int32_t type);
// The element became the current element.
void SCMOVE(std::span<const int32_t, 2> element, int32_t type);
// Before a reference-array put (SCPTFA) and a reference put (SCPUTF).
void SCPTFA(std::span<const int32_t, 2> element, int32_t type, int32_t attribute,
            std::span<const int32_t> references, int32_t count);
void SCPUTF(std::span<const int32_t, 2> element, int32_t type, int32_t attribute,
            std::span<const int32_t, 2> reference);
// After a name put (SCPTNA) and after any other successful put (SCPUT);
// recorded as a change of the name, of the attribute.
void SCPTNA(std::span<const int32_t, 2> element, int32_t type);
void SCPUT(std::span<const int32_t, 2> element, int32_t type, int32_t attribute);
// Before the element moves in its owner's list (SCREO1); after (SCREOR;
// recorded).
void SCREO1(std::span<const int32_t, 2> element, int32_t type);
void SCREOR(std::span<const int32_t, 2> element, int32_t type);

}  // namespace krv
