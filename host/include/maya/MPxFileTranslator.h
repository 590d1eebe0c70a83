#pragma once

#include <maya/MFileObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>

/// The base of a plug-in's file format. The host makes one object of it and keeps it until it is
/// deregistered.
class MPxFileTranslator {
public:
    enum MFileKind { kIsMyFileType, kCouldBeMyFileType, kNotMyFileType };
    enum FileAccessMode {
        kUnknownAccessMode,
        kOpenAccessMode,
        kReferenceAccessMode,
        kImportAccessMode,
        kSaveAccessMode,
        kExportAccessMode,
        kExportActiveAccessMode,
    };

    virtual ~MPxFileTranslator();

    virtual MStatus reader(const MFileObject& file, const MString& options, FileAccessMode mode);
    virtual MStatus writer(const MFileObject& file, const MString& options, FileAccessMode mode);
    virtual bool haveReadMethod() const { return false; }
    virtual bool haveWriteMethod() const { return false; }
    virtual MString defaultExtension() const { return {}; }
    virtual MString filter() const { return "*.*"; }
    /// `buffer` holds the first `size` bytes of the file.
    virtual MFileKind identifyFile(const MFileObject& file, const char* buffer, short size) const;
};
