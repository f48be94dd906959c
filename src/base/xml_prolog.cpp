#include "base/xml_prolog.h"

#include <QStringDecoder>
#include <QXmlStreamReader>

#include <cstring>

namespace {

char16_t Unit(QByteArrayView text, qsizetype i)
{
    return static_cast<unsigned char>(text[i]);
}

char16_t Unit(QStringView text, qsizetype i)
{
    return text[i].unicode();
}

template <typename View>
bool StartsAt(View text, qsizetype at, const char* ascii)
{
    const auto n = qsizetype(std::strlen(ascii));
    if (at + n > text.size())
        return false;
    for (qsizetype k = 0; k < n; ++k) {
        if (Unit(text, at + k) != char16_t(ascii[k]))
            return false;
    }
    return true;
}

// The first position after `end` from `from` on, or the text's size.
template <typename View>
qsizetype Past(View text, qsizetype from, const char* end)
{
    for (qsizetype i = from; i < text.size(); ++i) {
        if (StartsAt(text, i, end))
            return i + qsizetype(std::strlen(end));
    }
    return text.size();
}

// Every document type declaration of the text, wherever it stands (the
// reader takes one even after the root element has begun): whether one
// opens an internal subset, a "[" outside the quotes of its identifiers,
// and whether that subset declares entities. Comments, CDATA sections and
// processing instructions are skipped; '<' stands nowhere else but in
// markup.
template <typename View>
XmlProlog ScanDocumentTypes(View text)
{
    const qsizetype n = text.size();
    XmlProlog found = XmlProlog::Plain;
    for (qsizetype i = 0; i < n;) {
        if (Unit(text, i) != u'<') {
            ++i;
        } else if (StartsAt(text, i, "<!--")) {
            i = Past(text, i + 4, "-->");
        } else if (StartsAt(text, i, "<![CDATA[")) {
            i = Past(text, i + 9, "]]>");
        } else if (StartsAt(text, i, "<?")) {
            i = Past(text, i + 2, "?>");
        } else if (StartsAt(text, i, "<!DOCTYPE")) {
            char16_t quote = 0;
            bool subset = false;
            for (i += 9; i < n; ++i) {
                const char16_t c = Unit(text, i);
                if (quote) {
                    if (c == quote)
                        quote = 0;
                } else if (c == u'"' || c == u'\'') {
                    quote = c;
                } else if (c == u'[' && !subset) {
                    subset = true;
                    found = XmlProlog::InternalSubset;
                } else if (c == u'<' && subset && StartsAt(text, i, "<!ENTITY")) {
                    return XmlProlog::DeclaresEntities;
                } else if (c == u'>' && !subset) {
                    break;
                } else if (c == u']' && subset) {
                    subset = false;
                }
            }
        } else {
            ++i;
        }
    }
    return found;
}

}  // namespace

XmlProlog CheckXmlProlog(const QByteArray& bytes)
{
    // In the encoding the reader finds in the first bytes: UTF-16 or UTF-32
    // by their marks or zero bytes, else one that writes markup in ASCII
    // (a declaration cannot switch from one kind to the other).
    const std::optional<QStringConverter::Encoding> encoding = QStringDecoder::encodingForData(bytes, u'<');
    XmlProlog types = XmlProlog::Plain;
    if (encoding && *encoding != QStringConverter::Utf8 && *encoding != QStringConverter::Latin1) {
        QStringDecoder decode(*encoding);
        const QString text = decode(bytes);
        types = ScanDocumentTypes(QStringView(text));
    } else {
        types = ScanDocumentTypes(QByteArrayView(bytes));
    }
    if (types != XmlProlog::Plain)
        return types;

    // The reader itself, up to the root element: fed in one piece of the
    // bounded size, it stops where the piece ends.
    QXmlStreamReader xml;
    xml.addData(bytes.left(kMaxXmlPrologBytes));
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            if (!xml.entityDeclarations().isEmpty())
                return XmlProlog::DeclaresEntities;
            if (ScanDocumentTypes(xml.text()) != XmlProlog::Plain)
                return XmlProlog::InternalSubset;
            break;
        case QXmlStreamReader::StartElement: return XmlProlog::Plain;
        default: break;
        }
    }
    if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError && bytes.size() > kMaxXmlPrologBytes)
        return XmlProlog::TooLong;
    return XmlProlog::Plain;
}
