#pragma once

#include <YRT/Dynamics/Emitter.h>
#include <YRT/Dynamics/Field.h>
#include <YRT/Dynamics/ParticleShape.h>

#include "importer/Context.h"

namespace YRT::Importer {

/// For each of the nine kinds of field.
MStatus CreateField(ImportContext& context, XField& field);

/// The geometry that it emits from is connected by a post-process action, since shapes are built later.
MStatus CreateEmitter(ImportContext& context, XEmitter& emitter);

/// A particle shape with Maya's default settings.
MStatus CreateParticleShape(ImportContext& context, XParticleShape& particles);

/// The step that connects emitters and particle shapes to time, and the shapes to their emitters and fields.
/// What fails costs a warning.
MStatus ConnectParticleSystems(ImportContext& context);

}  // namespace YRT::Importer
