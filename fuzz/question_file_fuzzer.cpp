// A question file's bytes, as the game loads a level.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "game/question_set.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The folder is not used below: the bytes reach LoadQuestionText directly.
  brelio::QuestionSet set(L"/nonexistent/");
  set.LoadQuestionText(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const brelio::QuestionRecord& record : set.Questions()) {
    // Whatever the bytes hold, each parsed record keeps its id and its four text fields within
    // their caps.
    FUZZ_CHECK(record.recordId.size() <= brelio::kRecordIdMax);
    for (const std::wstring* field : {&record.firstHalf, &record.secondHalf, &record.firstReading, &record.secondReading})
      FUZZ_CHECK(field->size() <= brelio::kQuestionFieldMax);
  }
  return 0;
}
