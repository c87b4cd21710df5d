// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/edit.h"

#include "ui/controls.h"

#include <QFocusEvent>

#include <limits>

namespace vedholt::ui {

Edit::Edit(QWidget *parent)
    : QLineEdit(parent)
{
    // a pasted or imported text is never cut short
    setMaxLength(std::numeric_limits<int>::max());
}

void Edit::SetText(const QString &text)
{
    if (text != this->text())
        setText(text);
}

void Edit::SetFocus()
{
    RequireFocusable(*this);
    m_focusByProgram = true;
    setFocus(Qt::OtherFocusReason);
    m_focusByProgram = false;
}

void Edit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Qt gives the focus back with other reasons too (a page switch, the menu bar), which are no entering.
    switch (event->reason()) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
        Q_EMIT entered();
        break;
    case Qt::OtherFocusReason:
        if (m_focusByProgram)
            Q_EMIT entered();
        break;
    default:
        break;
    }
}

} // namespace vedholt::ui
