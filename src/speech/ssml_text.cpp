/*
 * Copies an XML document byte for byte while checking that it is well formed. Each run of
 * character data is passed through the rewrite function instead. Tags, attributes, references,
 * comments and processing instructions are copied unchanged. Rewriter moves pos_ through doc_ and
 * appends to out_. It keeps the names of the open elements on a stack of views into the document.
 * Any fault fails the whole document: a non-XML character, a DOCTYPE or CDATA section, mismatched
 * tags, a bad reference or content after the root.
 */
#include "speech/ssml_text.h"

#include <vector>

#include "speech/utf8.h"

namespace talvox {

namespace {

bool IsXmlChar(char32_t c) {
  // Below 0x20 only tab, line feed and carriage return are allowed; kBadCodePoint and the
  // noncharacters U+FFFE and U+FFFF are rejected.
  if (c < 0x20) return c == 0x09 || c == 0x0A || c == 0x0D;
  return c != kBadCodePoint && c != 0xFFFE && c != 0xFFFF;
}

bool IsXmlText(std::string_view text) {
  // The check runs once over the whole document, so the parser below can step through bytes
  // without decoding.
  for (std::size_t pos = 0; pos < text.size();) {
    if (!IsXmlChar(DecodeUtf8(text, pos))) return false;
  }
  return true;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Markup is ASCII; every byte of a multi-byte character is at least 0x80, so names may
// hold any of those without decoding them.
bool IsNameStart(char c) {
  const auto b = static_cast<unsigned char>(c);
  return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || b == '_' || b == ':' || b >= 0x80;
}

// Digits, '-' and '.' may follow a name's first character but never start it.
bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

bool IsValidReference(std::string_view body) {
  // Besides the five predefined entities, only numeric references pass, and only a lowercase 'x'
  // marks hex.
  if (body == "amp" || body == "lt" || body == "gt" || body == "quot" || body == "apos") return true;
  if (body.size() < 2 || body[0] != '#') return false;
  const bool hex = body[1] == 'x';
  std::string_view digits = body.substr(hex ? 2 : 1);
  // At most 8 digits, so the value cannot overflow char32_t: 0xFFFFFFFF and 99999999 both fit.
  if (digits.empty() || digits.size() > 8) return false;
  char32_t value = 0;
  for (char d : digits) {
    int v = -1;
    if (d >= '0' && d <= '9') v = d - '0';
    else if (hex && d >= 'a' && d <= 'f') v = d - 'a' + 10;
    else if (hex && d >= 'A' && d <= 'F') v = d - 'A' + 10;
    if (v < 0) return false;
    value = value * (hex ? 16 : 10) + static_cast<char32_t>(v);
  }
  // Example: "#x41" reads digits "41" as 0x41, 'A', and passes; "#x0" fails the XML-character
  // test.
  return value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF) && IsXmlChar(value);
}

class Rewriter {
 public:
  Rewriter(std::string_view document, const TextRewrite& rewrite) : doc_(document), rewrite_(rewrite) {}

  std::optional<std::string> Run() {
    if (!IsXmlText(doc_)) return std::nullopt;
    // A UTF-8 byte-order mark is copied through ahead of the prolog.
    if (doc_.substr(0, 3) == "\xEF\xBB\xBF") Copy(3);
    if (!Miscellany()) return std::nullopt;
    // The root must be a start tag; a self-closing root leaves open_ empty, so the loop is
    // skipped.
    if (!At("<") || At("</") || At("<!") || !StartTag()) return std::nullopt;
    while (!open_.empty()) {
      // The document ended with elements still open.
      if (pos_ >= doc_.size()) return std::nullopt;
      bool ok = true;
      if (At("</")) ok = EndTag();
      else if (At("<!--")) ok = Comment();
      else if (At("<?")) ok = Instruction();
      else if (At("<!")) ok = false;
      else if (At("<")) ok = StartTag();
      else ok = CharacterData();
      if (!ok) return std::nullopt;
    }
    // After the root only comments, instructions and white space may follow.
    if (!Miscellany() || pos_ != doc_.size()) return std::nullopt;
    return std::move(out_);
  }

 private:
  bool At(std::string_view s) const { return doc_.substr(pos_, s.size()) == s; }
  // A real NUL cannot occur after the XML-character check, so '\0' serves as an end mark that
  // every name, space, quote and '>' test rejects.
  char Peek() const { return pos_ < doc_.size() ? doc_[pos_] : '\0'; }

  void Copy(std::size_t n) {
    out_.append(doc_.substr(pos_, n));
    pos_ += n;
  }

  void CopySpace() {
    std::size_t n = 0;
    while (pos_ + n < doc_.size() && IsSpace(doc_[pos_ + n])) ++n;
    Copy(n);
  }

  // Comments, processing instructions and white space before and after the root.
  bool Miscellany() {
    for (;;) {
      CopySpace();
      if (At("<!--")) {
        if (!Comment()) return false;
      } else if (At("<?")) {
        if (!Instruction()) return false;
      } else {
        return true;
      }
    }
  }

  bool CopyThrough(std::string_view end, std::size_t from) {
    // The search starts past the opening marker, so markers cannot overlap: "<!-->" and "<?>" stay
    // unterminated.
    std::size_t found = doc_.find(end, pos_ + from);
    if (found == std::string_view::npos) return false;
    Copy(found + end.size() - pos_);
    return true;
  }

  bool Comment() { return CopyThrough("-->", 4); }
  bool Instruction() { return CopyThrough("?>", 2); }

  bool Name(std::string_view* name) {
    if (!IsNameStart(Peek())) return false;
    std::size_t start = pos_;
    while (IsNameChar(Peek())) ++pos_;
    if (name != nullptr) *name = doc_.substr(start, pos_ - start);
    out_.append(doc_.substr(start, pos_ - start));
    return true;
  }

  bool Reference() {
    std::size_t end = doc_.find(';', pos_);
    // pos_ is at '&'; the body up to ';' is checked and the reference is copied unchanged, never
    // rewritten.
    if (end == std::string_view::npos || !IsValidReference(doc_.substr(pos_ + 1, end - pos_ - 1))) return false;
    Copy(end + 1 - pos_);
    return true;
  }

  bool AttributeValue() {
    const char quote = Peek();
    if (quote != '"' && quote != '\'') return false;
    Copy(1);
    while (Peek() != quote) {
      // A '<' in a value or the document's end before the closing quote fails the tag.
      if (pos_ >= doc_.size() || Peek() == '<') return false;
      if (Peek() == '&') {
        if (!Reference()) return false;
      } else {
        Copy(1);
      }
    }
    Copy(1);
    return true;
  }

  bool StartTag() {
    Copy(1);
    std::string_view name;
    if (!Name(&name)) return false;
    for (;;) {
      // Each attribute must follow white space, so `<a b="1"c="2">` is rejected.
      const bool spaced = IsSpace(Peek());
      CopySpace();
      if (At("/>")) {
        Copy(2);
        return true;
      }
      if (At(">")) {
        Copy(1);
        // The name is a view into doc_, valid as long as the document.
        open_.push_back(name);
        return true;
      }
      if (!spaced || !Name(nullptr)) return false;
      CopySpace();
      if (Peek() != '=') return false;
      Copy(1);
      CopySpace();
      if (!AttributeValue()) return false;
    }
  }

  bool EndTag() {
    Copy(2);
    std::string_view name;
    // The end tag must close the innermost open element.
    if (!Name(&name) || name != open_.back()) return false;
    CopySpace();
    if (Peek() != '>') return false;
    Copy(1);
    open_.pop_back();
    return true;
  }

  bool CharacterData() {
    while (pos_ < doc_.size() && Peek() != '<') {
      if (Peek() == '&') {
        // References split the text: "a&amp;b" sends "a" and then "b" to the rewrite separately.
        if (!Reference()) return false;
        continue;
      }
      std::size_t end = doc_.find_first_of("<&", pos_);
      if (end == std::string_view::npos) end = doc_.size();
      // The rewrite's result is appended as it is, without further checking.
      out_ += rewrite_(doc_.substr(pos_, end - pos_));
      pos_ = end;
    }
    return true;
  }

  std::string_view doc_;
  const TextRewrite& rewrite_;
  std::size_t pos_ = 0;
  std::string out_;
  std::vector<std::string_view> open_;
};

}  // namespace

// Each call runs a fresh Rewriter from the start of the document.
std::optional<std::string> RewriteCharacterData(std::string_view document, const TextRewrite& rewrite) {
  return Rewriter(document, rewrite).Run();
}

}  // namespace talvox
