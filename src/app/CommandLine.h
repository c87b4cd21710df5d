// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

namespace vedholt::app {

// What the editor answers on the command line instead of opening its window.
struct CommandLineAnswer
{
    int status = 0;
    QByteArray out; // for standard output
    QByteArray err; // for standard error
};

// The editor takes no arguments of its own beyond --help and --version; Qt takes its window-system
// options (-platform, -display, ...) out of the command line first. Given the arguments after the
// program's name: nothing for none (open the window), the help or the version with status 0, or the
// reason with status 2 for anything else.
std::optional<CommandLineAnswer> AnswerCommandLine(const QStringList &arguments);

// The text of --help, in English like every command-line text of the project.
QString CommandLineHelp();

} // namespace vedholt::app
