#include "importer/Translator.h"

#include <string_view>

#include "importer/Driver.h"
#include "importer/Status.h"

namespace YRT::Importer {

void* YRTImport::creator() { return new (std::nothrow) YRTImport; }

MStatus YRTImport::reader(const MFileObject& file, const MString&, FileAccessMode) {
    return WithoutExceptions([&] { return ImportFile(file.fullName()); });
}

MPxFileTranslator::MFileKind YRTImport::identifyFile(const MFileObject& file, const char*, short) const {
    const MString name = file.name();
    const std::string_view text(name.asChar(), name.length());
    if (text.size() < 3) return kNotMyFileType;
    // Letter by letter: nothing is copied, so nothing can throw.
    const auto lower = [&](std::size_t fromEnd) {
        const char c = text[text.size() - fromEnd];
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    const bool claimed = lower(3) == 'y' && (lower(2) == 'r' || lower(2) == 'l') && lower(1) == 't';
    return claimed ? kCouldBeMyFileType : kNotMyFileType;
}

}  // namespace YRT::Importer
