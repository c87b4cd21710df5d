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
    // Writing the text never counts as entering the field. A text of any length is kept whole.
    void SetText(const QString &text);
    // Moves the focus into the field, which counts as entering it. Fails with "Cannot focus a
    // disabled or invisible window" when the field is hidden or disabled.
    void SetFocus();

Q_SIGNALS:
    // The user or the program moved the focus into the field: a click, Tab, Shift+Tab or SetFocus.
    // The focus coming back to it is no entering: after a message box, a menu or the menu bar's
    // keyboard mode, or when the window becomes active again.
    void entered();

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    bool m_focusByProgram = false;
};

} // namespace vedholt::ui
