// The ranking file's bytes, as start-up reads them over the initial table.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "platform/text_codec.h"
#include "ranking/ranking_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brelio;
  RankingTable table;
  FillInitialRanking(table);
  ReadRankingText(Utf16leToWide(std::string_view(reinterpret_cast<const char*>(data), size)), table);
  for (const auto& group : table)
    for (const auto& set : group)
      for (const RankRecord& record : set) FUZZ_CHECK(record.nameAndDate.size() <= kRankTextMax);

  // Whatever was read is written and read back unchanged.
  RankingTable again;
  FillInitialRanking(again);
  ReadRankingText(Utf16leToWide(WideToUtf16le(FormatRankingText(table))), again);
  for (int g = 0; g < kRankingGroups; ++g)
    for (int s = 0; s < RankingSetCount(g); ++s) FUZZ_CHECK(again[g][s] == table[g][s]);
  return 0;
}
