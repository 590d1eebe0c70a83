#include <maya/MFileIO.h>
#include <maya/MFileObject.h>
#include <maya/MPxFileTranslator.h>

#include <filesystem>

#include "host/Api/Call.h"
#include "host/App/Paths.h"
#include "host/App/Settings.h"

MString MFileIO::currentFile() {
    const std::string& file = host::TheSceneSettings().file;
    std::error_code error;
    return host::TextOf(std::filesystem::absolute(host::PathOf(file.empty() ? "untitled" : file), error))
        .c_str();
}

MStatus MFileObject::setFullName(const MString& fullName) {
    return host::Attempt(HOST_CALL, [&] { fullName_ = fullName; });
}

MString MFileObject::name() const { return host::ToMString(host::View(fullName_).substr(path().length())); }
MString MFileObject::path() const { return {fullName_.asChar(), fullName_.rindex('/') + 1}; }

bool MFileObject::exists() const {
    std::error_code error;
    return std::filesystem::exists(host::PathOf(fullName_.asChar()), error);
}

MPxFileTranslator::~MPxFileTranslator() = default;

MStatus MPxFileTranslator::reader(const MFileObject&, const MString&, FileAccessMode) { return MS::kFailure; }
MStatus MPxFileTranslator::writer(const MFileObject&, const MString&, FileAccessMode) { return MS::kFailure; }

MPxFileTranslator::MFileKind MPxFileTranslator::identifyFile(const MFileObject&, const char*, short) const {
    return kNotMyFileType;
}
