#pragma once

#include <YRT/Core/Fn.h>

/// Every registered node class in registration order: class, type name, chunk name.
/// An abstract class has no chunk name.
// clang-format off
#define YRT_NODE_CLASSES(ROW) \
    ROW(XBase, "base", "") \
    ROW(XConstraint, "constraint", "") \
    ROW(XField, "field", "") \
    ROW(XDeformer, "deformer", "") \
    ROW(XNonLinearDeformer, "nonLinear", "") \
    ROW(XShadingNode, "shadingNode", "") \
    ROW(XMaterial, "material", "") \
    ROW(XShape, "shape", "") \
    ROW(XCollisionObject, "collisionObject", "") \
    ROW(XGeometry, "geometry", "") \
    ROW(XParametricBase, "parametricBase", "") \
    ROW(XParametricCurve, "parametricCurve", "") \
    ROW(XParametricSurface, "parametricSurface", "") \
    ROW(XLight, "light", "") \
    ROW(XExtendedLight, "extendedLight", "") \
    ROW(XVolumeObject, "volumeObject", "") \
    ROW(XTexture, "texture", "TEXTURE") \
    ROW(XEnvmapBaseTexture, "envMap", "") \
    ROW(XNodeCollection, "nodeCollection", "") \
    ROW(XAimConstraint, "aimConstraint", "AIM_CONSTRAINT") \
    ROW(XAmbientLight, "ambientLight", "AMBIENT_LIGHT") \
    ROW(XAnisotropic, "anisotropic", "ANISOTROPIC") \
    ROW(XAnimCycle, "animCycle", "ANIM_CYCLE") \
    ROW(XAnimationTake, "animationTake", "ANIMATION_TAKE") \
    ROW(XAir, "air", "AIR_FIELD") \
    ROW(XAreaLight, "areaLight", "AREA_LIGHT") \
    ROW(XBaseLattice, "baseLattice", "BASE_LATTICE") \
    ROW(XBone, "bone", "BONE") \
    ROW(XBezierCurve, "bezierCurve", "BEZIER_CURVE") \
    ROW(XBezierPatch, "bezierPatch", "BEZIER_PATCH") \
    ROW(XBlinn, "blinn", "BLINN") \
    ROW(XBlendShape, "blendShape", "BLEND_SHAPE") \
    ROW(XBumpMap, "bumpMap", "BUMP_MAP") \
    ROW(XCamera, "camera", "CAMERA") \
    ROW(XCluster, "cluster", "CLUSTER") \
    ROW(XCollisionBox, "collisionBox", "COLLISION_BOX") \
    ROW(XCollisionCone, "collisionCone", "COLLISION_CONE") \
    ROW(XCollisionCapsule, "collisionCapsule", "COLLISION_CAPSULE") \
    ROW(XCollisionCylinder, "collisionCylinder", "COLLISION_CYLINDER") \
    ROW(XCollisionMesh, "collisionMesh", "COLLISION_MESH") \
    ROW(XCollisionSphere, "collisionSphere", "COLLISION_SPHERE") \
    ROW(XCubeMap, "cubeMap", "CUBE_MAP") \
    ROW(XDirectionalLight, "directionalLight", "DIRECTIONAL_LIGHT") \
    ROW(XDisplayLayer, "displayLayer", "DISPLAY_LAYER") \
    ROW(XDrag, "drag", "DRAG_FIELD") \
    ROW(XEmitter, "emitter", "EMITTER") \
    ROW(XFFD, "ffd", "FFD") \
    ROW(XGeometryConstraint, "geometryConstraint", "GEOMETRY_CONSTRAINT") \
    ROW(XGravity, "gravity", "GRAVITY_FIELD") \
    ROW(XHermiteCurve, "hermiteCurve", "HERMITE_CURVE") \
    ROW(XHermitePatch, "hermitePatch", "HERMITE_PATCH") \
    ROW(XHwShaderNode, "hwShader", "HW_SHADER") \
    ROW(XIkChain, "ikChain", "IK_CHAIN") \
    ROW(XJoint, "joint", "JOINT") \
    ROW(XJiggleDeformer, "jiggleDeformer", "JIGGLE_DEFORMER") \
    ROW(XJointCluster, "jointCluster", "JOINT_CLUSTER") \
    ROW(XLambert, "lambert", "LAMBERT") \
    ROW(XLattice, "lattice", "LATTICE") \
    ROW(XLayeredShader, "layeredShader", "LAYERED_SHADER") \
    ROW(XLayeredTexture, "layeredTexture", "LAYERED_TEXTURE") \
    ROW(XLocator, "locator", "LOCATOR") \
    ROW(XLookAtConstraint, "lookAt", "LOOK_AT_CONSTRAINT") \
    ROW(XMesh, "mesh", "MESH") \
    ROW(XMeshVertexColours, "mv", "MESH_VTX_COLOURS") \
    ROW(XNewton, "newton", "NEWTON_FIELD") \
    ROW(XNonLinearBend, "nonLinearBend", "NONLINEAR_BEND") \
    ROW(XNonLinearFlare, "nonLinearFlare", "NONLINEAR_FLARE") \
    ROW(XNonLinearSine, "nonLinearSine", "NONLINEAR_SINE") \
    ROW(XNonLinearSquash, "nonLinearSquash", "NONLINEAR_SQUASH") \
    ROW(XNonLinearTwist, "nonLinearTwist", "NONLINEAR_TWIST") \
    ROW(XNonLinearWave, "nonLinearWave", "NONLINEAR_WAVE") \
    ROW(XNormalConstraint, "normalConstraint", "NORMAL_CONSTRAINT") \
    ROW(XNurbsCurve, "nurbsCurve", "NURBS_CURVE") \
    ROW(XNurbsSurface, "nurbsSurface", "NURBS_SURFACE") \
    ROW(XObjectSet, "objectSet", "OBJECT_SET") \
    ROW(XOrientConstraint, "orientConstraint", "ORIENT_CONSTRAINT") \
    ROW(XParentConstraint, "parentConstraint", "PARENT_CONSTRAINT") \
    ROW(XParticleShape, "particleShape", "PARTICLE") \
    ROW(XPhong, "phong", "PHONG") \
    ROW(XPhongE, "phongE", "PHONGE") \
    ROW(XPointConstraint, "pointConstraint", "POINT_CONSTRAINT") \
    ROW(XPointLight, "pointLight", "POINT_LIGHT") \
    ROW(XPoleVectorConstraint, "poleVectorConstraint", "POLE_VECTOR_CONSTRAINT") \
    ROW(XPolygonMesh, "polygonMesh", "POLYGON_MESH") \
    ROW(XRampShader, "rampShader", "RAMP_SHADER") \
    ROW(XRadial, "radial", "RADIAL_FIELD") \
    ROW(XRenderLayer, "renderLayer", "RENDER_LAYER") \
    ROW(XScaleConstraint, "scaleConstraint", "SCALE_CONSTRAINT") \
    ROW(XSculptDeformer, "sculptDeformer", "SCULPT_DEFORMER") \
    ROW(XSkinCluster, "skinCluster", "SKIN") \
    ROW(XSpecular, "specular", "") \
    ROW(XSphereMap, "sphereMap", "SPHERE_MAP") \
    ROW(XSpotLight, "spotLight", "SPOT_LIGHT") \
    ROW(XSurfaceShader, "surfaceShader", "SURFACE_SHADER") \
    ROW(XTangentConstraint, "tangentConstraint", "TANGENT_CONSTRAINT") \
    ROW(XTexPlacement2D, "texturePlacement2D", "TEXTURE_2D") \
    ROW(XTexPlacement3D, "texturePlacement3D", "TEXTURE_PLACEMENT_3D") \
    ROW(XTurbulence, "turbulence", "TURBULENCE_FIELD") \
    ROW(XUniform, "uniformField", "UNIFORM_FIELD") \
    ROW(XUseBackground, "useBackground", "USE_BACKGROUND") \
    ROW(XVolumeAxis, "volumeAxis", "VOLUME_AXIS_FIELD") \
    ROW(XVolumeBox, "volumeBox", "VOLUME_BOX") \
    ROW(XVolumeCone, "volumeCone", "VOLUME_CONE") \
    ROW(XVolumeCylinder, "volumeCylinder", "VOLUME_CYLINDER") \
    ROW(XVolumeSphere, "volumeSphere", "VOLUME_SPHERE") \
    ROW(XVolumeLight, "volumeLight", "VOLUME_LIGHT") \
    ROW(XVortex, "vortex", "VORTEX_FIELD") \
    ROW(XWireDeformer, "wireDeformer", "WIRE_DEFORMER") \
    ROW(XWrapDeformer, "wrapDeformer", "WRAP_DEFORMER")
// clang-format on

namespace YRT {

// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is a name.
#define YRT_DECLARE_CLASS(Class, typeName, chunkName) class Class;
YRT_NODE_CLASSES(YRT_DECLARE_CLASS)
#undef YRT_DECLARE_CLASS

}  // namespace YRT
