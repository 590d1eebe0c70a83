#pragma once

#include "host/Graph/Node.h"

namespace host {

/// Enters a material in "defaultShaderList".
void ListAsShader(Node& material);

}  // namespace host
