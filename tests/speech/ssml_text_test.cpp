/*
 * Tests RewriteCharacterData, which passes each run of text inside the root element to a callback
 * and splices the result back in. Markup, comments, processing instructions, and entity and
 * character references stay as written. It returns nullopt for a document that is not well-formed
 * XML.
 */
#include "speech/ssml_text.h"

#include <gtest/gtest.h>

#include <string>

namespace talvox {
namespace {

// Wraps each run in brackets, so the output shows exactly where the runs were cut.
std::optional<std::string> Bracketed(std::string_view document) {
  return RewriteCharacterData(document, [](std::string_view text) {
    std::string bracketed = "[";
    bracketed.append(text);
    return bracketed += "]";
  });
}

// References split the text into separate runs, so "a&amp;b" gives [a] and [b]. Nothing outside
// the root element is passed on: not the byte-order mark, the prolog or the trailing newline. A
// bare '>' stays in the text, and an empty root gives no run.
TEST(RewriteCharacterData, RewritesOnlyTextBetweenMarkupAndReferences) {
  struct Case {
    const char* document;
    const char* rewritten;
  };
  const Case cases[] = {
      {"<speak version=\"1.0\" xml:lang=\"ja-JP\">\r\n山田\r\n</speak>",
       "<speak version=\"1.0\" xml:lang=\"ja-JP\">[\r\n山田\r\n]</speak>"},
      {"<speak>a&amp;b&#x3042;c</speak>", "<speak>[a]&amp;[b]&#x3042;[c]</speak>"},
      {"<speak a='漢&lt;字'><break time=\"1s\"/>山<!-- 川 -->川<?pi 谷?></speak>",
       "<speak a='漢&lt;字'><break time=\"1s\"/>[山]<!-- 川 -->[川]<?pi 谷?></speak>"},
      {"\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- 前 --><speak >x</speak >\n",
       "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- 前 --><speak >[x]</speak >\n"},
      {"<speak><voice xml:lang=\"en\">a > b</voice></speak>", "<speak><voice xml:lang=\"en\">[a > b]</voice></speak>"},
      {"<speak/>", "<speak/>"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Bracketed(c.document), std::optional<std::string>(c.rewritten)) << c.document;
  }
}

// Refused documents include those with no root or two roots, text outside the root, mismatched or
// unclosed tags, and a bare '<' or '&'. Also refused are undefined entities, forbidden or
// overflowing character references, and control, disallowed or malformed UTF-8 bytes. Bad
// attributes, a name starting with a digit, an unclosed comment, CDATA, DOCTYPE and an embedded
// NUL are refused too.
TEST(RewriteCharacterData, RefusesWhatIsNotWellFormed) {
  const std::string cases[] = {
      "",
      "text only",
      "<speak>unclosed",
      "<speak></voice>",
      "<speak>a</speak><speak>b</speak>",
      "<speak>a</speak>trailing",
      "leading<speak>a</speak>",
      "<speak>a < b</speak>",
      "<speak>a & b</speak>",
      "<speak>&nbsp;</speak>",
      "<speak>&#0;</speak>",
      "<speak>&#xD800;</speak>",
      "<speak>&#99999999999;</speak>",
      "<speak>\x01</speak>",
      "<speak>\xEF\xBF\xBE</speak>",
      "<speak>\xC0\xAF</speak>",
      "<speak>\xED\xA0\x80</speak>",
      "<speak>\xE3\x81</speak>",
      "<speak a=1>x</speak>",
      "<speak a=\"1\"b=\"2\">x</speak>",
      "<speak a=\"<\">x</speak>",
      "<speak a=\"x>x</speak>",
      "<1speak>x</1speak>",
      "<speak><!-- open </speak>",
      "<speak><![CDATA[x]]></speak>",
      "<!DOCTYPE speak><speak>x</speak>",
      std::string("<speak>a\0b</speak>", 17),
  };
  for (const std::string& document : cases) {
    EXPECT_FALSE(Bracketed(document).has_value()) << document;
  }
}

}  // namespace
}  // namespace talvox
