// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

// What "vedholt-text --help" says, and each command's part of it: the help is English, as the
// manual page made from it is.
namespace vedholt::cli {

// One command's entry: its name ("dd --serve" stands apart from "dd"), the heading of the group it
// opens (empty for the others), and its synopsis and description as the help prints them.
struct CommandHelp
{
    QString command;
    QString heading;
    QString text;
};

// The text that --help prints.
QString usage();

// What "vedholt-text COMMAND --help" prints, and what follows a usage error of that command: the
// usage line, the entries of the command, and what the exit statuses mean. The whole help for a
// name that is no command.
QString commandUsage(const QString &command);

// Whether the name is one of the commands.
bool isCommand(const QString &command);

} // namespace vedholt::cli
