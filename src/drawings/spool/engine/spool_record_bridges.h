#pragma once
// How the engine's objects reach the record routines of spool drawings:
// each builds the word arrays from items, ends and elements, and turns a
// refused write into an exception or the answer 499, as its caller expects.
// Implemented in spool_record_bridges.cpp and spool_take_over.cpp.
#include <array>
#include <cstdint>
#include <vector>

#include "drawings/spool/engine/optional_number.h"

class DB_Object;
class SpoolItem;
class SpoolItemSet;
class SpoolItemEnd;

// The items of a spool or field's table, skipping rows of deleted
// components; empty after a failed read. Answers 0.
int32_t spoolReadItems(DB_Object* piece, SpoolItemSet& items);
// 2 when the table refuses the items (more than it holds), else 0.
int32_t spoolWriteItems(DB_Object* piece, const SpoolItemSet& items);
// As spoolWriteItems, first taking the items out of the pieces that hold
// them and relating those pieces and this one.
int32_t spoolTakeOverItems(DB_Object* piece, const SpoolItemSet& items);
int32_t spoolSetPieceFlag(DB_Object* piece, bool value);
void spoolReadPieceRefs(DB_Object* piece, std::vector<DB_Object*>& related);
// SPOOL_MorbeckError when the list is longer than the attribute holds (the
// first ones are written) or the write fails.
void spoolWritePieceRefs(DB_Object* piece, const std::vector<DB_Object*>& related);
// 499 when the routine refuses (a real weld among them).
int32_t spoolUnsetJointEnds(DB_Object* element);
int32_t spoolWriteJointEnds(DB_Object* element, const SpoolItemEnd& first, const SpoolItemEnd& second);
int32_t spoolReadJointEnds(DB_Object* element, SpoolItemEnd& first, SpoolItemEnd& second);
int32_t spoolWriteAdditionalWeld(DB_Object* element, const SpoolItemEnd& end);
void spoolUnsetAdditionalWeld(DB_Object* element);
void spoolWriteRealWeld(DB_Object* element, const SpoolItem& component);
void spoolUnsetRealWeld(DB_Object* element);
void spoolWritePartNumber(const SpoolItem& item, int32_t number);
void spoolWriteAttachment(const SpoolItem& item, int32_t kind, const std::array<int32_t, 20>& values);
// The compatibility of the two ends; status 3 (a pair the table does not
// hold) is answered, any other refusal thrown.
int32_t spoolConnectionKey(const SpoolItemEnd& first, const SpoolItemEnd& second, int32_t& kind);
// The item and p-point connected at the item's point.
void spoolConnectedItem(const SpoolItem& item, const OptionalNumber& point, SpoolItem& far_item,
                        OptionalNumber& far_point);
