#pragma once

// The whole public interface of the scene library.

// The model and what it holds
#include <YRT/Core/DisplayLayer.h>
#include <YRT/Core/ExtraAttributes.h>
#include <YRT/Core/Factories.h>
#include <YRT/Core/FileLogger.h>
#include <YRT/Core/ImageData.h>
#include <YRT/Core/Info.h>
#include <YRT/Core/InheritedNode.h>
#include <YRT/Core/Instance.h>
#include <YRT/Core/Logger.h>
#include <YRT/Core/Model.h>
#include <YRT/Core/NewNode.h>
#include <YRT/Core/ObjectSet.h>
#include <YRT/Core/Proxies.h>
#include <YRT/Core/RenderLayer.h>
#include <YRT/Core/TypeRegistry.h>
#include <YRT/Core/UserData.h>
#include <YRT/Core/Version.h>

// Streams, maths and files
#include <YRT/IO/FileIO.h>
#include <YRT/IO/TextReader.h>
#include <YRT/IO/TextWriter.h>
#include <YRT/Math/EulerRotation.h>
#include <YRT/Platform/FileRecord.h>

// Meshes, curves and surfaces
#include <YRT/Geometry/BezierCurve.h>
#include <YRT/Geometry/BezierPatch.h>
#include <YRT/Geometry/HermiteCurve.h>
#include <YRT/Geometry/HermitePatch.h>
#include <YRT/Geometry/Mesh.h>
#include <YRT/Geometry/MeshVertexColours.h>
#include <YRT/Geometry/NurbsCurve.h>
#include <YRT/Geometry/NurbsSurface.h>
#include <YRT/Geometry/PolygonMesh.h>

// Cameras, locators, collision shapes and volumes
#include <YRT/Dynamics/CollisionBox.h>
#include <YRT/Dynamics/CollisionCapsule.h>
#include <YRT/Dynamics/CollisionCone.h>
#include <YRT/Dynamics/CollisionCylinder.h>
#include <YRT/Dynamics/CollisionMesh.h>
#include <YRT/Dynamics/CollisionSphere.h>
#include <YRT/Dynamics/VolumeBox.h>
#include <YRT/Dynamics/VolumeCone.h>
#include <YRT/Dynamics/VolumeCylinder.h>
#include <YRT/Dynamics/VolumeSphere.h>
#include <YRT/Geometry/Camera.h>
#include <YRT/Geometry/Locator.h>

// Lights
#include <YRT/Lights/AmbientLight.h>
#include <YRT/Lights/AreaLight.h>
#include <YRT/Lights/DirectionalLight.h>
#include <YRT/Lights/PointLight.h>
#include <YRT/Lights/SpotLight.h>
#include <YRT/Lights/VolumeLight.h>

// Materials and textures
#include <YRT/Shading/Anisotropic.h>
#include <YRT/Shading/Blinn.h>
#include <YRT/Shading/BumpMap.h>
#include <YRT/Shading/CubeMap.h>
#include <YRT/Shading/HwShaderNode.h>
#include <YRT/Shading/LayeredShader.h>
#include <YRT/Shading/LayeredTexture.h>
#include <YRT/Shading/Phong.h>
#include <YRT/Shading/PhongE.h>
#include <YRT/Shading/RampShader.h>
#include <YRT/Shading/SphereMap.h>
#include <YRT/Shading/TexPlacement2D.h>
#include <YRT/Shading/TexPlacement3D.h>
#include <YRT/Shading/UseBackground.h>

// Bones, constraints and IK
#include <YRT/Rigging/AimConstraint.h>
#include <YRT/Rigging/Bone.h>
#include <YRT/Rigging/Constraint.h>
#include <YRT/Rigging/GeometryConstraint.h>
#include <YRT/Rigging/IkChain.h>
#include <YRT/Rigging/Joint.h>
#include <YRT/Rigging/LookAtConstraint.h>
#include <YRT/Rigging/NormalConstraint.h>
#include <YRT/Rigging/OrientConstraint.h>
#include <YRT/Rigging/ParentConstraint.h>
#include <YRT/Rigging/PointConstraint.h>
#include <YRT/Rigging/PoleVectorConstraint.h>
#include <YRT/Rigging/ScaleConstraint.h>
#include <YRT/Rigging/TangentConstraint.h>

// Deformers and lattices
#include <YRT/Deformers/BaseLattice.h>
#include <YRT/Deformers/BlendShape.h>
#include <YRT/Deformers/Cluster.h>
#include <YRT/Deformers/Deformer.h>
#include <YRT/Deformers/FFD.h>
#include <YRT/Deformers/JiggleDeformer.h>
#include <YRT/Deformers/JointCluster.h>
#include <YRT/Deformers/Lattice.h>
#include <YRT/Deformers/NonLinearBend.h>
#include <YRT/Deformers/NonLinearDeformer.h>
#include <YRT/Deformers/NonLinearFlare.h>
#include <YRT/Deformers/NonLinearSine.h>
#include <YRT/Deformers/NonLinearSquash.h>
#include <YRT/Deformers/NonLinearTwist.h>
#include <YRT/Deformers/NonLinearWave.h>
#include <YRT/Deformers/SculptDeformer.h>
#include <YRT/Deformers/SkinCluster.h>
#include <YRT/Deformers/WireDeformer.h>
#include <YRT/Deformers/WrapDeformer.h>

// Fields, emitters and particles
#include <YRT/Dynamics/Air.h>
#include <YRT/Dynamics/Drag.h>
#include <YRT/Dynamics/Emitter.h>
#include <YRT/Dynamics/Gravity.h>
#include <YRT/Dynamics/Newton.h>
#include <YRT/Dynamics/ParticleShape.h>
#include <YRT/Dynamics/Radial.h>
#include <YRT/Dynamics/Turbulence.h>
#include <YRT/Dynamics/Uniform.h>
#include <YRT/Dynamics/VolumeAxis.h>
#include <YRT/Dynamics/Vortex.h>

// Animation
#include <YRT/Animation/AnimCycle.h>
#include <YRT/Animation/AnimationTake.h>
