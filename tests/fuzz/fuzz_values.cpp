// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for saving the value box: any list of values without line breaks either comes
// back from the file exactly as it was, in whichever encoding the entry prefers, or is refused as
// a whole before anything is written.
#include "store/EntryReader.h"
#include "store/Failure.h"
#include "store/ValueForm.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace zorbelt;
    if (size < 1)
        return 0;
    const TextEncoding preferred = TextEncoding(data[0] % 3);
    // The rest is UTF-16 text, so every character (and half characters) can turn up.
    const QString input = QString::fromUtf16(reinterpret_cast<const char16_t*>(data + 1),
                                             qsizetype((size - 1) / 2));
    QStringList values = input.split(u'\n');
    for (QString& value : values)
        value.remove(u'\r');
    const QString box = values.join(QStringLiteral("\r\n"));

    QByteArray bytes;
    try {
        bytes = encodeText(valueTextForSaving(box), preferred).bytes;
    } catch (const Failure&) {
        return 0; // refused: the save writes nothing
    }
    bytes.append("\r\n");
    if (parseEntry(bytes).items != values)
        std::abort();
    return 0;
}
