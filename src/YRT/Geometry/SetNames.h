#pragma once

#include <string>
#include <string_view>

// The names of the uv, colour, index and vertex sets of meshes, as text spells them.

namespace YRT {

class TextReader;
class TextWriter;

/// A polygon mesh's way: drops one character, the opening quote, and takes all up to the next quote.
bool ReadQuotedName(TextReader& in, std::string& name);

/// A mesh's way: one token less its first and last character. A token that opens a quote without
/// closing it runs on to the next quote on its line.
bool ReadSetName(TextReader& in, std::string& name);
void WriteSetName(TextWriter& out, std::string_view name);

}  // namespace YRT
