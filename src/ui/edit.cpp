// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/edit.h"

#include <QFocusEvent>

namespace vedholt::ui {

Edit::Edit(QWidget *parent)
    : QLineEdit(parent)
{ }

void Edit::SetText(const QString &text)
{
    if (text != this->text())
        setText(text);
}

void Edit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        Q_EMIT entered();
}

} // namespace vedholt::ui
