#pragma once

#include <span>

#include "host/Nodes/Deformers/Deformer.h"

namespace host {

/// One of the six formulas, which is a type of handle shape.
struct NonLinearKind {
    std::string word;  ///< "bend"
    std::string handleType;
    MFn::Type fn;
    std::vector<AttributeRow> values;
};

std::span<const NonLinearKind> NonLinearKinds();

/// Makes the deformer, and its handle in the middle of the geometry. The deformer gets the values of the kind
/// as attributes of its own, which drive those of the handle shape.
Node& CreateNonLinear(const NonLinearKind& kind, std::string_view name,
                      const std::vector<SetMember>& geometry);

}  // namespace host
