#pragma once

#include <string>

namespace YRTExport {

/// Runs the Lua of an options file in a state of its own, which has `NewNode`, `InheritedNode` and
/// `ExtendedNode` and no standard library. What they declare is added to `gDeclaredTypes`. An error ends the
/// text and is shown as a warning; the declarations before it stay.
void RunLua(const std::string& text, const std::string& path);

}  // namespace YRTExport
