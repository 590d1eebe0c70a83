#pragma once

#include <YRT/Shading/ShadingInput.h>

namespace YRT {

/// What files before version 4 hold for a material of any class. Each class keeps what it has a use for.
struct OldMaterial {
    /// A plain Lambert's text is the only one without a specular line.
    bool Read(TextReader& in, bool withSpecular);
    /// Fails unless the colour has its old name, and, when `lit`, the ambient and the specular colour too.
    /// They are given their present names.
    bool Read(XFileIO& io, bool lit);

    XShadingInput ambient{"ambient_colour"};
    XShadingInput colour{"colour"};
    XShadingInput specular{"specular_colour"};
    XShadingInput incandescence{"incandescence"};
    XShadingInput transparency{"transparency"};
    float shininess = 0;  ///< only the binary form holds it
    XNodeId bumpMap = 0;
    XNodeId envMap = 0;
    XNodeId hardwareShader = 0;
};

}  // namespace YRT
