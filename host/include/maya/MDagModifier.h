#pragma once

#include <maya/MDGModifier.h>

/// A list of changes to DAG nodes.
class MDagModifier : public MDGModifier {};
