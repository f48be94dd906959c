#pragma once

#include <QByteArray>

// The document types of an XML document read from outside (the CAD
// program's exchange XML, the parts of a workbook), and what comes before
// its root element. Neither kind of file ever carries a document type with
// declarations of its own (an internal subset), and Qt's XML reader works
// through such a subset's attribute declarations at a cost that grows with
// their square, then through every one of them at each element of the
// document: a file of a few megabytes would take minutes. The reader takes
// a document type even after the root element has begun, so the whole text
// is looked through for one; then the reader itself reads no further than
// the root element's start, and at most kMaxXmlPrologBytes.
enum class XmlProlog {
    Plain,             // no internal subset; the root element begins in time
    DeclaresEntities,  // an internal subset that declares entities
    InternalSubset,    // any other internal subset
    TooLong,           // more than kMaxXmlPrologBytes before the root element
};

// Far more than a declaration and a comment in front of the root element.
inline constexpr qsizetype kMaxXmlPrologBytes = 64 * 1024;

// Looks `bytes` through in whatever encoding the XML reader takes them. A
// document that is not well-formed before its root element is Plain: its
// reader reports the fault where it finds it.
XmlProlog CheckXmlProlog(const QByteArray& bytes);
