// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ValueText.h"

namespace zorbelt {

QString toWidgetText(const QString& text)
{
    QString shown(text.size(), Qt::Uninitialized);
    const QChar* in = text.constData();
    const QChar* end = in + text.size();
    QChar* out = shown.data();
    for (; in != end; ++in) {
        if (*in == u'\r') {
            *out++ = u'\n';
            if (in + 1 != end && in[1] == u'\n')
                ++in;
        } else {
            *out++ = *in;
        }
    }
    shown.truncate(out - shown.constData());
    return shown;
}

QString fromWidgetText(const QString& raw)
{
    QString value;
    value.reserve(raw.size() + raw.size() / 16);
    for (const QChar c : raw) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == u'\n')
            value += QLatin1String("\r\n");
        else
            value += c;
    }
    return value;
}

} // namespace zorbelt
