// A stored selection printed back as the words of its SELECT clause, in the
// stored order, and a run of selections one after the other.
#include <array>
#include <string>

#include "language/expressions/expression_evaluation.h"
#include "module/scmechanism/plug_table.h"
#include "query/select/selection_text_field.h"
#include "query/selection_plugs.h"
#include "query/selection_text.h"
#include "query/stored_selection.h"
#include "runtime/trace/mtr_tracer.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/numbers/number_engine.h"
#include "system/text/numbers/number_text.h"

namespace krv {
namespace {

using TextTrace = RoutineTrace<kSelectFlag>;

constexpr std::size_t kTracedWords = 250;
constexpr std::size_t kDatabaseNumberWidth = 5;
constexpr std::size_t kVersionWidth = 2;
constexpr std::size_t kLastRunWord = 9999;

std::string_view fixed_text(int32_t item) {
    switch (item) {
        case kItemOpenBracket: return "(";
        case kItemCloseBracket: return " )";
        case kItemClaimList: return " CLAIMLIST";
        case kItemClaimOther: return " CLAIMLIST OTHER";
        case kItemClaimExtract: return " CLAIMLIST EXTRACT";
        case kItemClaimExtractOther: return " CLAIMLIST EXTRACT OTHER";
        case kItemClaimExtractFree: return " CLAIMLIST EXTRACT FREE";
        case kItemHierarchyRoots: return " HIERARCHY";
        default: return {};
    }
}

void trace_selection(std::span<const int32_t> selection) {
    std::array<char, kSelectionTextRoom> banner{};
    int32_t length = 0;
    SLBANN(banner, length);
    write_to_debug_stream(std::string_view(banner.data(), static_cast<std::size_t>(length)));
    std::string line = "ATTRTX Stack is ";
    for (std::size_t i = 0; i < std::min(selection.size(), kTracedWords); ++i)
        line += std::to_string(selection[i]) + ' ';
    write_to_debug_stream(line);
}

using SubPrinter = void(std::span<const int32_t>, std::span<char>, int32_t&, int32_t&);

// A sub-printer over the item's array; false when it stopped the text.
bool print_sub_array(SubPrinter* printer, std::span<const int32_t> array, SelectionTextField& field,
                     int32_t& status) {
    int32_t length = 0;
    printer(array, field.rest(), length, status);
    field.advance(length);
    return status == 0;
}

void print_selection(std::span<const int32_t> selection, SelectionTextField& field, int32_t& status) {
    if (trace_flag(kSelectionAttributesFlag) > 0) trace_selection(selection);
    const std::span<const int32_t> words = stored_selection_words(selection);
    if (words.empty()) {
        status = kNoSelectionCompiled;
        return;
    }
    status = selection_format_status(words);
    if (status != 0) return;
    std::size_t at = kSelectionHeaderWords;
    while (at < words.size()) {
        const int32_t item = words[at];
        if (item == kItemFrom) {
            std::size_t index = at + 1;
            int32_t length = 0;
            if (!field.append(" FROM")) {
                status = kSelectionTextTooLong;
                return;
            }
            SCSLTX(words, index, field.rest(), length, status);
            field.advance(length);
            if (status != 0) return;
            if (index <= at || index > words.size()) {
                status = kNoSelectionCompiled;
                return;
            }
            at = index;
            continue;
        }
        const int32_t count = selection_item_words(words, at);
        if (count == 0) {
            status = kNoSelectionCompiled;
            return;
        }
        const std::span<const int32_t> array = words.subspan(at + 1, static_cast<std::size_t>(count - 1));
        switch (item) {
            case kItemHierarchy:
                if (!print_sub_array(HIERTX, array, field, status)) return;
                break;
            case kItemVolume:
                if (!print_sub_array(VOLRTX, array, field, status)) return;
                break;
            case kItemClass:
                if (!print_sub_array(CLARTX, array, field, status)) return;
                break;
            case kItemWith: {
                if (!field.append(" WITH ")) {
                    status = kSelectionTextTooLong;
                    return;
                }
                int32_t length = 0;
                EXRTXT(array, field.rest(), length, status);
                field.advance(length);
                if (status != 0) return;
                break;
            }
            case kItemDatabase: {
                std::array<char, kDatabaseNumberWidth> number{};
                const int32_t length = SYFMTI(array[0], "M", number);
                // A blank after DB, so that the text reads back as the
                // keyword and its number.
                if (!field.append(" DB ") || length < 0 ||
                    !field.append(std::string_view(number.data(), static_cast<std::size_t>(length)))) {
                    status = kSelectionTextTooLong;
                    return;
                }
                break;
            }
            default: {
                const std::string_view text = fixed_text(item);
                if (text.empty()) {
                    status = kNoSelectionCompiled;
                    return;
                }
                if (!field.append(text)) {
                    status = kSelectionTextTooLong;
                    return;
                }
                break;
            }
        }
        at += static_cast<std::size_t>(count);
    }
}

}  // namespace

void ATTRTX(std::span<const int32_t> selection, std::span<char> text, int32_t& length, int32_t& status) {
    const TextTrace trace("select/ATTRTX");
    SelectionTextField field(text, kSelectionTextRoom);
    print_selection(selection, field, status);
    length = field.used();
}

void ATTRT2(std::span<const int32_t> selection, std::span<char> text, int32_t& length, int32_t& status) {
    const TextTrace trace("select/ATTRT2");
    SelectionTextField field(text, kSelectionTextRoom);
    std::size_t at = 0;
    for (;;) {
        const std::span<const int32_t> rest = selection.subspan(at);
        SelectionTextField part(field.rest(), static_cast<int32_t>(field.rest().size()));
        print_selection(rest, part, status);
        field.advance(part.used());
        if (status != 0) break;
        at += static_cast<std::size_t>(rest[0]);
        if (at >= selection.size() || at > kLastRunWord || selection[at] != kSelectionRunSeparator) break;
        ++at;
    }
    length = field.used();
}

void SCSLTX(std::span<const int32_t> selection, std::size_t& index, std::span<char> text, int32_t& length,
            int32_t& status) {
    const TextTrace trace("select/SCSLTX");
    length = 0;
    bool found = false;
    PlugValue value{};
    GTPLUG(kSpecialListTextPlug, found, value);
    SpecialListPrinter* printer = found ? plug_routine<SpecialListPrinter>(value) : nullptr;
    if (printer == nullptr) {
        status = kNoSpecialListReader;
        return;
    }
    printer(selection, index, text, length, status);
    length = std::clamp(length, 0, static_cast<int32_t>(text.size()));
}

void SLBANN(std::span<char> text, int32_t& length) {
    const SelectionLibraryRecord& library = selection_library();
    const int32_t version = library.version != 0 ? library.version : kSelectionVersion;
    const int32_t sub_version = library.sub_version != 0 ? library.sub_version : kSelectionSubVersion;
    std::array<char, kVersionWidth> major{};
    std::array<char, kVersionWidth> minor{};
    const int32_t major_length = FLITOA(version, "LEFT", major);
    const int32_t minor_length = FLITOA(sub_version, "LEFT", minor);
    auto trimmed = [](std::span<const char> digits, int32_t used) {
        const std::string_view view(digits.data(), static_cast<std::size_t>(std::max(used, 0)));
        const std::size_t end = view.find_last_not_of(' ');
        return end == std::string_view::npos ? std::string_view() : view.substr(0, end + 1);
    };
    const std::string banner =
        "SELECT " + std::string(trimmed(major, major_length)) + "." + std::string(trimmed(minor, minor_length));
    SelectionTextField field(text, kSelectionTextRoom);
    field.append(banner);
    length = field.used();
}

}  // namespace krv
