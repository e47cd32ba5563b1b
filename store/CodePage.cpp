// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/CodePage.h"

#include <array>

namespace zorbelt {

namespace {

// 0x80..0x9F; the rest of the upper half is Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr std::array<char16_t, 256> makeDecodeTable()
{
    std::array<char16_t, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[b] = (b >= 0x80 && b < 0xA0) ? kHighControls[b - 0x80] : char16_t(b);
    return table;
}

constexpr std::array<char16_t, 256> kDecode = makeDecodeTable();

int encodeOne(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == c)
            return 0x80 + i;
    }
    return -1;
}

} // namespace

namespace {

void decodeInto(char16_t* out, const char* data, qsizetype size)
{
    const auto* in = reinterpret_cast<const unsigned char*>(data);
    for (qsizetype i = 0; i < size; ++i)
        out[i] = kDecode[in[i]];
}

} // namespace

QString decodeCodePage(const char* data, qsizetype size)
{
    QString text(size, Qt::Uninitialized);
    decodeInto(reinterpret_cast<char16_t*>(text.data()), data, size);
    return text;
}

void appendCodePage(QString& text, const char* data, qsizetype size)
{
    const qsizetype old = text.size();
    text.resize(old + size);
    decodeInto(reinterpret_cast<char16_t*>(text.data()) + old, data, size);
}

bool encodeCodePage(QStringView text, QByteArray& out)
{
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char* dst = out.data() + start;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = encodeOne(text[i].unicode());
        if (b < 0) {
            out.resize(start);
            return false;
        }
        dst[i] = char(b);
    }
    return true;
}

} // namespace zorbelt
