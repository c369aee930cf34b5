/*
 * Loads a level's question file as UTF-8 text, reads the record count after "<textno/>", and
 * copies the quoted fields from "<start/>" on into the fixed array of records. LoadLevelQuestions
 * switches file_ and path_ first and puts them back when the new file is refused.
 */
#include "game/question_set.h"

#include <algorithm>

#include "platform/file_io.h"
#include "platform/text_codec.h"
#include "platform/whole_number.h"

namespace brelio {

namespace {

std::wstring* FieldOf(QuestionRecord& record, int field) {
  switch (field) {
    case 0: return &record.recordId;
    case 1: return &record.firstHalf;
    case 2: return &record.secondHalf;
    case 3: return &record.firstReading;
    // Fields follow the order of their quotes; any index past 3 lands in the second reading.
    default: return &record.secondReading;
  }
}

}  // namespace

std::wstring QuestionFileName(int level) { return L"kw_level" + std::to_wstring(level + 1) + L".txt"; }

QuestionSet::QuestionSet(std::wstring questionFolder)
    : folder_(std::move(questionFolder)), file_(QuestionFileName(0)), path_(folder_ + file_) {}

void QuestionSet::LoadLevelQuestions(int level) {
  std::wstring keptPath = path_;
  std::wstring keptFile = file_;
  file_ = QuestionFileName(level);
  path_ = folder_ + file_;
  // A refusal happens before any record is written, so rereading the kept file only restores path_
  // and file_ and that file's records.
  if (LoadQuestionFile() == 0) {
    path_ = keptPath;
    file_ = keptFile;
    LoadQuestionFile();
  }
}

int QuestionSet::LoadQuestionFile() {
  auto bytes = ReadWholeFile(path_);
  return bytes ? LoadQuestionText(*bytes) : 0;
}

int QuestionSet::LoadQuestionText(std::string_view bytes) {
  std::wstring text = Utf8ToWide(bytes);
  // The text ends at its first zero character, as a zero-terminated string would.
  text.resize(std::min(text.find(L'\0'), text.size()));
  auto countTag = text.find(L"<textno/>");
  if (countTag == std::wstring::npos) return 0;
  // 9 is the length of "<textno/>"; the count is the number that starts right after the tag.
  int count = ReadLeadingNumber(std::wstring_view(text).substr(countTag + 9)).value;
  auto start = text.find(L"<start/>");
  // The parse result is dropped, so a text with the tag counts as used even when it has no
  // "<start/>".
  if (start != std::wstring::npos) ParseQuestionRecords(std::wstring_view(text).substr(start), count);
  return 1;
}

int QuestionSet::ParseQuestionRecords(std::wstring_view text, int count) {
  // Records past the hundredth are not read: the set has no room for them.
  int records = count < kMaxQuestions ? count : kMaxQuestions;
  std::size_t position = 0;
  // A missing quote stops the parse with the fields before it already written. A count of 0 or
  // less writes nothing and returns 1.
  for (int i = 0; i < records; ++i) {
    for (int field = 0; field < 5; ++field) {
      auto open = text.find(L'"', position);
      if (open == std::wstring_view::npos) return 0;
      auto close = text.find(L'"', open + 1);
      if (close == std::wstring_view::npos) return 0;
      std::size_t limit = field == 0 ? kRecordIdMax : kQuestionFieldMax;
      std::size_t length = close - open - 1;
      *FieldOf(questions_[static_cast<std::size_t>(i)], field) =
          std::wstring(text.substr(open + 1, length < limit ? length : limit));
      position = close + 1;
    }
  }
  return 1;
}

}  // namespace brelio
