#include <YRT/Shading/Phong.h>

#include <YRT/IO/Fields.h>

namespace YRT {

FieldList XPhong::Fields() {
    static constexpr Field kFields[] = {
        Member<&XPhong::shininess_>("shininess").TextOnly(),
        // An older binary record holds it in its OldMaterial.
        BinaryMember<&XPhong::shininess_>().Since(4),
    };
    return kFields;
}

}  // namespace YRT
