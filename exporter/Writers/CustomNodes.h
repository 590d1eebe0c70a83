#pragma once

class MObject;

// The chunks of types that the options file declares with `NewNode`.
namespace YRTExport {

class XFStream;

// For a node that no other writer of its section knows. Each writes nothing unless the node is declared with
// the base that belongs there.

bool WriteCustomTexture(XFStream& stream, const MObject& node);
bool WriteCustomShape(XFStream& stream, const MObject& node);
bool WriteCustomDeformer(XFStream& stream, const MObject& node);

/// The collected hardware shaders that are declared with the base "shader".
bool WriteCustomShaderNodes(XFStream& stream);

}  // namespace YRTExport
