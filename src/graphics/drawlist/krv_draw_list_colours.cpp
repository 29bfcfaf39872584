// The colour table as other libraries read it, and the vectors that cross
// the library boundary, made and freed on this side only.
#include <memory>

#include "graphics/drawlist/krv_draw_list.h"
#include "graphics/drawlist/krv_draw_list_steps.h"
#include "platform/kandor/kandor.h"
#include "runtime/trace/mtr_entry.h"

namespace {

// A fraction 0 to 1 as 0 to 255, truncated.
int colour_byte(float fraction) { return static_cast<int>(fraction * 255.0F); }

// The colour at the 0-based position, or null outside the vector.
const MUVO_Colour* colour_at(const std::vector<MUVO_Colour>* colours, int i) {
    // Null and negative positions are ruled out before the cast to an unsigned type. With 255
    // colours the last valid position is 254.
    if (colours == nullptr || i < 0 || static_cast<std::size_t>(i) >= colours->size()) return nullptr;
    return &(*colours)[static_cast<std::size_t>(i)];
}

// Shared by the four number getters, which differ only in the member they point to. The value is
// set in every case, so a caller's old number does not survive a bad position.
int colour_field(const std::vector<MUVO_Colour>* colours, int i, int MUVO_Colour::*field, int& value) {
    const MUVO_Colour* colour = colour_at(colours, i);
    value = colour == nullptr ? 0 : colour->*field;
    return 0;
}

// Ownership passes to the caller, who gives it back through deletePointer. What the pointer held
// before is overwritten, not freed.
template <typename Vector>
int made(Vector*& pointer, std::unique_ptr<Vector> vector) {
    pointer = vector.release();
    return 0;
}

template <typename Vector>
void freed(Vector*& pointer) {
    // The vector is deleted when this goes out of scope, after the caller's pointer has been
    // nulled. A null pointer deletes nothing, so a second call with the same pointer does no harm.
    const std::unique_ptr<Vector> owned(pointer);
    pointer = nullptr;
}

}  // namespace

void KRV_DrawList::getMUVOColours(std::vector<MUVO_Colour>& colours, int& count) {
    const MTR_Entry trace(krv::kDrawListClassTrace, "KRV_DrawList::getMUVOColours");
    // Starts at 1, so in a vector that came in empty, colour 1 is at position 0 and colour 255 at
    // position 254.
    for (int index = 1; index <= kandor::kColourTableSize; ++index) {
        // Set to 0 anew for each colour, so nothing carries over from the one before.
        float red = 0.0F;
        float green = 0.0F;
        float blue = 0.0F;
        kandor::CT_get_rgb(index, red, green, blue);
        // The fractions become whole bytes by truncation: 0.5 gives 127.5 and is stored as 127.
        colours.push_back({index, colour_byte(red), colour_byte(green), colour_byte(blue),
                           kandor::CT_get_colourname(index)});
    }
    // The number of colours in the table, not the vector's size, which is larger if it already
    // held some.
    count = kandor::kColourTableSize;
}

int KRV_DrawList::getMUVOColourIndex(const std::vector<MUVO_Colour>* colours, int i, int& value) {
    return colour_field(colours, i, &MUVO_Colour::index, value);
}

int KRV_DrawList::getMUVOColourRed(const std::vector<MUVO_Colour>* colours, int i, int& value) {
    return colour_field(colours, i, &MUVO_Colour::red, value);
}

int KRV_DrawList::getMUVOColourGreen(const std::vector<MUVO_Colour>* colours, int i, int& value) {
    return colour_field(colours, i, &MUVO_Colour::green, value);
}

int KRV_DrawList::getMUVOColourBlue(const std::vector<MUVO_Colour>* colours, int i, int& value) {
    return colour_field(colours, i, &MUVO_Colour::blue, value);
}

int KRV_DrawList::getMUVOColourName(const std::vector<MUVO_Colour>* colours, int i, std::string& value) {
    const MUVO_Colour* colour = colour_at(colours, i);
    // The name is copied into the caller's string, which stays valid after the vector is deleted.
    value = colour == nullptr ? std::string() : colour->name;
    return 0;
}

int KRV_DrawList::createEmptyPointer(std::vector<KRV_DrawListMember>*& pointer) {
    return made(pointer, std::make_unique<std::vector<KRV_DrawListMember>>());
}

int KRV_DrawList::createEmptyPointer(std::vector<KRV_DrawListMember>*& pointer, int n) {
    // A negative count is raised to 0 and makes an empty vector; cast directly, -3 would become an
    // enormous size.
    return made(pointer, std::make_unique<std::vector<KRV_DrawListMember>>(static_cast<std::size_t>(std::max(n, 0))));
}

int KRV_DrawList::createEmptyPointer(std::vector<MUVO_Colour>*& pointer) {
    return made(pointer, std::make_unique<std::vector<MUVO_Colour>>());
}

void KRV_DrawList::deletePointer(std::vector<KRV_DrawListMember>*& pointer) { freed(pointer); }

void KRV_DrawList::deletePointer(std::vector<MUVO_Colour>*& pointer) { freed(pointer); }
