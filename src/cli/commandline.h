// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "deal/vocabulary.h"

#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// How vedholt-text reads its arguments: the options before the command, and each command's options,
// arguments and FILE, read with QCommandLineParser. What cannot be read is a usage error worded in
// the language, as every other message is.
namespace vedholt::cli {

// What the process ends with: done, a message the editor would have shown (on standard error), or
// arguments or input that the command cannot take (the reason and the usage on standard error), or a
// calculation that took longer than allowed. After TimeOut a thread of the calculation may still run:
// the process must end at once, without running destructors (std::_Exit).
enum ExitStatus { Done = 0, Message = 1, BadUsage = 2, TimeOut = 3 };

// Arguments or input the command cannot take: the reason, worded in the language; the usage of the
// command follows it on standard error.
struct UsageError
{
    QString reason;
};

// What stands before the command: "--language CODE" (or "--language=CODE") and "--help" (or "-h"),
// then the command and its arguments. `problem` is the usage error of arguments that cannot be read.
struct GlobalArguments
{
    std::optional<QString> languageCode;
    bool help = false;
    QStringList command;
    std::optional<QString> problem;
};
GlobalArguments ReadGlobalArguments(const QStringList &args);

// The seven codes, "da, sv, nb, en, de, fr, es".
QString LanguageCodes();

// An option of a command: its name without the dashes, and the name of its value in the help (none
// for an option that takes no value).
struct CommandOption
{
    QString name;
    QString valueName;
};

// One command's arguments (the command's name first): its options, each at most once and before or
// after the arguments; the arguments it requires, in order; and with `file` one FILE more that stands
// in for standard input ("-" is standard input). Anything else throws a UsageError.
class CommandArguments
{
public:
    CommandArguments(const QStringList &args, const QList<CommandOption> &options,
        const QStringList &required = {}, bool file = true);

    // Whether the command takes the option, and whether it is given (never one the command does not
    // take).
    bool has(const QString &name) const;
    bool isSet(const QString &name) const;
    std::optional<QString> value(const QString &name) const;
    // The option's value as a whole number; a UsageError when it is none.
    std::optional<int> number(const QString &name) const;
    QString argument(qsizetype i) const;
    // FILE when one is given; nothing for standard input.
    std::optional<QString> file() const;

private:
    QString m_command;
    QList<CommandOption> m_options;
    QCommandLineParser m_parser;
    QStringList m_arguments;
    std::optional<QString> m_file;
};

// "--help" or "-h" among a command's arguments: the command's help is wanted.
bool HelpAsked(const QStringList &commandArgs);

// A whole number given as the argument `name` (an option "--after" or an argument "START"); a
// UsageError when the text is none.
int ReadWholeNumber(const QString &name, const QString &text);

// A value that is not one of those the option or argument takes: "--layout" and "pbn" with the values
// "nv, n, diagram, bbo".
[[noreturn]] void RefuseValue(const QString &name, const QString &value, const QStringList &values);

// A command that needs one of two options: "picture", "--png FILE" and "--svg FILE".
[[noreturn]] void RefuseMissingOption(const QString &command, const QString &first, const QString &second);

} // namespace vedholt::cli
