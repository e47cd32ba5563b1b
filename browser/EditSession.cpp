// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/EditSession.h"

namespace zorbelt {

void EditSession::setNameText(const QString& text)
{
    m_state.fnText = text;
    nameFolder = m_state.fileFolder;
    if (hasTypedText())
        typedFor = {text, nameFolder};
}

void EditSession::setTargetText(const QString& text)
{
    m_state.yValueText = text;
    m_state.yValueEdited = true;
    typedFor = {m_state.fnText, nameFolder};
}

void EditSession::setValueText(const QString& text)
{
    m_state.xValueText = text;
    m_state.xValueLines.reset();
    m_state.xValueNote.clear();
    m_state.xValueEdited = true;
    typedFor = {m_state.fnText, nameFolder};
}

} // namespace zorbelt
