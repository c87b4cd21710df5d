// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogues/catalogues.h"
#include "cli/textcommand.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

QByteArray readStandardInput()
{
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return {};
    return input.readAll();
}

// One line of standard input without its break; nothing at its end.
std::optional<QByteArray> readLine()
{
    QByteArray line;
    int c = 0;
    while ((c = std::fgetc(stdin)) != EOF && c != '\n')
        line.append(static_cast<char>(c));
    if (c == EOF && line.isEmpty())
        return std::nullopt;
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

bool write(const QByteArray &bytes, std::FILE *stream)
{
    const auto size = static_cast<std::size_t>(bytes.size());
    return std::fwrite(bytes.constData(), 1, size, stream) == size && std::fflush(stream) == 0;
}

} // namespace

// Takes no QCoreApplication for itself: nothing here needs an event loop, and the arguments are
// decoded as the system's locale encodes them. A picture needs fonts, and so an application; it draws
// with no screen, whatever display there may be. A language other than Danish needs its catalogue,
// which an application holds.
int main(int argc, char *argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));

    int applicationArguments = 1; // the program's name only: ours are not Qt's options
    std::unique_ptr<QGuiApplication> fonts;
    if (vedholt::cli::NeedsFonts(args)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // what the toolkit says of its set-up (no runtime folder, say) is not the command's to report
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
            if (type == QtCriticalMsg || type == QtFatalMsg)
                std::fprintf(stderr, "%s\n", qPrintable(message));
        });
        fonts = std::make_unique<QGuiApplication>(applicationArguments, argv);
    }
    std::unique_ptr<QCoreApplication> application;
    std::unique_ptr<QTranslator> catalogue;
    if (const std::optional<QString> code = vedholt::cli::CatalogueAsked(args)) {
        if (!fonts)
            application = std::make_unique<QCoreApplication>(applicationArguments, argv);
        catalogue = vedholt::catalogues::Catalogue(*code);
        if (catalogue)
            QCoreApplication::installTranslator(catalogue.get());
    }

    if (vedholt::cli::ServesCalculations(args)) {
        vedholt::cli::ServeCalculations(
            readLine, [](const QByteArray &answer) { return write(answer, stdout); });
        return vedholt::cli::Done;
    }

    QByteArray out;
    QByteArray err;
    const int status = vedholt::cli::runCommand(args, readStandardInput, out, err);
    const bool written = write(out, stdout);
    write(err, stderr);
    if (!written) {
        const QString reason = QCoreApplication::translate(
            "vedholt::cli::CommandLine", "vedholt-text: standardoutput kan ikke skrives");
        std::fprintf(stderr, "%s\n", reason.toLocal8Bit().constData());
        return vedholt::cli::Message;
    }
    if (status == vedholt::cli::TimeOut)
        std::_Exit(status); // the solver's thread still runs and must not meet the exit's destructors
    return status;
}
