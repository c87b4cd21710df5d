// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/commandline.h"
#include "cli/help.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The command line of vedholt-text: one of the editor's transformations on UTF-8 text.
namespace vedholt::cli {

// Runs the command that args names (the arguments after the program's name). readInput is called at
// most once, and only by a command that reads standard input, so that "dealer 5", "--help" or a
// command given its FILE never waits for a terminal. out receives the result as UTF-8, err a
// message; on an exit status other than Done out stays empty, so a failed command never leaves half
// a result.
int runCommand(
    const QStringList &args, const std::function<QByteArray()> &readInput, QByteArray &out, QByteArray &err);

// The same with the whole input given at once.
int runCommand(const QStringList &args, const QByteArray &input, QByteArray &out, QByteArray &err);

// Whether the command draws with fonts (a picture), so that main() must first set up an application
// that has them.
bool NeedsFonts(const QStringList &args);

// The language that "--language CODE" before the command chooses (or after "webpage" and "article",
// which take it there too), when it names one of ours: the messages, usage errors included, are
// worded in its catalogue, which main() installs (none for Danish).
std::optional<QString> CatalogueAsked(const QStringList &args);

// "dd --serve": the calculator that a program keeps running, so that the solver library is loaded and
// its memory set up once. Reads request after request, each one's lines ended by an empty line (the
// requests and answers of analysis/protocol.h), and answers each, until readLine gives nothing (the
// end of the input) or write fails. readLine gives a line without its break; write writes an answer
// and flushes it.
bool ServesCalculations(const QStringList &args);
void ServeCalculations(const std::function<std::optional<QByteArray>()> &readLine,
    const std::function<bool(const QByteArray &)> &write);

} // namespace vedholt::cli
