#pragma once

class MObject;

namespace YRTExport {

class XFStream;

/// For each of the nine kinds of field.
bool WriteField(XFStream& stream, const MObject& field);

/// Fails for an emitter that feeds no particle shape.
bool WriteEmitter(XFStream& stream, const MObject& emitter);

/// The settings and the fields. The particles themselves are not written.
bool WriteParticle(XFStream& stream, const MObject& particles);

}  // namespace YRTExport
