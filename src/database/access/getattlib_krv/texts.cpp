// The texts of modelling elements: texts of p-lines, of catalogue members and
// up the catalogue's owners, the end by which a neighbour holds the element,
// catalogue texts in the element's context, rule and expression sources,
// keyed-property texts and the texts of the routines the rows delegate to.
#include <algorithm>
#include <array>
#include <string>

#include "database/access/connected_elements.h"
#include "database/access/getattlib/database_readers.h"
#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib/getter_checks.h"
#include "database/access/getattlib/rule_source_texts.h"
#include "database/access/getattlib_krv/modelling_family.h"
#include "database/access/getattlib_krv/reference_names.h"
#include "database/access/getattlib_krv/text_rows.h"
#include "database/access/intersection_lists.h"
#include "database/access/keyed_properties.h"
#include "database/access/krvgetattlib/element_roles.h"
#include "database/access/pline_values.h"
#include "database/access/ppoint_getters.h"
#include "database/access/routing_rules.h"
#include "database/access/spool_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/element_history.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/section_frames.h"
#include "model/catalogue/catalogue_access.h"
#include "model/catalogue/catalogue_queries.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"
#include "system/text/name_codes.h"

namespace krv::modelling_texts {
namespace {

constexpr int32_t kPlineText = name_code("PLDE");
constexpr int32_t kMemberText = name_code("PPDE");
// The position of a code in this array selects the reference at the same position in
// kEndReferences, so both must keep one order: TEND is at 1 and reads TREF.
constexpr std::array<int32_t, 3> kEndCodes{name_code("HEND"), name_code("TEND"), name_code("CEND")};
constexpr std::array<int32_t, 3> kEndReferences{name_code("HREF"), name_code("TREF"), name_code("CREF")};
constexpr int32_t kPropertyText = name_code("PRDE");
constexpr int32_t kPortName = name_code("PONA");
constexpr int32_t kChainText = name_code("CCLA");
constexpr int32_t kChainTextAt = name_code("CCEN");
constexpr int32_t kRuleText = name_code("GTXT");
// Position carries two choices. The first three codes use the first selection and the last three
// the second, while the position modulo 3 picks the text. IDST at 4 therefore means the second
// selection and text 1, DTXS. Reordering the array changes both.
constexpr std::array<int32_t, 6> kSpecTexts{name_code("TDRT"), name_code("TDST"), name_code("TDTT"),
                                            name_code("IDRT"), name_code("IDST"), name_code("IDTT")};
// Laid out like kSpecTexts, so spec_text can decode either array with the same arithmetic; the
// texts come from kMaterialTexts instead.
constexpr std::array<int32_t, 6> kSpecMaterialTexts{name_code("TMXT"), name_code("TMYT"), name_code("TMZT"),
                                                    name_code("IMXT"), name_code("IMYT"), name_code("IMZT")};
// Here the position is used directly as the index into kDetailTexts, as the catalogue component
// involves no selection: TTEX at 2 reads DTXT.
constexpr std::array<int32_t, 3> kComponentTexts{name_code("RTEX"), name_code("STEX"), name_code("TTEX")};
constexpr std::array<int32_t, 3> kComponentMaterialTexts{name_code("XTEX"), name_code("YTEX"), name_code("ZTEX")};
constexpr int32_t kBoltingText = name_code("BTEX");
constexpr int32_t kLineName = name_code("LNAME");
constexpr int32_t kLineSetNames = name_code("LNLST");
constexpr int32_t kSpoolName = name_code("SPLN");
constexpr int32_t kRouterText = name_code("RLIN");
constexpr int32_t kRoutingRuleText = name_code("RLSE");
constexpr int32_t kConnectionMessage = name_code("CKMESS");
constexpr int32_t kExpressionText = name_code("EXPTXT");
constexpr int32_t kNameTableText = name_code("NTEXT");
constexpr int32_t kCompositeText = name_code("CTXT");
constexpr int32_t kTubeShopText = name_code("TUSHOP");

// What the rows read: the text of a p-line, a member and a level; the
// number of members and levels; the catalogue component; the two kinds of
// catalogue reference with their three texts each; the two selections of
// the specification component; the types that are their own context.
constexpr int32_t kDescription = name_code("DESC");
constexpr int32_t kShop = name_code("SHOP");
// Read on the members below the component by member_text and on the owners above it by chain_text.
constexpr int32_t kTextLevelNumber = name_code("NUMB");
constexpr int32_t kComponentKind = name_code("CATR");
constexpr int32_t kDetailKind = reference_names::kFirstKind;
constexpr int32_t kMaterialKind = reference_names::kSecondKind;
constexpr std::array<int32_t, 3> kDetailTexts{name_code("DTXR"), name_code("DTXS"), name_code("DTXT")};
constexpr std::array<int32_t, 3> kMaterialTexts{name_code("MTXX"), name_code("MTXY"), name_code("MTXZ")};
constexpr int32_t kFirstSelection = reference_names::kFirstSelector;
constexpr int32_t kSecondSelection = reference_names::kSecondSelector;
constexpr int32_t kDetailContextType = name_code("SDTE");
constexpr int32_t kMaterialContextType = name_code("SMTE");
// The ends a neighbour names the element by.
constexpr int32_t kHeadReference = name_code("HREF");
constexpr int32_t kTailReference = name_code("TREF");
constexpr int32_t kStartReference = name_code("JOIS");
constexpr int32_t kEndReference = name_code("JOIE");
constexpr int32_t kTextNumberUnread = 150;
// Bounds the climb in chain_text, so that the loop ends even if neither a match nor a failed read
// stops it.
constexpr int32_t kMostLevels = 1000;
constexpr int32_t kCodeRoom = 1000;

// Gives the position of the first match, or -1 when the code is absent. Callers test for >= 0
// because position 0 is a valid hit.
template <std::size_t N>
int which_of(const std::array<int32_t, N>& codes, int32_t code) {
    for (std::size_t i = 0; i < N; ++i)
        if (codes[i] == code) return static_cast<int>(i);
    return -1;
}

// The length is left as it was; KRVPTX sets it to zero for any request that ends with a status
// other than 0.
void fail(TextRequest& request, int32_t status) {
    request.found = false;
    request.status = status;
}

// A routine's text of one character a word, as it came.
template <typename Read>
void delegated(TextRequest& request, Read read) {
    // The callable writes straight into the request's text and reports through these two locals.
    // Its length is clamped to the room there is, so a routine that reports more characters than
    // fit cannot make the caller read past the span. On failure the length becomes 0 and the
    // status is passed on unchanged.
    int32_t length = 0;
    int32_t status = 0;
    read(request.text, length, status);
    request.length = status == 0 ? std::clamp(length, 0, static_cast<int32_t>(request.text.size())) : 0;
    if (status != 0) fail(request, status);
}

bool same(std::span<const int32_t, 2> a, std::span<const int32_t, 2> b) { return a[0] == b[0] && a[1] == b[1]; }

// The text attribute of the current element; false when it cannot be read.
bool read_description(std::array<int32_t, kGetterTextRoom>& words, int32_t& length) {
    // The length goes in as the room available and comes back as the number of words read, so it
    // has to be set before the call.
    length = kGetterTextRoom;
    DGETA(kDescription, words, length);
    // The outcome is taken before the error is cleared. Left standing, the error would be seen by
    // the next db_last_error test, which would blame a later call for it.
    const bool read = db_last_error() == 0;
    db_clear_error();
    return read;
}

// Narrows one character a word to bytes for answer_text. A negative length gives an empty text,
// and one above the room is cut to it.
void words_answer(TextRequest& request, const std::array<int32_t, kGetterTextRoom>& words, int32_t length) {
    std::string text;
    for (int32_t i = 0; i < std::clamp(length, 0, kGetterTextRoom); ++i)
        text.push_back(static_cast<char>(words[static_cast<std::size_t>(i)]));
    answer_text(request, text);
}

void pline_text(TextRequest& request) {
    std::array<int32_t, 2> pline{};
    std::array<int32_t, 2> set{};
    int32_t status = 0;
    PIPLID(request.qualifier, pline, set, status);
    db_clear_error();
    // The p-line's own texts are not read here yet: found, it has no answer.
    fail(request, status != 0 ? getter_status::no_pline : getter_status::not_reached);
}

// On success the catalogue component is the current element, which is where member_text and
// chain_text start from. On failure the request already holds its status, so the caller just
// returns.
bool go_to_component(TextRequest& request) {
    std::array<int32_t, 2> component{};
    int32_t status = 0;
    GATCAT(request.element, request.type, kComponentKind, component, status);
    // The move is made only with a component in hand, and the error state is consulted only after
    // that move.
    if (status == 0) DGOTO(component);
    if (status == 0 && db_last_error() == 0) return true;
    db_clear_error();
    fail(request, getter_status::not_reached);
    return false;
}

// Walks the component's members in order until one holds the number asked for. With members
// numbered 10, 20 and 30 and qualifier 20, the second one's text is the answer and the third is
// not visited.
void member_text(TextRequest& request) {
    if (!go_to_component(request)) return;
    bool down = move_down(kDbDirectionFromStart, 1);
    // The visit count bounds the walk in addition to the end of the members.
    for (int32_t visited = 0; down && visited < kGetterIntegerRoom; ++visited) {
        int32_t number = 0;
        // A member whose number cannot be read is passed over like one with another number; it
        // does not end the search.
        if (read_integer(kTextLevelNumber, number) && number == request.qualifier) {
            std::array<int32_t, kGetterTextRoom> words{};
            int32_t length = 0;
            // The right member without a readable text answers "not found" with the status still
            // 0, which keeps it apart from a number that no visited member has.
            if (!read_description(words, length)) {
                request.found = false;
                return;
            }
            words_answer(request, words, length);
            return;
        }
        DFIND(kDbDirectionForward, 1);
        down = db_last_error() == 0;
        db_clear_error();
    }
    // Also reached when the component has no members, since the loop is then not entered.
    fail(request, getter_status::no_member_of_number);
}

// The text read at the level just below the owner whose number matches: the
// attribute's own code (row 6) or the qualifier (row 8).
void chain_text(TextRequest& request, bool by_qualifier) {
    // Starts at the component and moves up one owner a turn. Suppose the component's text is A,
    // its owner has number 3 and text B, and the next owner has number 7. Wanting 3 answers A, and
    // wanting 7 answers B.
    if (!go_to_component(request)) return;
    const int32_t wanted = by_qualifier ? request.qualifier : request.attribute;
    const int32_t unread = by_qualifier ? getter_status::chain_ends : getter_status::no_value;
    for (int32_t level = 0; level < kMostLevels; ++level) {
        std::array<int32_t, kGetterTextRoom> words{};
        int32_t length = 0;
        // The text must be read before the climb, because afterwards the current element is the
        // owner whose number is tested. A level without a readable text ends the search with the
        // status chosen above.
        if (!read_description(words, length)) break;
        int32_t climbed = 0;
        CRETUR(climbed);
        int32_t number = 0;
        // The number is read only after a successful climb; otherwise the current element would
        // not be the owner it is meant to describe.
        if (climbed == 0) DGETI(kTextLevelNumber, number);
        if (climbed != 0 || db_last_error() != 0) {
            // Kept in a local because the clearing that follows would lose it, and the message
            // needs it as its argument.
            const int32_t error = db_last_error();
            db_clear_error();
            MRSINT(1, error);
            fail(request, kTextNumberUnread);
            return;
        }
        if (number == wanted) {
            words_answer(request, words, length);
            return;
        }
    }
    // Only the row that searches by qualifier puts the wanted number into the message.
    if (by_qualifier) MRSHSH(2, request.qualifier);
    fail(request, unread);
}

// Follows the element's own end reference to the neighbour, then asks which of the neighbour's two
// ends refers back to the element. An unreadable reference and a neighbour that cannot be reached
// give different statuses.
void end_text(TextRequest& request, int which) {
    std::array<int32_t, 2> neighbour{};
    if (!read_reference(kEndReferences[static_cast<std::size_t>(which)], neighbour)) {
        fail(request, getter_status::not_answered);
        return;
    }
    if (!go_to_reference(neighbour)) {
        fail(request, getter_status::no_value);
        return;
    }
    const int32_t type = current_element_type();
    std::array<int32_t, 2> first{};
    std::array<int32_t, 2> second{};
    // Stays empty when the neighbour is of another type or neither of its ends names the element.
    // That empty text is then answered, not reported as a failure.
    std::string_view answer;
    if (type == kElementRoles.branch || type == kElementRoles.hanger) {
        // The head is tested first, so a neighbour that names the element at both ends answers
        // HEAD.
        if (read_reference(kHeadReference, first) && same(first, request.element)) {
            answer = "HEAD";
        } else if (read_reference(kTailReference, second) && same(second, request.element)) {
            answer = "TAIL";
        }
    } else if (type == kElementRoles.start_end_1) {
        // The same rule for this type: START wins when both ends name the element.
        if (read_reference(kStartReference, first) && same(first, request.element)) {
            answer = "START";
        } else if (read_reference(kEndReference, second) && same(second, request.element)) {
            answer = "END";
        }
    }
    answer_text(request, answer);
}

void property_text(TextRequest& request) {
    int32_t status = 0;
    // Tried first; only if it fails is the property looked for through GATDDT with kind 4, which
    // needs an explicit move to the element it finds.
    GATDTS(request.element, request.type, request.qualifier, status);
    db_clear_error();
    if (status != 0) {
        std::array<int32_t, 2> context{};
        std::array<int32_t, 2> property{};
        GATDDT(4, request.qualifier, request.element, context, property, status);
        if (status != 0 || !go_to_reference(property)) {
            db_clear_error();
            fail(request, getter_status::no_value);
            return;
        }
    }
    bool found = false;
    // No element is passed: the text is read from whichever element is current, so the property
    // must have been reached before this call.
    GATRTX(kDescription, request.text, request.length, found, status);
    if (status != 0 || !found) request.length = 0;
    if (status != 0) fail(request, status);
    // A property without a text is "not found" with status 0, while a failed read above carries
    // its own status.
    if (status == 0 && !found) request.found = false;
}

void port_name(TextRequest& request) {
    // PORT fills in all of a port's values at once. Apart from the text, its length and the
    // status, these locals just receive results that are dropped.
    int32_t number = 0;
    std::array<int32_t, 2> element{};
    std::array<float, 3> position{};
    std::array<float, 3> direction{};
    float bore = 0.0F;
    int32_t connection = 0;
    std::array<float, 9> orientation{};
    delegated(request, [&](std::span<int32_t> text, int32_t& length, int32_t& status) {
        PORT(request.qualifier, number, element, text, length, position, direction, bore, connection, orientation,
             status);
    });
}

// A catalogue text of the specification component's or the catalogue
// component's reference of the kind, in the element's context.
void catalogue_text(TextRequest& request, std::span<const int32_t, 2> holder, int32_t kind, int32_t text_attribute,
                    bool through_reference) {
    // Begins as the holder itself, so without the extra step through GATCRF the text is read from
    // the holder directly.
    std::array<int32_t, 2> reference{holder[0], holder[1]};
    int32_t status = 0;
    if (through_reference) GATCRF(holder, kind, reference, status);
    if (status == 0) {
        int32_t length = static_cast<int32_t>(request.text.size());
        G1TCTX(request.type, reference, text_attribute, request.text, length, status);
        request.length = status == 0 ? std::clamp(length, 0, static_cast<int32_t>(request.text.size())) : 0;
    }
    if (status != 0) fail(request, status);
}

void spec_text(TextRequest& request, int which, bool material) {
    std::array<int32_t, 2> component{};
    int32_t status = 0;
    // For IDTT, at position 5, this asks for the second selection, and 5 % 3 = 2 then picks DTXT.
    // The component found is a holder whose reference of the wanted kind is still to be followed,
    // hence the final true.
    G1TSPE(request.element, request.type, which < 3 ? kFirstSelection : kSecondSelection, component, status);
    if (status != 0) {
        fail(request, status);
        return;
    }
    const auto& texts = material ? kMaterialTexts : kDetailTexts;
    catalogue_text(request, component, material ? kMaterialKind : kDetailKind,
                   texts[static_cast<std::size_t>(which % 3)], true);
}

void component_text(TextRequest& request, int which, bool material) {
    // Preset to the element itself, which stands when the element is already of the context type;
    // for other types GATCAT replaces it.
    std::array<int32_t, 2> component{request.element[0], request.element[1]};
    int32_t status = 0;
    if (request.type != (material ? kMaterialContextType : kDetailContextType))
        GATCAT(request.element, request.type, material ? kMaterialKind : kDetailKind, component, status);
    if (status != 0) {
        fail(request, status);
        return;
    }
    const auto& texts = material ? kMaterialTexts : kDetailTexts;
    // The kind is passed as 0 because it is not used when no reference is followed.
    catalogue_text(request, component, 0, texts[static_cast<std::size_t>(which)], false);
}

// Message n (0 meaning 1) of the element's connection check; nothing beyond
// the last. The scratch element goes whatever happens.
void connection_message(TextRequest& request) {
    // An element number of 0 means there is no scratch element to collect messages in; the check
    // is then skipped and the answer is empty.
    const ScratchElement messages(0, 0);
    const std::array<int32_t, 2> handle{messages.element(), 0};
    int32_t errors = 0;
    int32_t status = 0;
    if (messages.element() != 0) CKCONN(request.element, false, false, false, handle, errors, status);
    const int32_t n = request.qualifier == 0 ? 1 : request.qualifier;
    // The tests run left to right, so the stored messages are counted only when the element
    // exists. The smaller of the two counts is the limit: with 3 errors but 2 stored messages,
    // qualifier 3 answers an empty text.
    if (messages.element() == 0 || status != 0 || n < 1 || n > std::min(errors, HQLNSA(messages.element()))) {
        answer_text(request, "");
        return;
    }
    std::array<char, kGetterTextRoom> field{};
    int32_t characters = 0;
    // The character count is clamped to the field before the view is made, so the view cannot
    // extend past the array.
    HGETS1(messages.element(), n, field, characters);
    answer_text(request, std::string_view(field.data(), static_cast<std::size_t>(std::clamp(characters, 0,
                                                                                             kGetterTextRoom))));
}

// The source of the expression the attribute holds, else of its rule.
void expression_text(TextRequest& request) {
    std::array<int32_t, kCodeRoom> code{};
    int32_t words = kCodeRoom;
    // The attribute's own code is tried first and its negated code, which holds the rule, second.
    DGETIA(request.attribute, code, words);
    bool read = db_last_error() == 0;
    db_clear_error();
    if (!read || words <= 0) {
        // Remembers whether the attribute itself could be read. If its rule cannot be, a readable
        // but empty attribute answers an empty text, while an unreadable one fails with
        // not_answered.
        const bool first_read = read;
        // The room has to be set again because the first read overwrote it with its own count.
        words = kCodeRoom;
        DGETIA(-request.attribute, code, words);
        read = db_last_error() == 0;
        db_clear_error();
        if (!read) {
            if (first_read) {
                answer_text(request, "");
            } else {
                fail(request, getter_status::not_answered);
            }
            return;
        }
    }
    if (words <= 0) {
        answer_text(request, "");
        return;
    }
    // The count is limited to the array's size, since a reported length above the room would make
    // the span reach beyond the code.
    const int32_t status = expression_source_text(
        std::span<const int32_t>(code).first(static_cast<std::size_t>(std::min(words, kCodeRoom))), request.text,
        request.length);
    if (status != 0) fail(request, status);
}

void name_table_text(TextRequest& request) {
    std::array<char, kGetterTextRoom> field{};
    int32_t characters = 0;
    // An attribute that cannot be read answers an empty text here, unlike expression_text, which
    // can fail with not_answered.
    DGTNTS(request.attribute, field, characters);
    const bool read = db_last_error() == 0;
    db_clear_error();
    answer_text(request, read ? std::string_view(field.data(), static_cast<std::size_t>(
                                                                    std::clamp(characters, 0, kGetterTextRoom)))
                              : std::string_view{});
}

// A tube is fabricated with the component it leaves, so it answers that
// component's stored shop flag, as the text the spool getters compare.
void tube_shop(TextRequest& request) {
    // GATRLG takes no element and reads the current one, so the move has to come first.
    if (!go_to_reference(request.element)) {
        fail(request, getter_status::bad_element);
        return;
    }
    std::array<int32_t, 1> shop{};
    int32_t count = 0;
    bool found = false;
    int32_t status = 0;
    GATRLG(kShop, shop, count, found, status);
    // A missing flag takes the routine's own status if it gave one, else no_value, so the request
    // does not end with status 0.
    if (!found || count < 1) {
        fail(request, status != 0 ? status : getter_status::no_value);
        return;
    }
    answer_text(request, shop[0] != 0 ? "TRUE" : "FALSE");
}

// Tests the codes in turn and runs the first row that matches. False means only that no row knows
// the code; a row that fails still returns true with its failure in the request. The expression
// rows do their work inside their own condition, which is why that branch is empty.
bool answer(TextRequest& request) {
    const int32_t a = request.attribute;
    int which = -1;
    if (a == kPlineText) {
        pline_text(request);
    } else if (a == kMemberText) {
        member_text(request);
    } else if ((which = which_of(kEndCodes, a)) >= 0) {
        end_text(request, which);
    } else if (a == kPropertyText) {
        property_text(request);
    } else if (a == kPortName) {
        port_name(request);
    } else if (a == kChainText || a == kChainTextAt) {
        chain_text(request, a == kChainTextAt);
    } else if (a == kRuleText) {
        // This helper writes the text, length and found flag into the request itself, so nothing
        // is copied afterwards.
        request.status = rule_source_or_stored_text(a, request.text, request.length, request.found);
    } else if (expression_rows(request)) {
    } else if ((which = which_of(kSpecTexts, a)) >= 0) {
        spec_text(request, which, false);
    } else if ((which = which_of(kSpecMaterialTexts, a)) >= 0) {
        spec_text(request, which, true);
    } else if ((which = which_of(kComponentTexts, a)) >= 0) {
        component_text(request, which, false);
    } else if ((which = which_of(kComponentMaterialTexts, a)) >= 0) {
        component_text(request, which, true);
    } else if (a == kBoltingText) {
        delegated(request, [&](std::span<int32_t> t, int32_t& n, int32_t& s) { BGTBJN(request.qualifier, t, n, s); });
    } else if (a == kLineName || a == kLineSetNames) {
        delegated(request, [&](std::span<int32_t> t, int32_t& n, int32_t& s) {
            if (a == kLineName) {
                GATLNM(request.element, request.type, t, n, s);
            } else {
                GATLNS(request.element, request.type, t, n, s);
            }
            // A failure to find a line name becomes an empty text: the length is dropped and the
            // status cleared before delegated looks at them, so it treats the call as a success.
            if (s != 0) n = 0;
            s = 0;
        });
    } else if (a == kSpoolName) {
        delegated(request, [&](std::span<int32_t> t, int32_t& n, int32_t& s) {
            GATSPN(request.element, request.type, t, n, s);
        });
    } else if (a == kTubeShopText) {
        tube_shop(request);
    } else if (a == kRouterText) {
        delegated(request, [&](std::span<int32_t> t, int32_t& n, int32_t& s) { QROFCN(request.element, t, n, s); });
    } else if (a == kRoutingRuleText) {
        delegated(request, [&](std::span<int32_t> t, int32_t& n, int32_t& s) { QROSRU(request.element, t, n, s); });
    } else if (a == kConnectionMessage) {
        connection_message(request);
    } else if (a == kExpressionText) {
        expression_text(request);
    } else if (a == kNameTableText) {
        name_table_text(request);
    } else if (a == kCompositeText) {
        // GATCTX reports no status, so the found flag alone decides and the request's status stays
        // 0.
        int32_t length = 0;
        bool found = false;
        GATCTX(request.element, request.type, request.text, length, found);
        request.length = found ? std::clamp(length, 0, static_cast<int32_t>(request.text.size())) : 0;
        request.found = found;
    } else {
        return false;
    }
    return true;
}

}  // namespace

void answer_text(TextRequest& request, std::string_view text) {
    const int32_t status = pseudo_text(text, request.text, request.length);
    if (status != 0) fail(request, status);
}

}  // namespace krv::modelling_texts

namespace krv {

// Entry point of the text rows. It builds one request, lets a row fill it, then copies the outcome
// to the caller's arguments. The text itself is written in place through the span.
void KRVPTX(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> text,
            int32_t& length, bool& found, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_krv/KRVPTX");
    // The values are given in the order the fields are declared; the rest keep their defaults, so
    // a row starts out as found with status 0 and length 0.
    modelling_texts::TextRequest request{element, type, attribute, qualifier, text};
    int32_t stack = 0;
    // The rows move the current element freely and return from many places. Saving here and
    // restoring after answer spares them from undoing their own moves.
    DSAVE(stack);
    const bool served = modelling_texts::answer(request);
    // Cleared before the restore so that a row's leftover error is not carried into it, and again
    // afterwards so that the caller does not see one from the restore.
    db_clear_error();
    DRESTO(stack);
    db_clear_error();
    if (!served) {
        length = 0;
        pseudo_not_served(found, status);
        return;
    }
    // Rows may fail after setting a length, so it is forced to 0 here whenever the status is not
    // 0.
    length = request.status == 0 ? request.length : 0;
    found = request.found;
    status = request.status;
    pseudo_finish(attribute, qualifier, false, found, status);
}

}  // namespace krv
