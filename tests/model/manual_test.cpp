/*
 * Checks that ManualPath points at a PDF in the program folder by reading the first five bytes for
 * the %PDF- signature. Also checks the message that ManualNotFoundText builds for a path that
 * could not be opened.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "model/settings.h"
#include "platform/text_codec.h"

namespace brelio {
namespace {

TEST(Manual, ShipsAsAPdfWhereTheManualCommandLooks) {
  const std::wstring path = ManualPath(Utf8ToWide(BRELIO_PROGRAM_DIR "/"));
  std::ifstream file(WideToUtf8(path), std::ios::binary);
  ASSERT_TRUE(file) << WideToUtf8(path);
  // Only the signature is read; the rest of the file is not examined.
  std::string head(5, '\0');
  file.read(head.data(), 5);
  EXPECT_EQ(head, "%PDF-");

  // The message is the full path followed by a fixed phrase.
  EXPECT_EQ(ManualNotFoundText(L"/opt/brelio/" + std::wstring(kManualFileName)),
            L"/opt/brelio/操作説明書ぶれりお四字熟語.pdf が開けませんでした");
}

}  // namespace
}  // namespace brelio
