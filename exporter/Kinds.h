#pragma once

#include <maya/MFn.h>

// Function-set kinds that this plug-in knows only by their numbers in the Maya 2009 API, which it is built
// against. Another API version may number them otherwise: look their names up there.
namespace YRTExport::Kinds {

/// Three viewport aids derived from the transform, which the transform walk leaves out beside the
/// manipulators.
inline constexpr MFn::Type kViewportTransform148 = MFn::Type(148);
inline constexpr MFn::Type kViewportTransform205 = MFn::Type(205);
inline constexpr MFn::Type kViewportTransform230 = MFn::Type(230);
/// A node of this kind is never taken for a declared custom node.
inline constexpr MFn::Type kNeverCustom192 = MFn::Type(192);
/// Two shapes whose history holds deformers of their own, as meshes and surfaces do.
inline constexpr MFn::Type kHistoryShape893 = MFn::Type(893);
inline constexpr MFn::Type kHistoryShape900 = MFn::Type(900);
/// What connects an emitter or a particle shape to the geometry that it collides with or emits from.
inline constexpr MFn::Type kGeoConnector901 = MFn::Type(901);

}  // namespace YRTExport::Kinds
