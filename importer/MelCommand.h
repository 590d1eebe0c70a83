#pragma once

#include <YRT/Math/Vec.h>
#include <maya/MStatus.h>
#include <maya/MString.h>

#include <cstdint>
#include <string>
#include <string_view>

class MDGModifier;

namespace YRT::Importer {

/// The only way in which the importer puts MEL together, so that nothing in a file can become code:
///
///     MelCommand("pointConstraint").Flag("-n", name).Flag("-o", offset).Add(CommandName(target)).Run(made);
///
/// Every text that is added becomes a string literal. Command names, flags and `Syntax` go in as they are,
/// and must be the importer's own words.
class MelCommand {
public:
    explicit MelCommand(const char* syntax) : text_(syntax) {}

    /// More MEL, such as a bare word, a backtick, or ";" and the next command.
    MelCommand& Syntax(const char* syntax);

    MelCommand& Add(std::string_view text);
    MelCommand& Add(const std::string& text) { return Add(std::string_view(text)); }
    MelCommand& Add(const char* text) { return Add(std::string_view(text)); }
    MelCommand& Add(const MString& text) { return Add(text.asChar()); }
    /// Any number or flag, with all its digits whatever the locale. One that is not finite makes `Run` fail.
    MelCommand& Add(double number);
    MelCommand& Add(const XVec3& vector) { return Add(vector.x).Add(vector.y).Add(vector.z); }

    template <class... Values>
    MelCommand& Flag(const char* flag, const Values&... values) {
        Syntax(flag);
        (Add(values), ...);
        return *this;
    }

    /// Runs without echo and without undo. The caller shows the status.
    MStatus Run() const;
    /// `name` becomes the result if that is a string, its first element if it is an array of them, else
    /// empty.
    MStatus Run(MString& name) const;
    /// Leaves the running to the modifier's `doIt`.
    MStatus Queue(MDGModifier& modifier) const;

private:
    MStatus GetText(MString& text) const;

    std::string text_;
    bool finite_ = true;
};

/// The command that gives an array plug, named as "node.attribute", that many elements.
inline MelCommand SizeCommand(const MString& plug, std::uint32_t size) {
    return MelCommand("setAttr").Flag("-size", size).Add(plug);
}

}  // namespace YRT::Importer
