// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/FHelp.h"
#include "app/StartupReport.h"
#include "app/Unit1.h"
#include "ui/fonts.h"
#include "ui/messages.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Sizes are pixels at 96 dpi whatever the screen's scaling.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication application(argc, argv);
    QApplication::setApplicationName(vedholt::ui::applicationTitle());
    QApplication::setApplicationDisplayName(QString());
    vedholt::ui::installFonts();

    TForm1 form1;
    TForm2 form2(&form1);
    form1.setNewsWindow(&form2);
    form1.show();
    vedholt::app::reportWhenShownIfAsked(form1);
    return QApplication::exec();
}
