// RecordJson.h: the saved records to and from their stored JSON text.
#pragma once

#include <string>
#include <string_view>

#include "base/data/GameData.h"
#include "base/data/TemporalData.h"

namespace sinkhole {

// Every member in declaration order, no indentation. A non-finite number is written as the member's
// default (with a warning naming it), so the text always reads back.
std::string ToJson(const GameData& record);
std::string ToJson(const TemporalData& record);
std::string ToJson(const TemporalHalloweenData& record);

// Deepest nesting of objects and arrays accepted in stored text.
inline constexpr int kMaxJsonDepth = 64;

// Overwrites the members of `record` that `text` holds; absent members keep what `record` had (its
// defaults). A member of the wrong type or out of range (including a number too large for a double) keeps
// its value, with one warning naming the record and member. Returns false, leaving `record` untouched, when
// the text is not a JSON object (does not parse, or nests deeper than kMaxJsonDepth). `badMembers`, when
// given, receives how many members (or entries) could not be read.
bool ReadJson(std::string_view text, GameData& record, int* badMembers = nullptr);
bool ReadJson(std::string_view text, TemporalData& record, int* badMembers = nullptr);
bool ReadJson(std::string_view text, TemporalHalloweenData& record, int* badMembers = nullptr);

}  // namespace sinkhole
