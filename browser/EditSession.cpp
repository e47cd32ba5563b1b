// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/EditSession.h"

#include "store/Locations.h"

namespace zorbelt {

void EditSession::filled(KnownEntry entry)
{
    const QString path = entry.path;
    m_known = std::move(entry);
    shows(path);
}

void EditSession::wrote(KnownEntry entry)
{
    filled(std::move(entry));
    // What the boxes hold is what is on disk now.
    m_state.xValueEdited = false;
    m_state.yValueEdited = false;
}

void EditSession::made(KnownEntry entry)
{
    m_known = std::move(entry);
}

void EditSession::holdsNothing()
{
    m_known = {};
    shows(QString());
}

void EditSession::forget(const QString& path)
{
    if (path == m_known.path)
        m_known = {};
    if (path == m_shown)
        shows(QString());
}

void EditSession::followed(const FileStamp& seen, const QByteArray& bytes, TextEncoding encoding)
{
    m_known.seen = seen;
    m_known.bytes = bytes;
    m_known.encoding = encoding;
}

void EditSession::emptyValue()
{
    m_state.xValueText.clear();
    m_state.xValueLines.reset();
    m_state.xValueNote.clear();
    m_state.xValueEdited = false;
    m_view.showField(Field::Value);
}

void EditSession::emptyTarget()
{
    m_state.yValueText.clear();
    m_state.yValueEdited = false;
    m_view.showField(Field::Target);
}

void EditSession::showValues(QStringList items)
{
    if (items.isEmpty())
        items.append(QStringLiteral("[Empty]"));
    qsizetype length = 0;
    for (const QString& item : std::as_const(items))
        length += item.size() + 2;
    QString text;
    text.reserve(length);
    for (const QString& item : std::as_const(items)) {
        text += item;
        text += QStringLiteral("\r\n");
    }
    m_state.xValueText = std::move(text);
    m_state.xValueLines.reset();
    m_state.xValueEdited = false;
    m_view.showField(Field::Value);
}

void EditSession::shows(const QString& path)
{
    m_shown = path;
    const QString place = path.isEmpty() ? QString() : placeOf(path, m_root);
    if (place == m_state.openedPlace)
        return;
    m_state.openedPlace = place;
    m_view.showField(Field::Opened);
}

void EditSession::choose(const QString& name)
{
    chooseIn(name, m_state.fileFolder);
}

void EditSession::chooseIn(const QString& name, const QString& folder)
{
    m_state.fnText = name;
    m_nameFolder = folder;
    m_view.showField(Field::Name);
}

void EditSession::setNameText(const QString& text)
{
    m_state.fnText = text;
    m_nameFolder = m_state.fileFolder;
    if (hasTypedText())
        m_typedFor = {text, m_nameFolder};
}

void EditSession::setTargetText(const QString& text)
{
    m_state.yValueText = text;
    m_state.yValueEdited = true;
    m_typedFor = {m_state.fnText, m_nameFolder};
}

void EditSession::setValueText(const QString& text)
{
    m_state.xValueText = text;
    m_state.xValueLines.reset();
    m_state.xValueNote.clear();
    m_state.xValueEdited = true;
    m_typedFor = {m_state.fnText, m_nameFolder};
}

} // namespace zorbelt
