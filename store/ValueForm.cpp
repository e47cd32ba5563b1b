// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ValueForm.h"

#include "store/Failure.h"
#include "store/Texts.h"

namespace zorbelt {

namespace {

QString whyNot()
{
    return StoreText::tr(
        "a value that holds a comma, or begins with a blank or a double quote, is kept between "
        "double "
        "quotes, and then it cannot hold a double quote of its own. Nothing was written.");
}

QString quoted(QStringView value)
{
    return u'"' + value.toString() + u'"';
}

} // namespace

ValueForm valueForm(QStringView value)
{
    bool needsQuotes = !value.isEmpty() && (value.front() == u' ' || value.front() == u'"');
    bool hasQuote = false;
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u',':
            needsQuotes = true;
            break;
        case u'"':
            hasQuote = true;
            break;
        case u'\r':
        case u'\n':
            return ValueForm::Impossible; // a line end always ends the item
        default:
            break;
        }
    }
    if (!needsQuotes)
        return ValueForm::Plain;
    return hasQuote ? ValueForm::Impossible : ValueForm::Quoted;
}

QString valueTextForSaving(const QString& text)
{
    QString out;
    out.reserve(text.size());
    qsizetype start = 0;
    for (int line = 1;; ++line) {
        const qsizetype end = text.indexOf(QLatin1String("\r\n"), start);
        const QStringView value =
            QStringView(text).mid(start, (end < 0 ? text.size() : end) - start);
        switch (valueForm(value)) {
        case ValueForm::Plain:
            out += value;
            break;
        case ValueForm::Quoted:
            out += quoted(value);
            break;
        case ValueForm::Impossible:
            throw Failure(StoreText::tr("Line %1 (\"%2\") cannot be kept as it stands: %3")
                              .arg(line)
                              .arg(value.left(80).toString(), whyNot()));
        }
        if (end < 0)
            return out;
        out += QLatin1String("\r\n");
        start = end + 2;
    }
}

QString targetTextForSaving(const QString& target)
{
    switch (valueForm(target)) {
    case ValueForm::Plain:
        return target;
    case ValueForm::Quoted:
        return quoted(target);
    case ValueForm::Impossible:
        break;
    }
    throw Failure(StoreText::tr("The target cannot be kept as it stands: ") + whyNot());
}

} // namespace zorbelt
