#pragma once

#include <YRT/Lights/Light.h>

#include "importer/Context.h"

namespace YRT::Importer {

/// A light of an unknown kind becomes a point light. Maya's defaults stay for the shadow colour, the emit
/// flags, and what ambient and volume lights have of their own.
MStatus CreateLight(ImportContext& context, XLight& light);

}  // namespace YRT::Importer
