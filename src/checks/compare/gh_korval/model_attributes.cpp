// What the model driver writes into the attribute lists of its objects: the
// label and junction mark of items, line and specification texts with the
// selection answers, owners, insulation and tracing, user-defined
// attributes, and the connection point, flow and size of connectors.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "checks/compare/comparison_name_sets.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "checks/compare/gh_korval/model_state.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/dictionary/attribute_texts.h"
#include "database/dictionary/user_attributes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/project/muvo_mrb/counted_text_routines.h"
#include "model/catalogue/bore_tables.h"
#include "model/catalogue/unit_settings.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/numbers/number_engine.h"
#include "system/text/numbers/number_text.h"
#include "system/text/text_toolkit.h"

namespace krv {

using namespace model_graph;

namespace {

// The value type passed to ALSETA with each text, telling how the text is to be read.
constexpr int32_t kIntegerText = 1;
constexpr int32_t kRealText = 2;
constexpr int32_t kPlainText = 3;
// Longest text taken from a name or attribute. Buffers for counted text are one word longer,
// because word 0 holds the count.
constexpr int32_t kTextCharacters = 120;
constexpr int32_t kMaxUserAttributes = 256;

// Does nothing once status is set, so calls can follow one another unchecked and the first failure
// is the one reported.
void put(int32_t list, int32_t name_set, std::string_view key, std::string_view value, int32_t value_type,
         int32_t& status) {
    if (status != 0) return;
    ALSETA(list, name_set, key, value, value_type, status);
    status = list_failure(status);
}

// The length FLITOA returns is held to the 16 characters of the field, so a failure or an overlong
// answer cannot read outside it.
std::string integer_text(int32_t value) {
    std::array<char, 16> field{};
    const int32_t n = FLITOA(value, "M", field);
    return {field.data(), static_cast<std::size_t>(std::clamp<int32_t>(n, 0, 16))};
}

std::string real_text(float value) {
    std::array<char, 32> field{};
    const int32_t n = SYFMTR(value, "M", field);
    return {field.data(), static_cast<std::size_t>(std::clamp<int32_t>(n, 0, 32))};
}

// The name of an element, empty when it has none or cannot be read.
std::string name_of(std::span<const int32_t, 2> element) {
    // Errors and unnamed elements both give an empty string; most callers take that as a reason to
    // write no attribute.
    if (is_null(element)) return {};
    std::array<int32_t, kTextCharacters + 1> counted{};
    DDECOD(element, counted, kTextCharacters);
    if (take_error() != 0) return {};
    std::string name;
    for (int32_t i = 1; i <= std::clamp(counted[0], 0, kTextCharacters); ++i) {
        name += static_cast<char>(counted[static_cast<std::size_t>(i)]);
    }
    return name;
}

// Takes at most four characters of the word and stops at the first blank or zero.
std::string question_text(int32_t code) {
    std::array<int32_t, 5> text{};
    UTHSWD(code, text);
    std::string out;
    for (std::size_t i = 0; i < 4; ++i) {
        if (text[i] == ' ' || text[i] == 0) break;
        out += static_cast<char>(text[i]);
    }
    return out;
}

// The question with its qualifier's digits moved 16 places up, 0 as Z.
std::string question_key(int32_t question, int32_t qualifier) {
    // Digits become letters: 1 to 9 turn into A to I, and 0 becomes Z because 16 places up from it
    // is not a letter. Qualifier 205 therefore adds QUALIBZE. A qualifier of 0 leaves the
    // question's own name.
    std::string key = question_text(question);
    if (qualifier == 0) return key;
    key += "QUALI";
    for (const char c : integer_text(qualifier)) key += c == '0' ? 'Z' : static_cast<char>(c + 16);
    return key;
}

// Cuts the text at 120 characters and drops trailing blanks. A failed read gives an empty string,
// the same as an unset attribute.
std::string text_of(std::span<const int32_t, 2> element, int32_t element_type, int32_t attribute) {
    std::array<int32_t, kTextCharacters> text{};
    int32_t length = 0;
    int32_t status = 0;
    GATTXT(element, element_type, attribute, 0, text, length, status);
    take_error();
    if (status != 0) return {};
    std::string out;
    for (int32_t i = 0; i < std::min(length, kTextCharacters); ++i) out += static_cast<char>(text[static_cast<std::size_t>(i)]);
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// The nominal bore of p-point n of the element, from its catalogue (a
// nozzle's through its catalogue reference); false when it cannot be read.
bool nominal_bore(std::span<const int32_t, 2> element, int32_t n, float& nominal) {
    // Leaves the element as the current one. The bore read is turned into a nominal size in the
    // bore units in force.
    float bore = 0;
    if (!go_to(element) || !ppoint_bore(n, bore)) return false;
    CNOMBO(bore, nominal, QBORUN());
    return true;
}

// The selection answers from the specification component up to its
// specification.
void selection_answers(std::span<const int32_t, 2> component, int32_t list, int32_t& status) {
    // Each answer belongs to a level and the question it answers to that level's owner, so every
    // step reads the answer before moving up. The climb ends at the specification, at a missing
    // owner or after kMaxOwnerSteps levels.
    ModelId level{component[0], component[1]};
    for (int32_t step = 0; step < kMaxOwnerSteps && status == 0; ++step) {
        if (!go_to(level)) return;
        std::array<char, 256> field{};
        int32_t characters = 0;
        DGETS(attr::kAnswerText, field, characters);
        std::string answer;
        if (take_error() == 0) {
            answer.assign(field.data(), static_cast<std::size_t>(std::clamp<int32_t>(characters, 0, 256)));
            while (!answer.empty() && answer.back() == ' ') answer.pop_back();
        }
        // The text answer is tried first, and the real one is read only when the text is empty or
        // unreadable. The flag later picks the value type.
        const bool numeric = answer.empty();
        if (numeric) {
            float value = 0;
            DGETR(attr::kAnswer, value);
            answer = take_error() == 0 ? real_text(value) : std::string();
        }
        ModelId owner{};
        if (!try_reference(kDbOwnerAttribute, owner) || is_null(owner) || !go_to(owner)) return;
        int32_t owner_type = 0;
        type_of_current(owner_type);
        int32_t question = 0;
        DGETI(attr::kQuestion, question);
        // An owner without a question adds no attribute, but the climb goes on past it.
        if (take_error() == 0 && question != 0) {
            const int32_t qualifier = integer_attribute(attr::kQualifier, 0);
            std::string value = answer;
            // Answers about bore and distance are stored as nominal sizes, each in its own units;
            // answers to other questions are stored as read.
            if (question == attr::kBoreQuestion || question == attr::kDistanceQuestion) {
                char* end = nullptr;
                const float real = std::strtof(answer.c_str(), &end);
                // The whole text has to be a number: for 12x the conversion stops at x and the
                // warning is printed. The answer is then stored unconverted.
                if (answer.empty() || end == nullptr || *end != '\0') {
                    GHDIOS("START");
                    OCMES(prefix());
                    OCMEST("Warning: SELE question $S has ", question_text(question));
                    OCMEST("answer $S which is not a real ", answer);
                    OCMES("number as expected.$/");
                    GHDIOS("END");
                } else {
                    float nominal = 0;
                    CNOMBO(real, nominal, question == attr::kBoreQuestion ? QBORUN() : QDISUN());
                    value = real_text(nominal);
                }
            }
            put(list, kComparisonSet, question_key(question, qualifier), value, numeric ? kRealText : kPlainText,
                status);
        }
        // The specification is the top of the climb. Its name is written after its own question,
        // if it has one, has been handled.
        if (owner_type == type::kSpecification) {
            put(list, kComparisonSet, "SPEC", name_of(owner), kPlainText, status);
            return;
        }
        level = owner;
    }
}

// The equipment-level owner an OWNER attribute names.
ModelId owning_equipment(int32_t element_type) {
    // Reads the owner of the current element, so the caller must have moved to the element first.
    // The result is null when an owner is missing on the way.
    ModelId owner{};
    if (!try_reference(kDbOwnerAttribute, owner) || is_null(owner)) return {};
    int32_t t = 0;
    // For a nozzle one template and then one sub-equipment is stepped over, in that order. A
    // nozzle in a template of a sub-equipment therefore gets the owner of that sub-equipment.
    if (element_type == type::kNozzle && type_of(owner, t) && t == type::kTemplate) {
        if (!try_reference(kDbOwnerAttribute, owner) || is_null(owner)) return {};
    }
    if (element_type == type::kNozzle && type_of(owner, t) && t == type::kSubEquipment) {
        if (!try_reference(kDbOwnerAttribute, owner) || is_null(owner)) return {};
    }
    return owner;
}

// Writes each user-defined attribute of the type that has a value on the current element. If the
// list of attributes cannot be had, nothing is written and status stays as it was.
void user_attributes(int32_t element_type, int32_t list, int32_t& status) {
    std::array<int32_t, kMaxUserAttributes> keys{};
    // Goes in as the room in keys and comes back as the number of attributes to walk.
    int32_t count = kMaxUserAttributes;
    int32_t got = 0;
    LXEATT(element_type, keys, count, got);
    if (got != 0) return;
    for (int32_t i = 0; i < count && status == 0; ++i) {
        const int32_t key = keys[static_cast<std::size_t>(i)];
        std::array<int32_t, kTextCharacters> name{};
        int32_t length = 0;
        int32_t index = 0;
        int32_t error = 0;
        LXANAM(key, name, length, index, error);
        int32_t kind = 0;
        int32_t read = 0;
        LXATYP(key, kind, read);
        // An attribute whose name or type cannot be read is passed over, so one bad definition
        // does not cost the others.
        if (error != 0 || read != 0 || length <= 0) continue;
        std::string attribute;
        for (int32_t c = 0; c < std::min(length, kTextCharacters); ++c) {
            attribute += static_cast<char>(name[static_cast<std::size_t>(c)]);
        }
        std::string value;
        int32_t value_type = 0;
        // Numeric attributes may hold several values; the first one is written.
        if (kind == name_code("INT")) {
            std::array<int32_t, 64> values{};
            int32_t held = static_cast<int32_t>(values.size());
            LXGETI(key, values, held, read);
            if (read == 0 && held > 0) {
                value = integer_text(values[0]);
                value_type = kIntegerText;
            }
        } else if (kind == name_code("REAL")) {
            std::array<float, 64> values{};
            int32_t held = static_cast<int32_t>(values.size());
            LXGETR(key, values, held, read);
            if (read == 0 && held > 0) {
                value = real_text(values[0]);
                value_type = kRealText;
            }
        } else if (kind == name_code("TEXT") || kind == name_code("WORD")) {
            // The buffer holds 256 characters, but no more than kTextCharacters of them go into
            // the value.
            std::array<int32_t, 256> text{};
            int32_t held = static_cast<int32_t>(text.size());
            LXGETT(key, text, held, read);
            if (read == 0) {
                for (int32_t c = 0; c < std::min(held, kTextCharacters); ++c) {
                    value += static_cast<char>(text[static_cast<std::size_t>(c)]);
                }
                value_type = kPlainText;
            }
        }
        // Takes up an error left by this attribute's read so that it does not show up in the next
        // one.
        take_error();
        // value_type is still 0 when the read failed or the kind is none of those above, and then
        // nothing is written. Empty texts are left out too.
        if (value_type != 0 && !value.empty()) put(list, kComparisonSet, attribute, value, value_type, status);
    }
}

}  // namespace

// Copies the name of the current element into name, padded with blanks. length goes in as the most
// the caller wants and comes back as the number copied. It is left alone when the name cannot be
// read.
bool GHDNAM(std::span<char> name, int32_t& length) {
    const ModelId element = own_reference();
    std::array<int32_t, kTextCharacters + 1> counted{};
    DDECOD(element, counted, kTextCharacters);
    const int32_t code = db_last_error();
    // Having no name is an ordinary answer, so that error is taken here. Another error also
    // returns false but is not taken, so it stays for the caller to see.
    if (code == kNoName) {
        take_error();
        return false;
    }
    if (code != 0) return false;
    std::ranges::fill(name, ' ');
    // The smallest of the name's length, the caller's limit and the room in the span, so a long
    // name is cut rather than written past the end.
    const int32_t n = std::min({std::clamp(counted[0], 0, kTextCharacters), length,
                                static_cast<int32_t>(name.size())});
    for (int32_t i = 0; i < n; ++i) name[static_cast<std::size_t>(i)] = static_cast<char>(counted[static_cast<std::size_t>(i) + 1]);
    length = n;
    return n > 0;
}

// Marks junctions for the export system's name set rather than the comparison set. The element
// must already be the current one, because its type is read from there.
void GHDTOP(std::span<const int32_t, 2> element, int32_t list, int32_t& status) {
    status = 0;
    if (!same(own_reference(), element)) {
        status = internal_error("GHDTOP", 1);
        return;
    }
    int32_t t = 0;
    if (type_of_current(t) && is_junction(t)) put(list, kExportSystemSet, "TOPO", "JUNCTION", kPlainText, status);
}

// Writes the line name, the specification texts with the selection answers, and the size. Missing
// data mostly just leaves out its attribute; status is set when the list cannot take a value.
void GHDGLA(std::span<const int32_t, 2> element, ModelMode mode, int32_t list, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_korval/GHDGLA");
    status = 0;
    const KeptStack kept;
    int32_t t = 0;
    if (!type_of(element, t)) return;
    ModelId owner{};
    if (try_reference(kDbOwnerAttribute, owner) && !is_null(owner)) {
        int32_t owner_type = 0;
        ModelId pipe{};
        ModelId up{};
        // The pipe is either the owner itself, as for a branch, or the owner's owner, as for a
        // branch member. The second read works because the current element is then the owner.
        if (type_of(owner, owner_type) && owner_type == type::kPipe) {
            pipe = owner;
        } else if (try_reference(kDbOwnerAttribute, up) && type_of(up, owner_type) && owner_type == type::kPipe) {
            pipe = up;
        }
        if (!is_null(pipe)) put(list, kComparisonSet, "LINE", name_of(pipe), kPlainText, status);
    }
    // The climb to the pipe moved the current element, and the specification has to be read from
    // the element itself.
    if (status != 0 || !go_to(element)) return;
    int32_t spec_attribute = 0;
    // A link stands for the tube and not for the element: the head tube of a branch, the leave
    // tube of another element. An item takes CATREF on a nozzle and SPREF elsewhere, while
    // equipment levels stop here with no specification or size.
    if (mode == ModelMode::kLink) {
        spec_attribute = t == type::kBranch ? attr::kHeadTube : attr::kLeaveTube;
    } else if (t == type::kNozzle) {
        spec_attribute = attr::kCatref;
    } else if (is_equipment_level(t)) {
        return;
    } else {
        spec_attribute = attr::kSpref;
    }
    ModelId spec{};
    if (!try_reference(spec_attribute, spec) || is_null(spec)) return;
    int32_t spec_type = 0;
    // A reference that leads nowhere is reported, and the element goes without specification and
    // size. Status stays 0, so the comparison continues.
    if (!type_of(spec, spec_type)) {
        warning_block("** Warning - SPREF/CATREF is wrong in the element", "", element);
        return;
    }
    // The texts, the component name and the answers are read from a specification component. Other
    // types, such as what a nozzle's CATREF may lead to, go straight on to the size.
    if (spec_type == type::kSpecComponent) {
        static constexpr std::array<std::string_view, 6> kTexts{"DTXR", "DTXS", "DTXT", "MTXX", "MTXY", "MTXZ"};
        for (const std::string_view key : kTexts) {
            // The same four letters serve as the database attribute, once packed, and as the name
            // in the list.
            const std::string text = text_of(spec, spec_type, pack_name(key));
            if (!text.empty()) put(list, kComparisonSet, key, text, kPlainText, status);
        }
        const std::string name = name_of(spec);
        if (!name.empty()) put(list, kComparisonSet, "SPCONAME", name, kPlainText, status);
        selection_answers(spec, list, status);
        if (status != 0) return;
    }
    float nominal = 0;
    // The size is taken at p-point 1 of the element. nominal_bore moves back to it, since the
    // answers left the current element up in the specification.
    if (nominal_bore(element, 1, nominal)) {
        put(list, kComparisonSet, "CMPSIZE", real_text(nominal), kRealText, status);
    }
}

// Writes everything GHDGLA does and adds owner, insulation, tracing and user-defined attributes.
// Between the parts it returns to the element, because each of them may leave another one current.
void GHDGIA(std::span<const int32_t, 2> element, ModelMode mode, int32_t list, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_korval/GHDGIA");
    status = 0;
    const KeptStack kept;
    int32_t t = 0;
    if (!type_of(element, t)) return;
    std::array<char, 20> field{};
    // An option that suppresses attributes leaves the list untouched and is not an error.
    if (option_suppresses_attributes(option_of_current(field))) return;
    GHDGLA(element, mode, list, status);
    if (status != 0 || !go_to(element)) return;
    // OWNER is written for nozzles and sub-equipment, whose place below an equipment is otherwise
    // not in the list.
    if (t == type::kNozzle || t == type::kSubEquipment) {
        const ModelId owner = owning_equipment(t);
        const std::string name = name_of(owner);
        if (!name.empty()) put(list, kComparisonSet, "OWNER", name, kPlainText, status);
    }
    if (status != 0 || !go_to(element)) return;
    for (const auto& [attribute, key] : {std::pair{attr::kInsulation, "INSULSPEC"}, std::pair{attr::kTracing, "TRACSPEC"}}) {
        ModelId spec{};
        // An attribute the element does not have is skipped; a null reference gets as far as
        // name_of, which makes it an empty name, and is then left out as well.
        if (!go_to(element) || !try_reference(attribute, spec)) continue;
        const std::string name = name_of(spec);
        if (!name.empty()) put(list, kComparisonSet, key, name, kPlainText, status);
    }
    // user_attributes reads its values from the current element, hence the move back before the
    // call.
    if (status == 0 && go_to(element)) user_attributes(t, list, status);
}

// Writes the connection point, flow and size of a connector that sits at p-point ppoint of owner.
// An owner or p-point that cannot be read is an error here, while a missing size is just left out.
void GHDGCA(std::span<const int32_t, 2> owner, int32_t ppoint, int32_t flow, int32_t list, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_korval/GHDGCA");
    status = 0;
    int32_t t = 0;
    if (!type_of(owner, t)) {
        status = database_error("GHDGCA", 1);
        return;
    }
    std::array<char, 20> field{};
    if (option_suppresses_connectors(option_of_current(field))) return;
    int32_t spec_attribute = 0;
    // When neither case applies spec stays null, and the connector gets no SIZE. That is how
    // equipment without a bore passes through.
    if (t == type::kNozzle && ppoint != 0) {
        spec_attribute = attr::kCatref;
    } else if (!is_equipment_level(t)) {
        spec_attribute = attr::kSpref;
    }
    ModelId spec{};
    if (spec_attribute != 0) try_reference(spec_attribute, spec);
    int32_t present = 0;
    int32_t read = 0;
    // The low bit of present tells whether the element has this p-point, and a connector at a
    // p-point that does not exist is refused.
    GATLGQ(owner, t, attr::kHasPpoint, ppoint, present, read);
    take_error();
    if (read != 0 || (present & 1) == 0) {
        status = internal_error("GHDGCA", 2);
        return;
    }
    // P-point 3 is written as P3.
    put(list, kComparisonSet, "CONPOINT", "P" + integer_text(ppoint), kPlainText, status);
    // At p-point 0 the direction is given as downstream or upstream, since there is no numbered
    // point to go in or out of. Flow in at P0 gives <DS> and at P1 gives IN. A flow that is
    // neither in nor out writes nothing.
    if (flow == kFlowIn) put(list, kComparisonSet, "FLOW", ppoint == 0 ? "<DS>" : "IN", kPlainText, status);
    if (flow == kFlowOut) put(list, kComparisonSet, "FLOW", ppoint == 0 ? "<US>" : "OUT", kPlainText, status);
    float nominal = 0;
    // The reference is tested just for being set; the bore itself is read at the owner's p-point.
    if (status == 0 && !is_null(spec) && nominal_bore(owner, ppoint, nominal)) {
        put(list, kComparisonSet, "SIZE", real_text(nominal), kRealText, status);
    }
}

// Swaps flow when the branch behind the connection runs backwards and otherwise leaves it as
// given. rule says where that branch is found: 1 and 4 the owner of first, 2 and 5 the owner of
// second, 6 and 7 the CREF of first or second, 8 and 9 the reference GHDCRF finds at the matching
// p-point.
void GHDFLW(std::span<const int32_t, 2> first, std::span<const int32_t, 2> second, int32_t first_ppoint,
            int32_t second_ppoint, int32_t rule, int32_t& flow, int32_t& status) {
    status = 0;
    const KeptStack kept;
    ModelId branch{};
    if (rule == 1 || rule == 4 || rule == 2 || rule == 5) {
        if (!go_to(rule == 1 || rule == 4 ? first : second) || !try_reference(kDbOwnerAttribute, branch)) {
            status = internal_error("GHDFLW", 1);
            return;
        }
    } else if (rule == 6 || rule == 7) {
        const auto element = rule == 6 ? first : second;
        if (!go_to(element) || !try_reference(attr::kCref, branch)) {
            status = internal_error("GHDFLW", 2);
            return;
        }
        // An unset CREF comes from the model's data, so the message names the element and both
        // ends of the implied pipe in place of a bare internal error number.
        if (is_null(branch)) {
            GHDIOS("START");
            OCMES(prefix());
            write_reference("ERROR - CREF unset on =$S/", element, "$S. See implied pipe ");
            write_reference("=$S/", first, "$S ---> ");
            write_reference("=$S/", second, "$S$/");
            GHDIOS("END");
            status = model_status::kInternal;
            return;
        }
    } else if (rule == 8 || rule == 9) {
        GHDCRF(rule == 8 ? first : second, rule == 8 ? first_ppoint : second_ppoint, branch, status);
        if (status != 0 || is_null(branch)) {
            status = internal_error("GHDFLW", 3);
            return;
        }
    } else {
        status = internal_error("GHDFLW", 4);
        return;
    }
    int32_t t = 0;
    // Besides checking the type, this makes the branch current for the read of its flow attribute
    // below.
    if (!type_of(branch, t) || t != type::kBranch) {
        status = internal_error("GHDFLW", 5);
        return;
    }
    int32_t direction = 0;
    DGETI(attr::kFlow, direction);
    // An unreadable direction counts as forwards: flow stays as it was and status is 0.
    if (take_error() != 0 || direction != attr::kBackwards) return;
    // A flow that is neither in nor out cannot be turned round. It is an error for a backwards
    // branch alone, since other branches have already returned.
    if (flow == kFlowIn) {
        flow = kFlowOut;
    } else if (flow == kFlowOut) {
        flow = kFlowIn;
    } else {
        status = internal_error("GHDFLW", 6);
        return;
    }
    // Reached after a swap, so the user is told why the flow differs from the order of the branch.
    warning_block("** Warning - Flow direction is backwards on", " branch", branch);
}

}  // namespace krv
