#pragma once

#include <YRT/Core/Model.h>

namespace YRT::Importer {

/// Keys the curves of a cycle at their own frames, on new float attributes where the nodes lack those that
/// they name. What fails is shown, and costs only that curve or node. The frame rate must be positive.
void ImportAnimCurves(const XAnimCycle& cycle, const XModel& model);

}  // namespace YRT::Importer
