#pragma once
// What the store's handlers share: arguments by their 1-based word, errors
// with the part name "CPS", the pass-on to the workstations, segment checks,
// climbs to a segment's picture, walks over the pictures and their master
// records, and the current position kept in step with the open segment.
// Implemented in store_common.cpp.
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>

#include "graphics/kernel/store/picture_store.h"

namespace krv {

// Word k (from 1) of an argument array; a caller's array too short for the
// function is a programming fault, not data.
template <typename T>
T& arg(std::span<T> values, int32_t k) {
    if (k < 1 || static_cast<std::size_t>(k) > values.size()) {
        throw std::out_of_range("a store argument beyond the caller's array");
    }
    return values[static_cast<std::size_t>(k - 1)];
}

void store_error(int32_t code, int32_t severity);
// store_error, answering false (severity 2 unless given).
bool store_failed(int32_t code, int32_t severity = 2);
void pass_on(int32_t klass, int32_t function, std::span<int32_t> ints, std::span<float> reals);

bool is_segment(int32_t element);
// The segment argument at word k: 0 or less means the open segment (written back).
int32_t segment_argument(std::span<int32_t> ints, int32_t k);
// The picture element above a segment; 0 when the climb ends without one.
int32_t picture_above(int32_t segment);
// True when the climb from an element up its owners meets the wanted one
// before it passes the stop element (the stop itself counts).
bool climb_meets(int32_t from, int32_t stop, int32_t wanted);
// The pictures of the store in tree order; the visit answers false to stop.
void for_each_picture(const std::function<bool(int32_t picture)>& visit);
// The master record of a name anywhere in the store: its segment, with the
// picture and the record's position; 0 when none.
int32_t find_master(int32_t first, int32_t second, int32_t* picture = nullptr, int32_t* position = nullptr);
// The store has at least one picture.
bool store_has_pictures();
// The picture-table record of a picture number (its position), 0 when none.
int32_t picture_record(int32_t number);
// The number of a picture element, 0 when the table does not name it.
int32_t picture_number_of(int32_t picture);

// The current position: a segment opened at a group position and offset.
void open_segment_at(int32_t segment, int32_t group, int32_t element);
void close_open_segment();
// The open segment's header length follows its header word.
void follow_header_length(int32_t segment);

// One word of an element (1-based) and its change.
int32_t element_word(int32_t element, int32_t index);
void set_element_word(int32_t element, int32_t index, int32_t value);

}  // namespace krv
