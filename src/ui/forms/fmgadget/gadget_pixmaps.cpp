/*
 * Keeps the picture files of buttons, toggles and paragraphs in their strings, and loads a picture
 * file into a widget. FSGPXM sets the size and then stores the files through FAGPXM, which also
 * raises the kind's pixmap flag. That flag is what FAGPXM asks for when it is called with check,
 * so a gadget needs its pixmaps set up before a checked change. FDFPXS works on a widget and a
 * file name alone and does not touch the gadget's words.
 */
#include "ui/forms/fmgadget/gadget_pixmaps.h"

#include <algorithm>
#include <array>

#include "language/macro/command_engine.h"
#include "platform/kandor/toolkit_calls.h"
#include "runtime/messages/message_routines.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmgadget/layout_metrics.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/forms/fmutils/forms_utilities.h"

namespace krv {
namespace {

constexpr int32_t kFormsModule = 61;
constexpr int32_t kNoPixmaps = 105;
constexpr int32_t kSecondParagraphPixmap = 106;
constexpr int32_t kPixmapMissing = 117;
constexpr int32_t kPixmapUnreadable = 591;

// Where each kind keeps its pixmap flag and its first pixmap file.
constexpr int32_t kButtonPixmapWord = 17;
// First of three strings in a row, one for each index 0 to 2: a button uses strings 8 to 10, a
// toggle 9 to 11.
constexpr int32_t kButtonFirstPixmap = 8;
constexpr int32_t kTogglePixmapWord = 16;
constexpr int32_t kToggleFirstPixmap = 9;
constexpr int32_t kParagraphPixmapWord = 16;

constexpr float kDefaultPixmapPixels = 32.0F;

// The gadget's name is set with MRSNCH before the message is raised, and the result of ZEKCEO
// becomes the status of FAGPXM.
int32_t refuse(int32_t gadget, int32_t number) {
    const std::string name = toolkit_name(gadget);
    MRSNCH(1, name, narrow<int32_t>(name.size()));
    return ZEKCEO(kFormsModule, number, true);
}

void put_pixmap(int32_t gadget, int32_t string, std::string_view file) {
    // A gadget may have fewer strings than the number asked for, so the string list is lengthened
    // before the write.
    if (HQLNSA(gadget) < string) HLENSA(gadget, string);
    HPUTS1(gadget, string, file, narrow<int32_t>(file.size()));
}

}  // namespace

void FSGPXM(int32_t gadget, float width, float height, std::string_view first, std::string_view second,
            std::string_view third) {
    if (!HQEXST(gadget)) return;
    const LayoutMetrics m = layout_metrics();
    // A size of 0 or less means 32 pixels: 4 characters where a character is 8 pixels wide. While
    // the cell has no size, the value passed in is stored as it is.
    if (width <= 0.0F && m.character_width > 0.0F) width = kDefaultPixmapPixels / m.character_width;
    if (height <= 0.0F && m.line_height > 0.0F) height = kDefaultPixmapPixels / m.line_height;
    HPUTR1(gadget, gadget_word::WIDTH, width);
    HPUTR1(gadget, gadget_word::HEIGHT, height);
    // check is off because this call is what sets the flag in the first place. A paragraph takes
    // the first file alone; for a kind without pixmaps the size is stored but no file.
    FAGPXM(gadget, false, 0, first);
    const int32_t kind = HQTYPE(gadget);
    if (kind == forms_kind::BUTTON || kind == forms_kind::TOGGLE) {
        FAGPXM(gadget, false, 1, second);
        FAGPXM(gadget, false, 2, third);
    }
}

int32_t FAGPXM(int32_t gadget, bool check, int32_t index, std::string_view file) {
    if (!HQEXST(gadget)) return 0;
    const int32_t kind = HQTYPE(gadget);
    if (kind == forms_kind::BUTTON || kind == forms_kind::TOGGLE) {
        // A button or toggle keeps three pictures.
        if (index < 0 || index > 2) return 0;
        const bool button = kind == forms_kind::BUTTON;
        const int32_t flag_word = button ? kButtonPixmapWord : kTogglePixmapWord;
        if (forms_word(gadget, flag_word) == 0 && check) return refuse(gadget, kNoPixmaps);
        put_pixmap(gadget, (button ? kButtonFirstPixmap : kToggleFirstPixmap) + index, file);
        HPUTI1(gadget, flag_word, 1);
        return 0;
    }
    if (kind == forms_kind::PARAGRAPH) {
        if (forms_word(gadget, kParagraphPixmapWord) == 0 && check) return refuse(gadget, kNoPixmaps);
        // A paragraph has one picture, and another index is answered with a message, while a
        // button or toggle returns 0 silently for an index out of range.
        if (index != 0) return refuse(gadget, kSecondParagraphPixmap);
        put_pixmap(gadget, gadget_string::VALUE, file);
        // The flag of a paragraph holds the length of the file name, 8 for a name of eight
        // characters. It is at least 1, so that an empty name still counts as having a pixmap.
        HPUTI1(gadget, kParagraphPixmapWord, std::max<int32_t>(1, narrow<int32_t>(file.size())));
    }
    return 0;
}

// Tells two failures apart: the file could not be found, or it was found and the toolkit did not
// accept it. Both messages carry the name as it was passed in, not the path that FCNFSP made of
// it.
int32_t FDFPXS(int32_t widget, std::string_view file, int32_t property) {
    std::array<char, 1024> path{};
    int32_t path_length = 0;
    const auto length = narrow<int32_t>(file.size());
    if (!FCNFSP(file, path, path_length)) {
        MRSNCH(1, file, length);
        ERRUNT(kFormsModule, kPixmapMissing);
        return kPixmapNotFound;
    }
    // This view points into the local path buffer, so it is valid no longer than this call.
    const std::string_view found(path.data(), static_cast<std::size_t>(path_length));
    if (kandor::UISTCH(widget, property, found) != 1) {
        MRSNCH(1, file, length);
        ERRUNT(kFormsModule, kPixmapUnreadable);
        return kPixmapRefused;
    }
    return 0;
}

}  // namespace krv
