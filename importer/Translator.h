#pragma once

#include <maya/MFileObject.h>
#include <maya/MPxFileTranslator.h>
#include <maya/MString.h>

namespace YRT::Importer {

/// The translator "YRT Import". It only reads, and has no options.
class YRTImport final : public MPxFileTranslator {
public:
    static void* creator();

    MStatus reader(const MFileObject& file, const MString& options, FileAccessMode mode) override;
    MStatus writer(const MFileObject&, const MString&, FileAccessMode) override { return MS::kFailure; }
    bool haveReadMethod() const override { return true; }
    bool haveWriteMethod() const override { return false; }
    MString defaultExtension() const override { return "yrt"; }
    MString filter() const override { return "*.yrt"; }
    /// Goes by the name alone: any that ends in "yrt" or "ylt", with or without a dot, could be ours.
    MFileKind identifyFile(const MFileObject& file, const char* buffer, short size) const override;
};

}  // namespace YRT::Importer
