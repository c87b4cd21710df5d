// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/FHelp.h"

#include "ui/fonts.h"
#include "ui/memo.h"
#include "ui/placement.h"
#include "ui/translations.h"

#include <QKeyEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace vedholt;

TForm2::TForm2(QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint)
{
    ui::setTranslated(this, "windowTitle", "TForm2", QT_TR_NOOP("Nyheder/Programmeringslog"));
    setFont(ui::pixelFont(u"Tahoma"_s, 13));
    setFixedSize(682, 849);

    Memo1 = new ui::Memo(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo1);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = Memo1->palette();
    palette.setColor(QPalette::Base, Qt::yellow);
    Memo1->setPalette(palette);
    // The third line quotes a button's caption and has no closing quote.
    Memo1->SetText(u"2021-08-21\r\n"
                   u"*Indsætter nu korrekt farve på hjertere og rudere\r\n"
                   u"*Præformatteret felt indsættes ved at markere feltet og trykke på knappen "
                   u"\"Præformatter markeret tekst\r\n"
                   u"2021-07-31\r\n"
                   u"*Indsætter nu <br> i html-kode\r\n"_s);
}

void TForm2::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // Centred on the screen at every opening; the main window's frame stands in for ours until the
    // window system has told us our own.
    const QWidget *main = parentWidget() ? parentWidget()->window() : nullptr;
    ui::centreOnScreen(*this, main);
}

void TForm2::changeEvent(QEvent *event)
{
    // The log itself is the program's history, and stays as it was written.
    if (event->type() == QEvent::LanguageChange)
        ui::retranslate(this);
    QDialog::changeEvent(event);
}

void TForm2::keyPressEvent(QKeyEvent *event)
{
    // Only the close button and Alt+F4 close the news window; Escape is a key like any other.
    if (event->matches(QKeySequence::Cancel)) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}
