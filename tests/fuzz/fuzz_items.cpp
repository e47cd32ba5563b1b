// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the item reader: any bytes parse without a fault; any bytes decoded in the
// encoding the reader picks and encoded again in it are the same bytes (an entry opened and saved
// unchanged stays byte for byte); and a list of plain items written one per line (as the value box
// saves them) reads back as the same list.
#include "store/EntryReader.h"

#include <cstdint>
#include <cstdlib>

namespace {

bool plain(const QString& item)
{
    return !item.startsWith(u' ') && !item.contains(u',') && !item.contains(u'"') &&
           !item.contains(u'\r') && !item.contains(u'\n');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace zorbelt;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const EntryContent content = parseEntry(bytes);

    const qsizetype mark = markSize(content.encoding);
    const QString text =
        decodeText(bytes.constData() + mark, bytes.size() - mark, content.encoding);
    if (encodeText(text, content.encoding).bytes != bytes)
        std::abort();

    for (const QString& item : content.items) {
        if (!plain(item))
            return 0;
    }
    QString joined;
    for (const QString& item : content.items)
        joined += item + QStringLiteral("\r\n");
    const EncodedText written = encodeText(joined, content.encoding);
    if (parseEntry(written.bytes).items != content.items)
        std::abort();
    return 0;
}
