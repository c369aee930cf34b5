#pragma once

#include <array>
#include <string>
#include <string_view>

namespace brelio {

// Longest texts a record keeps; longer fields in a file are cut to these.
constexpr std::size_t kRecordIdMax = 15;
constexpr std::size_t kQuestionFieldMax = 127;
// Records a question set holds; a file's further records are not read.
constexpr int kMaxQuestions = 100;

// One idiom of four kanji, split into two halves of two.
struct QuestionRecord {
  int half = 0;  // on a dealt card: 0 it shows the first half, 1 the second
  std::wstring recordId;
  std::wstring firstHalf;
  std::wstring secondHalf;
  std::wstring firstReading;
  std::wstring secondReading;
  friend bool operator==(const QuestionRecord&, const QuestionRecord&) = default;
};

// File name of a level's question file, level 0..3: "kw_level1.txt" .. "kw_level4.txt".
std::wstring QuestionFileName(int level);

// The loaded question set and the file it came from. A load never clears the
// records: whatever a new file does not overwrite keeps the previous content.
class QuestionSet {
 public:
  // `questionFolder` ends with a separator; the set starts on "kw_level1.txt".
  explicit QuestionSet(std::wstring questionFolder);

  // Loads the level's file; when it cannot be used, the previous file is read again.
  void LoadLevelQuestions(int level);
  // 1 when the file at Path() was used; 0 when it cannot be read or has no "<textno/>".
  int LoadQuestionFile();
  // Uses a question file's bytes as LoadQuestionFile does: 0 when they hold no "<textno/>".
  int LoadQuestionText(std::string_view bytes);
  // Copies the quoted fields of `count` records from `text`; 0 when a quote is missing.
  int ParseQuestionRecords(std::wstring_view text, int count);

  std::array<QuestionRecord, kMaxQuestions>& Questions() { return questions_; }
  const std::array<QuestionRecord, kMaxQuestions>& Questions() const { return questions_; }
  const std::wstring& Folder() const { return folder_; }
  const std::wstring& Path() const { return path_; }
  const std::wstring& File() const { return file_; }

 private:
  std::wstring folder_;
  std::wstring file_;
  std::wstring path_;
  std::array<QuestionRecord, kMaxQuestions> questions_{};
};

}  // namespace brelio
