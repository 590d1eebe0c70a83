#include "importer/Translator.h"

#include <string>

#include "importer/Driver.h"
#include "importer/Status.h"

namespace YRT::Importer {

void* YRTImport::creator() { return new (std::nothrow) YRTImport; }

MStatus YRTImport::reader(const MFileObject& file, const MString&, FileAccessMode) {
    return WithoutExceptions([&] { return ImportFile(file.fullName()); });
}

MPxFileTranslator::MFileKind YRTImport::identifyFile(const MFileObject& file, const char*, short) const {
    MString name = file.name();
    const std::string lowerCase =
        name.toLowerCase().asChar();  // kept, as the lower-cased text may be a temporary
    return lowerCase.ends_with("yrt") || lowerCase.ends_with("ylt") ? kCouldBeMyFileType : kNotMyFileType;
}

}  // namespace YRT::Importer
