// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

namespace vedholt::ui {

// A single-line edit field that reports when the user enters it.
class Edit : public QLineEdit
{
    Q_OBJECT

public:
    explicit Edit(QWidget *parent = nullptr);

    QString Text() const { return text(); }
    // Writing the text never counts as entering the field.
    void SetText(const QString &text);

Q_SIGNALS:
    // The field received the keyboard focus by mouse, Tab, Shift+Tab or program, not because its
    // window became active again (closing a message box gives the focus back without entering).
    void entered();

protected:
    void focusInEvent(QFocusEvent *event) override;
};

} // namespace vedholt::ui
