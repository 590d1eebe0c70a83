// Emitters, particle shapes, and the connections that make a system of them and their fields.

#include "importer/Builders/Builder.h"
#include "importer/Builders/Dynamics.h"
#include "importer/Builders/Transforms.h"
#include "importer/Console.h"
#include "importer/Values.h"

namespace YRT::Importer {
namespace {

PlugValue MayaEmitterType(const XEmitter& emitter) {
    constexpr int kDirectional = 0, kOmni = 1, kSurface = 2, kCurve = 3, kVolume = 4;
    const XGeometry* const object = emitter.GetEmitterObject();
    switch (emitter.GetEmitterType()) {
        case XEmitter::kOmni: return kOmni;
        case XEmitter::kFromGeometry:
            return object && object->HasFn(XFn::kParametricCurve) ? kCurve : kSurface;
        case XEmitter::kVolume: return kVolume;
        default: return kDirectional;
    }
}

/// Maya numbers them as the library does, but has no disc and no grid.
PlugValue MayaEmitterVolume(const XEmitter& emitter) {
    const XEmitter::VolumeShape shape = emitter.GetVolumeShape();
    return static_cast<int>(shape >= XEmitter::kCube && shape <= XEmitter::kTorus ? shape : XEmitter::kCube);
}

constexpr ValueRow<XEmitter> kEmitterValues[] = {
    {"rate", From<&XEmitter::GetRate>},
    {"maxDistance", From<&XEmitter::GetMaxDistance>},
    {"minDistance", From<&XEmitter::GetMinDistance>},
    {"direction", From<&XEmitter::GetDirection>},
    {"spread", From<&XEmitter::GetSpread>},
    {"particleColor", From<&XEmitter::GetParticleColour>},
    {"emt", MayaEmitterType},
    {"spd", From<&XEmitter::GetSpeed>},
    {"srnd", From<&XEmitter::GetSpeedRandom>},
    {"vol", MayaEmitterVolume},
    {"volumeOffset", From<&XEmitter::GetVolumeOffset>},
    {"vsw", From<&XEmitter::GetVolumeSweep>},
    {"vsr", From<&XEmitter::GetInnerRadius>},
};

struct PlugPair {
    const char *source, *destination;
};

constexpr PlugPair kConnectorToEmitter[] = {
    {"sweptGeometry", "sweptGeometry"}, {"ownerVelocities", "ownerVelData"},
    {"ownerPositions", "ownerPosData"}, {"ownerCentroidLocal", "translate"},
    {"ownerCentroid", "ownerCentroid"},
};
constexpr PlugPair kParticlesToEmitter[] = {
    {"isFull", "isFull"},
    {"timeStepSize", "deltaTime"},
    {"inheritFactor", "inheritFactor"},
    {"startTime", "startTime"},
    {"seed", "seed"},
};
constexpr PlugPair kParticlesToField[] = {{"ppFieldData", "inputPPData"}, {"fieldData", "inputData"}};

constexpr int kNextElement = -1;

/// Of an array, the element with that index, or the one after those that it has.
MStatus FindPlugToConnect(const MObject& node, const char* attribute, int index, MPlug& plug) {
    MStatus status = FindPlug(node, attribute, plug);
    if (status && plug.isArray())
        plug = plug.elementByLogicalIndex(index == kNextElement ? plug.numElements() : index, &status);
    return status;
}

MString PlugPath(const MObject& node, const char* attribute) {
    return "\"" + MFnDependencyNode(node).name() + "." + attribute + "\"";
}

/// Shows nothing, but says in `failed` which plug it could not find, or which connection it could not make.
MStatus TryConnectPair(const MObject& source, const MObject& destination, const PlugPair& pair,
                       int sourceIndex, MString& failed) {
    MPlug from, to;
    failed = "no plug " + PlugPath(destination, pair.destination);
    IMPORT_TRY(FindPlugToConnect(destination, pair.destination, kNextElement, to));
    failed = "no plug " + PlugPath(source, pair.source);
    IMPORT_TRY(FindPlugToConnect(source, pair.source, sourceIndex, from));
    failed = "\"" + from.name() + "\" does not connect to \"" + to.name() + "\"";
    return Connect(from, to);
}

/// Shows its failure.
MStatus ConnectPair(const MObject& source, const MObject& destination, const PlugPair& pair,
                    int sourceIndex = kNextElement) {
    MString failed;
    return Shown(TryConnectPair(source, destination, pair, sourceIndex, failed));
}

/// Makes the connections one by one, each to and from a new element where a plug is an array.
MStatus ConnectArrayPlugs(const MObject& source, const MObject& destination,
                          std::span<const PlugPair> pairs) {
    for (const PlugPair& pair : pairs) IMPORT_TRY(ConnectPair(source, destination, pair));
    return MS::kSuccess;
}

/// The attribute that gives a shape's geometry in its own space. Only curves and surfaces call it "local".
const char* LocalGeometryOf(const MObject& shape) {
    if (MPlug local; FindPlug(shape, "local", local)) return "local";
    if (shape.hasFn(MFn::kMesh)) return "outMesh";
    return shape.hasFn(MFn::kLattice) ? "latticeOutput" : "local";
}

/// Feeds a geometry connector with the instance of the shape that is emitted from.
class YRTPostProcessGeoConnector final : public YRTImportPostProcess {
public:
    YRTPostProcessGeoConnector(const MObject& connector, const XEmitter& emitter)
        : connector_(connector),
          emitter_(emitter),
          geometry_(*emitter.GetEmitterObject()),
          transform_(*emitter.GetEmitterTransform()) {}

    MStatus Process() override {
        const MObject shape = GetHostObject(&geometry_);
        if (shape.isNull()) {
            WarnAbout("Could not connect emitter to geometry ", geometry_);
            return MS::kSuccess;
        }
        const struct {
            PlugPair pair;
            int index;
        } feeds[] = {{{"message", "owner"}, kNextElement},
                     {{LocalGeometryOf(shape), "localGeometry"}, kNextElement},
                     {{"worldMatrix", "worldMatrix"}, InstanceOf(shape)}};
        for (const auto& [pair, index] : feeds) {
            MString failed;
            if (const MStatus status = TryConnectPair(shape, connector_, pair, index, failed);
                status.error()) {
                ShowError(MString("Could not feed emitter ") + emitter_.GetName() + " from " +
                          geometry_.GetName() + ": " + failed + " " + status.errorString());
                return status;
            }
        }
        return MS::kSuccess;
    }

private:
    /// The first, unless the transform is another parent of the shape.
    int InstanceOf(MObject shape) const {
        const MFnDagNode fn(shape);
        for (unsigned i = 0; i < fn.parentCount(); ++i) {
            if (fn.parent(i) == GetHostObject(&transform_)) return static_cast<int>(i);
        }
        return 0;
    }

    MObject connector_;
    const XEmitter& emitter_;
    const XGeometry& geometry_;
    const XBone& transform_;
};

MStatus CreateGeoConnector(ImportContext& context, const XEmitter& emitter) {
    const XGeometry* const geometry = emitter.GetEmitterObject();
    const XBone* const transform = emitter.GetEmitterTransform();
    if (!geometry || !transform) return MS::kSuccess;

    MStatus status;
    const MObject connector = MFnDependencyNode().create("geoConnector", &status);
    IMPORT_CHECK(status);
    context.QueuePostProcess(std::make_unique<YRTPostProcessGeoConnector>(connector, emitter));
    return ConnectArrayPlugs(connector, GetHostObject(&emitter), kConnectorToEmitter);
}

MStatus ConnectToTime(const XBase& node) {
    if (!MyMayaLookup::Find(&node)) return MS::kFailure;
    return ConnectPlugs(FindObjectByName("time1"), GetHostObject(&node), "outTime", "currentTime");
}

/// One that fails does not keep the others from their turn.
template <class Node>
MStatus ConnectAllToTime(const ImportContext& context) {
    MStatus result;
    for (const Node* node : context.List<Node>()) {
        if (!ConnectToTime(*node)) result = MS::kFailure;
    }
    return result;
}

MStatus ConnectEmitterToParticles(const XEmitter* emitter, const XParticleShape& particles) {
    if (!MyMayaLookup::Find(emitter) || !MyMayaLookup::Find(&particles)) return MS::kFailure;
    constexpr PlugPair kEmitterToParticles[] = {{"output", "newParticles"}};
    IMPORT_TRY(ConnectArrayPlugs(GetHostObject(emitter), GetHostObject(&particles), kEmitterToParticles));
    return ConnectArrayPlugs(GetHostObject(&particles), GetHostObject(emitter), kParticlesToEmitter);
}

MStatus ConnectFieldToParticles(const XField* field, const XParticleShape& particles) {
    if (!MyMayaLookup::Find(field) || !MyMayaLookup::Find(&particles)) return MS::kFailure;
    constexpr PlugPair kFieldToParticles[] = {{"outputForce", "inputForce"}};
    IMPORT_TRY(ConnectArrayPlugs(GetHostObject(&particles), GetHostObject(field), kParticlesToField));
    return ConnectArrayPlugs(GetHostObject(field), GetHostObject(&particles), kFieldToParticles);
}

}  // namespace

MStatus CreateEmitter(ImportContext& context, XEmitter& emitter) {
    MFnDagNode fn;
    IMPORT_TRY(CreateDagNode(emitter, fn, "pointEmitter", GetHostObject(emitter.GetParent())));
    IMPORT_TRY(ApplyValues(fn, emitter, kEmitterValues));
    IMPORT_TRY(CreateGeoConnector(context, emitter));
    return ApplyTransformValues(fn.object(), emitter);
}

MStatus CreateParticleShape(ImportContext&, XParticleShape& particles) {
    MObject parent;
    IMPORT_TRY(FindShapeParent(particles, parent));
    MFnDagNode fn;
    return CreateDagNode(particles, fn, "particle", parent);
}

MStatus ConnectParticleSystems(ImportContext& context) {
    if (!ConnectAllToTime<XEmitter>(context))
        MGlobal::displayWarning("Could not connect particle emitter to time");
    if (!ConnectAllToTime<XParticleShape>(context))
        MGlobal::displayWarning("Could not connect particle shape to time");

    for (const XParticleShape* particles : context.List<XParticleShape>()) {
        for (std::uint32_t i = 0; i < particles->GetNumEmitters(); ++i) {
            if (!ConnectEmitterToParticles(particles->GetEmitter(i), *particles))
                MGlobal::displayWarning("Could not connect emitter to particle shape");
        }
        for (std::uint32_t i = 0; i < particles->GetNumFields(); ++i) {
            if (!ConnectFieldToParticles(particles->GetField(i), *particles))
                MGlobal::displayWarning("Could not connect field to particle shape");
        }
    }
    return MS::kSuccess;
}

}  // namespace YRT::Importer
