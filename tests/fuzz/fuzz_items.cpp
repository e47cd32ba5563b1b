// libFuzzer target for the item reader: any bytes parse without a fault, and a list of plain
// items written one a line (as the value box saves them) reads back as the same list.
#include "CodePage.h"
#include "Items.h"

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
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList items = zorbelt::ParseItems(bytes);
    for (const QString& item : items) {
        if (!plain(item))
            return 0;
    }
    QByteArray written;
    for (const QString& item : items) {
        zorbelt::EncodeCodePage(item, written);
        written.append("\r\n");
    }
    if (zorbelt::ParseItems(written) != items)
        std::abort();
    return 0;
}
