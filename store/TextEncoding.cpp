// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/TextEncoding.h"

#include "store/CodePage.h"
#include "store/Failure.h"
#include "store/Texts.h"

#include <QStringDecoder>

#include <cstring>

namespace zorbelt {

namespace {

const char kMark[] = "\xEF\xBB\xBF";

// The index of the first byte above 0x7F, or size; eight bytes at a time.
qsizetype firstNonAscii(const char* data, qsizetype size)
{
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, data + i, 8);
        if (word & 0x8080808080808080ULL)
            break;
    }
    for (; i < size; ++i) {
        if (static_cast<unsigned char>(data[i]) >= 0x80)
            return i;
    }
    return size;
}

bool startsWithMark(const char* data, qsizetype size)
{
    return size >= 3 && std::memcmp(data, kMark, 3) == 0;
}

void refuseUnpairedSurrogates(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!c.isSurrogate())
            continue;
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        throw Failure(StoreText::tr("The text holds U+%1, half of a character, which no file can "
                                    "store; nothing was written.")
                          .arg(QString::number(c.unicode(), 16).toUpper()));
    }
}

// QString::fromUtf8 drops a U+FEFF at the start as if it were a mark; text is decoded with every
// character it holds.
QString fromUtf8Whole(const char* data, qsizetype size)
{
    if (!startsWithMark(data, size))
        return QString::fromUtf8(data, size);
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(data, size));
}

} // namespace

bool isValidUtf8(const char* data, qsizetype size)
{
    // Qt's own validator (it refuses overlong forms, surrogates and what lies past U+10FFFF),
    // after the ASCII start that most entries are all of, which is skipped at memory speed.
    const qsizetype first = firstNonAscii(data, size);
    return QByteArrayView(data + first, size - first).isValidUtf8();
}

TextEncoding detectEncoding(const char* data, qsizetype size)
{
    if (startsWithMark(data, size))
        return isValidUtf8(data + 3, size - 3) ? TextEncoding::Utf8WithMark
                                               : TextEncoding::Windows1252;
    const qsizetype first = firstNonAscii(data, size);
    if (first == size)
        return kHostEncoding;
    return isValidUtf8(data + first, size - first) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

QString decodeText(const char* data, qsizetype size, TextEncoding encoding)
{
    if (encoding == TextEncoding::Windows1252)
        return decodeCodePage(data, size);
    return fromUtf8Whole(data, size);
}

EncodedText encodeText(QStringView text, TextEncoding preferred)
{
    refuseUnpairedSurrogates(text);
    EncodedText out{QByteArray(), preferred};
    if (preferred == TextEncoding::Windows1252) {
        out.bytes.reserve(text.size());
        // Only where the bytes read back as Windows-1252 (or are plain ASCII, the same in both).
        if (encodeCodePage(text, out.bytes) &&
            (firstNonAscii(out.bytes.constData(), out.bytes.size()) == out.bytes.size() ||
             detectEncoding(out.bytes.constData(), out.bytes.size()) == TextEncoding::Windows1252))
            return out;
        out.encoding = TextEncoding::Utf8;
    }
    // A mark the text begins with would be taken for the file's own: it goes behind one.
    if (out.encoding == TextEncoding::Utf8WithMark || text.startsWith(QChar(0xFEFF))) {
        out.encoding = TextEncoding::Utf8WithMark;
        out.bytes = QByteArray(kMark, 3) + text.toUtf8();
    } else {
        out.bytes = text.toUtf8();
    }
    return out;
}

qsizetype utf8Boundary(const char* data, qsizetype size)
{
    const auto* s = reinterpret_cast<const unsigned char*>(data);
    for (qsizetype back = 1; back <= 3 && back <= size; ++back) {
        const unsigned char b = s[size - back];
        if (b < 0x80)
            return size; // ASCII: nothing is cut
        if (b >= 0xC0) {
            const qsizetype length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
            return length > back && back < size ? size - back : size;
        }
    }
    return size;
}

void appendLine(QString& text, const char* data, qsizetype size)
{
    const qsizetype first = firstNonAscii(data, size);
    if (first < size && isValidUtf8(data + first, size - first))
        text += fromUtf8Whole(data, size);
    else
        appendCodePage(text, data, size);
}

} // namespace zorbelt
