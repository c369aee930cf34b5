#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace talvox {

using TextRewrite = std::function<std::string(std::string_view)>;

// Passes every run of character data of an XML document through `rewrite` and keeps
// everything else byte for byte: tags with their attributes, comments, processing
// instructions and character references (a run never contains a reference, so what
// `rewrite` returns cannot break one). Nothing comes back when the document is not
// well-formed UTF-8 XML with one root element; document type declarations and CDATA
// sections are refused too, since a request never holds them.
std::optional<std::string> RewriteCharacterData(std::string_view document, const TextRewrite& rewrite);

}  // namespace talvox
