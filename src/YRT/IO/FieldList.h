#pragma once

#include <YRT/IO/TextReader.h>

#include <span>

namespace YRT {

class XBase;
class XFileIO;
class TextWriter;

/// One row of a node class's field list. IO/Fields.h makes the rows.
struct Field {
    Keyword lead;
    bool (*read)(XBase&, TextReader&);
    void (*write)(const XBase&, TextWriter&);
    bool (*transfer)(XBase&, XFileIO&);
    void (*copy)(XBase&, const XBase&);
    int firstVersion = 0;
    bool endsLine = true;

    /// Files older than `version` do not hold the field. It is always written.
    constexpr Field Since(int version) const {
        Field field = *this;
        field.firstVersion = version;
        return field;
    }
    /// The next field is written on the same line.
    constexpr Field NoLineBreak() const {
        Field field = *this;
        field.endsLine = false;
        return field;
    }
    /// The binary form does not hold the field, or holds it at another place in the list.
    constexpr Field TextOnly() const {
        Field field = *this;
        field.transfer = nullptr;
        return field;
    }
};

/// The fields that one class adds to its parent's, in file order.
using FieldList = std::span<const Field>;

bool ReadFields(FieldList fields, XBase& node, TextReader& in);
bool WriteFields(FieldList fields, const XBase& node, TextWriter& out);
bool TransferFields(FieldList fields, XBase& node, XFileIO& io);
void CopyFields(FieldList fields, XBase& to, const XBase& from);

}  // namespace YRT
