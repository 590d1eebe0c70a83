#include "importer/Console.h"

#include <maya/MGlobal.h>

namespace YRT::Importer {

std::string Printable(std::string_view text) {
    constexpr unsigned char kFirstPrintable = 0x20;
    constexpr unsigned char kDelete = 0x7F;
    constexpr char kDigits[] = "0123456789abcdef";
    std::string printable;
    printable.reserve(text.size());
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code >= kFirstPrintable && code != kDelete) {
            printable += c;
        } else if (c == '\n') {
            printable += "\\n";
        } else if (c == '\r') {
            printable += "\\r";
        } else if (c == '\t') {
            printable += "\\t";
        } else {
            printable += {'\\', 'x', kDigits[code >> 4], kDigits[code & 0xF]};
        }
    }
    return printable;
}

void ShowWarning(const MString& text) {
    MGlobal::displayWarning(Printable({text.asChar(), text.length()}).c_str());
}

void ShowError(const MString& text) {
    MGlobal::displayError(Printable({text.asChar(), text.length()}).c_str());
}

}  // namespace YRT::Importer
