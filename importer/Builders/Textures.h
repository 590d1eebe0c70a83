#pragma once

#include <maya/MObject.h>
#include <maya/MStatus.h>

namespace YRT {
class XBase;
class XBumpMap;
class XCubeMap;
class XSphereMap;
}  // namespace YRT

namespace YRT::Importer {

class ImportContext;

/// The step that makes a place2dTexture node, which is recorded, and a file node for each 2D placement.
MStatus CreateTextures(ImportContext& context);

/// The file node of a 2D placement, or the null object.
MObject GetFileTextureNode(const XBase* placement);
/// Feeds an attribute of `node` from an output of the file node of `input`, if that is a 2D placement.
MStatus ConnectTexture(const XBase* input, const XBase& node, const char* attribute,
                       const char* output = "outColor");

// Maps are built for the first material that uses them.
MStatus CreateBumpMap(XBumpMap& map);
MStatus CreateCubeMap(XCubeMap& map);
MStatus CreateSphereMap(XSphereMap& map);

/// The step that gives each environment map the matrix of its 3D placement, once the transforms exist.
MStatus ConnectPlacement3D(ImportContext& context);

}  // namespace YRT::Importer
