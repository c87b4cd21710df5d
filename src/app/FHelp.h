// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

namespace vedholt::ui {
class Memo;
}

// The news window: the program's change log in one yellow, editable editor. It is made once at
// start-up and only hidden when closed, so whatever the user types in it is there at the next opening.
class TForm2 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);

    vedholt::ui::Memo *Memo1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
};
