// Bundles of a device from keyword texts, a bundle described as text, and
// the device's own primitive attributes.
#include <algorithm>
#include <array>
#include <vector>

#include "graphics/kernel/interface/interface_common.h"
#include "graphics/kernel/interface/kernel_bundles.h"
#include "graphics/kernel/interface/kernel_errors.h"
#include "graphics/kernel/interface/kernel_records.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/interface/workstation_manager.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "system/text/numbers/number_engine.h"

namespace krv {
namespace {

// These three operation codes accompany request class 10 to a driver in the GKWSM calls of GDFPRN,
// GQUDPR and GDFDPA.
constexpr int32_t kRedefineBundles = 22;
constexpr int32_t kQueryBundle = 23;
constexpr int32_t kDefinePrimitiveAttributes = 21;
// One field of a GQUDPR answer: 9 characters of keyword, 5 of number and a closing blank.
constexpr int32_t kFieldWidth = 15;
// Added to an attribute code that follows DEVICE, so kWidth (2) is sent as 22 in its
// device-specific form.
constexpr int32_t kDeviceCodeRaise = 20;

// The codes are also the 1-based indexes of the state's attribute lists and default table, so
// their order and values must not change. The code after kBoxing stands for the DEVICE word, which
// has no list in the state.
enum AttributeCode : int32_t {
    kColour = 1,
    kWidth,
    kLinePicture,
    kLinePattern,
    kPixel,
    kHatch,
    kScale,
    kQuality,
    kGlyph,
    kBoxing,
};

// The attribute lists each bundle kind takes, in the order they are tried.
std::span<const int32_t> kind_lists(int32_t kind) {
    static constexpr std::array<int32_t, 3> kText{kColour, kQuality, kBoxing};
    static constexpr std::array<int32_t, 3> kMarker{kColour, kGlyph, kScale};
    static constexpr std::array<int32_t, 5> kLinear{kColour, kWidth, kLinePicture, kLinePattern, kGlyph};
    static constexpr std::array<int32_t, 5> kFill{kColour, kPixel, kHatch, kWidth, kLinePattern};
    switch (kind) {
        case 1:
            return kText;
        case 2:
            return kMarker;
        case 3:
            return kLinear;
        // Kind 4 arrives here; bundle_pairs applies its extra order check to that number only.
        default:
            return kFill;
    }
}

// The keyword of an attribute list with that value (the first keyword for
// values of the user's tables), blank when none.
std::string attribute_keyword(int32_t code, int32_t value) {
    if (code < 1 || code > kKernelAttributeLists) return {};
    const std::string_view list = attribute_list(code);
    int32_t keyword = 0;
    // The bound includes list.size() so that the last entry, which has no comma after it, is still
    // handled; from then becomes size + 1 and ends the loop.
    for (std::size_t from = 0; from <= list.size(); ++keyword) {
        const std::size_t to = std::min(list.find(',', from), list.size());
        std::string_view entry = list.substr(from, to - from);
        while (!entry.empty() && entry.front() >= '0' && entry.front() <= '9') entry.remove_prefix(1);
        // What follows the first blank describes parameters and is not part of the keyword:
        // "3DEVICE C100C" gives "DEVICE".
        entry = entry.substr(0, entry.find(' '));
        // Values up to 8191 are numbers given by the user and belong to the first keyword. Larger
        // ones are fixed values, looked up in the default table, whose keyword numbers start at 1
        // while this counter starts at 0.
        if ((keyword == 0 && value <= kLargestPicture) ||
            (keyword > 0 && value > kLargestPicture && attribute_default(code, keyword + 1) == value)) {
            return std::string(entry);
        }
        from = to + 1;
    }
    return {};
}

bool device_in(int32_t device) { return (device >= 1 && device <= 7) || fe_failed(fe_code::kDeviceRange); }

// The bundle kind named by a keyword against the state's kind names.
bool bundle_kind_of(std::string_view keyword, int32_t& kind) {
    if (trim_right(trim_left(keyword)).empty()) return fe_failed(fe_code::kBlankKeyword);
    const KernelState& k = kernel_state();
    // The names are joined into one list of four 6-character entries, and the position of the
    // match becomes the kind.
    std::string list;
    for (const auto& name : k.bundle_kind_names) list += view_of(name);
    return GKKEYW(list, 6, k.bundle_kind_least, 4, keyword, kind) || keyword_failed(2, keyword);
}

// A FILL bundle begins with colour, hatch or pixel pattern; more follow only
// after a hatch, and never a pixel pattern.
bool fill_order_kept(const std::vector<int32_t>& pairs, int32_t code) {
    // After a colour or pixel pattern nothing more is accepted, so colour then hatch is refused
    // while hatch then colour passes.
    if (pairs.empty()) return code == kColour || code == kHatch || code == kPixel;
    if (code == kPixel) return false;
    // Codes stand at the even positions and values at the odd ones, hence the step of 2.
    for (std::size_t i = 0; i < pairs.size(); i += 2) {
        if (pairs[i] == kHatch) return true;
    }
    return false;
}

// Reads the next word against lists in turn: a list that does not know the
// word hands it on; the code of the list that read it, 0 at the end of the
// text, -1 after the error.
int32_t read_attribute(KeywordText& words, std::span<const int32_t> lists) {
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const int32_t read = words.next(lists[i] <= kBoxing ? attribute_list(lists[i]) : "3DEVICE C100C");
        if (read == 0) return 0;
        if (read > 0) return lists[i];
        // Only an unknown word is worth trying on the next list. Any other refusal means that this
        // list knew the word but its parameters were wrong, and trying on would hide that error.
        if (words.status() != keyword_code::kNotRecognised || i + 1 == lists.size()) {
            words.fail();
            return -1;
        }
        // Must come after the status test and not before fail(), which takes the offending word
        // from the positions that rewind() resets.
        words.rewind();
    }
    // Reached only with no lists at all, and then no error has been queued.
    return -1;
}

// Reads the attribute text of a bundle of a kind into (code, value) pairs;
// false after the error.
bool bundle_pairs(int32_t kind, std::string_view text, std::vector<int32_t>& pairs) {
    KeywordText words(text);
    for (;;) {
        const int32_t code = read_attribute(words, kind_lists(kind));
        if (code == 0) return true;
        if (code < 0) return false;
        if (words.count > 0) return words.fail(keyword_code::kTooMany);
        // The first keyword of a list carries its number in the text; the others stand for a fixed
        // value from the default table.
        const int32_t value = words.keyword == 1 ? words.integers[0] : attribute_default(code, words.keyword);
        // Fixed values may lie above 8191, so only a number from the text is checked. Colour
        // numbers are exempt and go on unchecked.
        if (words.keyword == 1 && code != kColour && (value < 1 || value > kLargestPicture)) {
            return words.fail_value(fe_code::kValueRange);
        }
        // pairs still holds only the earlier attributes here, which is what the order check needs.
        // A known word in the wrong place is reported as not recognised.
        if (kind == 4 && !fill_order_kept(pairs, code)) return words.fail(keyword_code::kNotRecognised);
        pairs.push_back(code);
        pairs.push_back(value);
    }
}


}  // namespace

void GDFPRN(int32_t device, std::string_view kind, int32_t bundle, std::string_view attributes) {
    int32_t code = 0;
    std::vector<int32_t> pairs;
    // Each check queues its own error and stops the chain, so nothing is sent unless the whole
    // text was read. GKEXIT runs in either case to match GKENTR.
    if (GKENTR(181) && device_in(device) && bundle_kind_of(kind, code) && bundle_pairs(code, attributes, pairs)) {
        // The request carries the number of the scratch element that holds the pairs, not the
        // pairs themselves.
        std::array<int32_t, 3> ints{code, bundle, scratch_with_words(pairs)};
        std::array<float, 1> reals{};
        GKWSM(kTargetAllDrivers + device, 10, kRedefineBundles, ints, reals);
    }
    GKEXIT();
}

void GQUDPR(int32_t device, std::string_view kind, int32_t bundle, std::span<char> text) {
    if (GKENTR(1091) && device_in(device)) {
        int32_t code = 0;
        KeywordText words(kind);
        bool read_all = false;
        for (;;) {
            // The order of the words gives the kind codes 1 to 4 that kind_lists uses.
            const int32_t read = words.next("3TEXT,3MARKER,3LINEAR,3FILL");
            if (read < 0) break;
            if (read == 0) {
                read_all = true;
                break;
            }
            // With several kinds in the text the last one wins: "TEXT,FILL" asks for kind 4.
            code = words.keyword;
        }
        if (!read_all) {
            words.fail();
        } else if (code == 0) {
            fe_failed(fe_code::kBlankKeyword);
        } else {
            // The first word is the driver's reply flag. It goes out as 0, and if it is still 0
            // afterwards, text is left as the caller passed it.
            std::array<int32_t, 4> ints{0, code, bundle, empty_scratch()};
            std::array<float, 1> reals{};
            GKWSM(kTargetAllDrivers + device, 10, kQueryBundle, ints, reals);
            if (ints[0] != 0) {
                const std::span<const int32_t> held = HQIXIR(kernel_state().scratch);
                // The reply is copied out of the shared scratch element, so formatting it does not
                // depend on that element staying unchanged.
                const std::vector<int32_t> answer(held.begin(), held.end());
                const std::size_t fields = answer.size() / 2;
                // Blanked before the length check, so a text that is too short comes back blank
                // together with the error.
                put_padded(text, "");
                // Three attributes, for example, need 45 characters; no partial answer is given.
                if (text.size() < fields * kFieldWidth) {
                    fe_failed(fe_code::kTextShort);
                } else {
                    for (std::size_t f = 0; f < fields; ++f) {
                        const int32_t attribute = answer[2 * f];
                        const int32_t value = answer[2 * f + 1];
                        std::string field = attribute_keyword(attribute, value);
                        field.resize(9, ' ');
                        // A fixed value is fully named by its keyword, so its number columns stay
                        // blank. A number such as 12 is right-aligned as "   12" in columns 10 to
                        // 14 of the field.
                        if (value <= kLargestPicture) {
                            std::string number = std::to_string(value);
                            if (number.size() < 5) number.insert(0, 5 - number.size(), ' ');
                            field += number.substr(0, 5);
                        }
                        put_padded(text.subspan(f * kFieldWidth, kFieldWidth), field);
                    }
                }
            }
        }
    }
    GKEXIT();
}

void GDFDPA(int32_t device, std::string_view text) {
    if (!GKENTR(191) || !device_in(device)) return GKEXIT();
    // Lists 2 to 10, then DEVICE 'name' items..., whose items belong to
    // the attribute that follows it, a device-specific one.
    static constexpr std::array<int32_t, 10> kLists{kWidth, kLinePicture, kLinePattern, kPixel, kHatch,
                                                    kScale, kQuality,     kGlyph,       kBoxing, kBoxing + 1};
    // One text field for the device name and 100 for the items after it.
    constexpr std::size_t kDeviceItems = 101;
    KeywordText words(text, kDeviceItems);
    std::vector<float> records;
    std::vector<float> items;
    bool device_specific = false;
    // Appends the numbers held in texts first to last - 1 to items. A text must be a number to its
    // last character, so "12x" is refused.
    auto numbers_from = [&](std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last && i < words.texts.size(); ++i) {
            float item = 0.0f;
            int32_t used = 0;
            const std::string& t = words.texts[i];
            if (!SYRREL(t, item, used) || static_cast<std::size_t>(used) != t.size()) return words.fail(keyword_code::kNoInteger);
            items.push_back(item);
        }
        return true;
    };
    for (;;) {
        const int32_t code = read_attribute(words, kLists);
        if (code < 0) return GKEXIT();
        if (code == 0) {
            // DEVICE only prepares the attribute after it, so a text that ends here is incomplete.
            if (device_specific) {
                words.fail(keyword_code::kTooFew);
                return GKEXIT();
            }
            break;
        }
        if (code == kBoxing + 1) {
            device_specific = true;
            // A second DEVICE directly after the first replaces its items. texts[0] is the name,
            // so reading starts at 1.
            items.clear();
            if (!numbers_from(1, static_cast<std::size_t>(words.count) + 1)) return GKEXIT();
            continue;
        }
        // Items after an ordinary attribute are refused; after DEVICE they join those already
        // collected.
        if (words.count > 0 && !device_specific) {
            words.fail(keyword_code::kTooMany);
            return GKEXIT();
        }
        if (!numbers_from(0, static_cast<std::size_t>(words.count))) return GKEXIT();
        const int32_t value = words.keyword == 1 ? words.integers[0] : attribute_default(code, words.keyword);
        if (words.keyword == 1 && (value < 1 || value > kLargestPicture)) {
            words.fail_value(fe_code::kValueRange);
            return GKEXIT();
        }
        // Each record starts with its own length, counting the three leading words. Width 5 after
        // a DEVICE with two items becomes 5, 22, 5 and then the two items.
        records.push_back(static_cast<float>(items.size() + 3));
        records.push_back(static_cast<float>(code + (device_specific ? kDeviceCodeRaise : 0)));
        records.push_back(static_cast<float>(value));
        records.insert(records.end(), items.begin(), items.end());
        // The DEVICE prefix covers one attribute only, so flag and items are cleared for the next.
        device_specific = false;
        items.clear();
    }
    // The stored attributes are replaced only now, after the whole text was read, so a faulty text
    // leaves the former ones in place. An empty text empties the element and still sends it.
    const int32_t data = kernel_state().primitive_data;
    HLENIR(data, 0);
    if (!records.empty()) HPUTRA(data, 1, records, static_cast<int32_t>(records.size()));
    std::array<int32_t, 1> ints{data};
    std::array<float, 1> reals{};
    GKWSM(kTargetAllDrivers + device, 10, kDefinePrimitiveAttributes, ints, reals);
    GKEXIT();
}

}  // namespace krv
