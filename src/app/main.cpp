// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"
#include "app/FHelp.h"
#include "app/LanguageChoice.h"
#include "app/StartupReport.h"
#include "app/Unit1.h"
#include "ui/fonts.h"
#include "ui/messages.h"
#include "ui/translations.h"

#include <QApplication>

#include <cstdio>

namespace {

int answer(const vedholt::app::CommandLineAnswer &answer)
{
    std::fwrite(answer.out.constData(), 1, static_cast<std::size_t>(answer.out.size()), stdout);
    std::fwrite(answer.err.constData(), 1, static_cast<std::size_t>(answer.err.size()), stderr);
    return std::fflush(stdout) == 0 ? answer.status : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // --help and --version answer before Qt looks for a display, so they work in any terminal; any
    // other argument may be one of Qt's own, which only the application object takes out.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (const auto early = vedholt::app::AnswerCommandLine(arguments); early && early->status == 0)
        return answer(*early);

    // Sizes are pixels at 96 dpi whatever the screen's scaling.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication application(argc, argv);
    if (const auto rest = vedholt::app::AnswerCommandLine(QApplication::arguments().mid(1)))
        return answer(*rest);
    QApplication::setApplicationName(vedholt::ui::applicationTitle());
    QApplication::setApplicationDisplayName(QString());
    vedholt::ui::installFonts();
    // The language chosen at the last run, before the window is made, so that it is made in it.
    const vedholt::deal::Language language = vedholt::app::storedLanguage();
    vedholt::ui::installTranslations(vedholt::deal::LanguageCode(language));

    TForm1 form1;
    if (language != vedholt::deal::Language::Danish)
        form1.showLanguage(language);
    // A child of the main window, made when the user first opens it.
    form1.setNewsWindowMaker([&form1] { return new TForm2(&form1); });
    form1.show();
    vedholt::app::reportWhenShownIfAsked(form1);
    return QApplication::exec();
}
