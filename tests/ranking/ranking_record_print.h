#pragma once

// Readable test failures for ranking records.

#include <ostream>

#include "model/ranking_table.h"
#include "platform/text_codec.h"

namespace brelio {

inline void PrintTo(const RankRecord& record, std::ostream* out) {
  *out << "{" << record.score << ", \"" << WideToUtf8(record.nameAndDate) << "\"}";
}

}  // namespace brelio
