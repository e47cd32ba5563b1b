// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace zorbelt {

/// @brief The encodings an entry file may be in; each file keeps the one it was read in.
enum class TextEncoding
{
    Windows1252,  ///< catalogues made on Windows
    Utf8,         ///< what Linux tools write
    Utf8WithMark, ///< UTF-8 after a byte-order mark, which is not part of the text
};

/// The encoding a new or pure-ASCII entry is written in: the host's own.
#ifdef Q_OS_WIN
inline constexpr TextEncoding kHostEncoding = TextEncoding::Windows1252;
#else
inline constexpr TextEncoding kHostEncoding = TextEncoding::Utf8;
#endif

/// Whether the bytes are well-formed UTF-8: no overlong forms, no surrogates, nothing past
/// U+10FFFF, so decoding them and encoding the text again gives the same bytes.
bool isValidUtf8(const char* data, qsizetype size);

/// The encoding the bytes of an entry are read in. A UTF-8 mark before valid UTF-8, or valid
/// UTF-8 holding a non-ASCII character, is UTF-8; pure ASCII is the host's encoding (it reads
/// the same either way); everything else is Windows-1252, which every byte sequence is. Bytes
/// that are both (Windows-1252 text such as "Ã©") read as UTF-8: in text a person wrote such
/// pairs are rare, while in UTF-8 they are every accented letter.
TextEncoding detectEncoding(const char* data, qsizetype size);

/// How many bytes of a mark come before the text in this encoding.
inline qsizetype markSize(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf8WithMark ? 3 : 0;
}

/// Decodes bytes (without a mark) in encoding.
QString decodeText(const char* data, qsizetype size, TextEncoding encoding);

/// @brief An entry's bytes and the encoding they ended up in.
struct EncodedText
{
    QByteArray bytes;
    TextEncoding encoding;
};

/// The text as an entry's bytes, in `preferred` where those bytes read back as the same text:
/// a Windows-1252 entry whose text needs more, or whose bytes would read as UTF-8, is written in
/// UTF-8; a UTF-8 text that begins with U+FEFF keeps it behind a mark. Throws Failure for a text
/// no encoding holds (an unpaired surrogate), rather than write a replacement.
EncodedText encodeText(QStringView text, TextEncoding preferred);

/// Where bytes cut off at size may end without cutting a UTF-8 sequence in two, so the piece
/// decodes as the whole would: size, or up to three bytes less.
qsizetype utf8Boundary(const char* data, qsizetype size);

/// Appends one line of loaded text: UTF-8 when it is valid UTF-8, else Windows-1252, so a file
/// mixing both still shows every line as written.
void appendLine(QString& text, const char* data, qsizetype size);

} // namespace zorbelt
